#pragma once
// Players taking turns at one computer: a family's turn can be kept behind a
// password (hashed in KVSEATS.DAT of the game directory), a computer
// family's turn is opened for play only after a clear question, and when a
// player puts a turn away the screen says whose turn is next and waits until
// that player sits down.
#include <QString>
#include <QWidget>
#include <filesystem>

class QPushButton;

namespace kv::ui {

struct AppContext;

// Asks for the family's password when it has one; true when the turn may be
// opened (no password, or the right one within three tries). A damaged
// password file is reported and does not lock the game.
bool askSeatPassword(AppContext& ctx, const std::filesystem::path& dir, int family);

// True when the family is not the computer's, or the player answers Yes to
// opening it anyway (the default is No).
bool confirmComputerFamily(AppContext& ctx, const std::filesystem::path& dir, int family);

// Sets, changes or removes the family's password: the present one first,
// then the new one twice; an empty new password removes it.
void editSeatPassword(AppContext& ctx, const std::filesystem::path& dir, int family);
bool hasSeatPassword(const std::filesystem::path& dir, int family);

// The next family after `family` (wrapping round) that a person plays and
// that has a turn waiting (new or opened) in the directory; 0 for none.
int nextHotSeatFamily(const std::filesystem::path& dir, int family);

// "Pass the computer to Leibner": laid over Game Slots, it hides the last
// player's screen until the next player is there. It waits for nobody: the
// screen behind stays alive, and the turn that was put away is safe.
class HandOverScreen : public QWidget {
    Q_OBJECT
  public:
    HandOverScreen(AppContext& ctx, int family, QWidget& over);
    int family() const { return family_; }
    QString headline() const;
    QPushButton* readyButton() const { return ready_; }
    QPushButton* laterButton() const { return later_; }

  signals:
    // The next player sat down; the screen is gone.
    void ready(int family);

  private:
    int family_ = 0;
    QPushButton* ready_ = nullptr;
    QPushButton* later_ = nullptr;
};

}  // namespace kv::ui
