#pragma once
// The home screen: 100 game slots, the families' turn files of the selected
// slot, and every step of a turn's life: open, play, suspend, close, the
// Turn Manager and new games. It lives for the whole run and comes back by
// itself when every other window has closed.
#include <QPointer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "ui/common/app_context.h"
#include "ui/common/main_screen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QGroupBox;
class QDialog;

namespace kv::ui {

class MusicLoop;
class ProgressWindow;
class TurnManagerScreen;
class LogWindow;
class GameSlotsMail;

class GameSlotsScreen : public MainScreen {
    Q_OBJECT
  public:
    static constexpr int kRows = 5;
    enum class TurnMode { Open, Play, View };

    explicit GameSlotsScreen(AppContext& ctx, QWidget* parent = nullptr);
    ~GameSlotsScreen() override;

    // Selects row 0..4 and brings the screen in line with the files.
    void RefreshSlotRow(int row);
    // Reads the chosen family's turn as `mode` says; true when it was read.
    bool LoadTurn(TurnMode mode);

    void chooseFamily(int family);
    void openTurn();
    void playTurn();
    void suspendPlayingTurn();
    void closeAllTurns();
    void openTurnManager();
    void createNewGame();
    void eraseSlot();
    void selectGameDirectory();
    void viewOldTurns();
    void quit();
    // The frame's close button: finishes what is open the way its own
    // buttons would, asks to suspend a turn in play, then quits.
    void requestQuit();
    // Brings the screen back after the Turn Manager or its log window, with
    // the selected slot highlighted again.
    void comeBack();
    // The 5-second watchdog's check; true when it had to show a screen.
    bool watchdogTick();

    // For tests and the screens opened from here.
    QScrollBar* scrollBar() const { return scroll_; }
    QLineEdit* row(int r) const { return rows_[r]; }
    int selectedRow() const { return selectedRow_; }
    // A button by its English name, whatever language the screen speaks.
    QPushButton* button(const QString& name) const;
    QWidget* familyOption(int family) const { return familyRows_[family - 1].option; }
    QLabel* familyShield(int family) const { return familyRows_[family - 1].shield; }
    // 0 new (KVPLA), 1 opened (KVOPN), 2 closed (KVCLS).
    QLabel* familyMark(int family, int mark) const { return familyRows_[family - 1].marks[mark]; }
    int chosenFamily() const { return chosenFamily_; }
    QPushButton* passwordButton(int family) const { return familyRows_[family - 1].key; }
    // The next step for a first-time player, shown while no slot holds a game.
    QLabel* firstTimeHint() const { return firstTime_; }
    QLabel* turnInformation() const { return turnInfo_; }
    QGroupBox* slotsFrame() const { return slotsFrame_; }
    TurnManagerScreen* turnManager() const { return turnManager_; }
    LogWindow* logWindow() const;
    GameSlotsMail* mail() const { return mail_; }
    // Modal screens are opened through these so that tests can drive them.
    std::function<void(QDialog&)> runModal;

  signals:
    void turnLoaded();
    void turnSuspended();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct FamilyRow {
        QWidget* option = nullptr;
        QLabel* shield = nullptr;
        QLabel* label = nullptr;
        std::array<QLabel*, 3> marks{};
        QPushButton* key = nullptr;  // the family's hot-seat password
    };

    void buildControls();
    // Every other window and every other screen on the frame's stage.
    QList<QWidget*> otherScreens() const;
    void navigate(const QString& link);
    void startTurn(TurnMode mode);
    void keepAlive();
    void scrolled(int value);
    void showRowColours();
    void nameEdited(const QString& text);
    bool rowKey(int r, QEvent* event);
    void keepOneRowInTabChain();
    void setTurnButtonsVisible(bool visible);
    // Locks the slot list, the family options and the buttons while a turn
    // loads, and unlocks them.
    void lockForTurn(bool locked);
    void showTurnLinks();
    void highlightFamily(int family);
    // The family's option, shield and marks as its turn files say.
    void showMarks(int family);
    // What the selected row shows of its directory: whether it is there, its
    // game file and each family's turn files.
    std::vector<bool> directoryState() const;
    std::filesystem::path slotDirectory() const;
    // Row r's game directory as the row shows it while the game has no name.
    QString rowDirectory(int r) const;
    void showProgress(int value);
    void closeProgress();
    void showFirstTimeHint();

    AppContext& ctx_;
    QLabel* turnInfo_ = nullptr;
    QLabel* firstTime_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    std::array<QLineEdit*, kRows> rows_{};
    std::array<FamilyRow, kFamilyCount> familyRows_{};
    QGroupBox* slotsFrame_ = nullptr;
    QList<QLabel*> familyHeadings_;
    QList<QPushButton*> buttons_;
    QTimer* watchdog_ = nullptr;
    MusicLoop* music_ = nullptr;
    ProgressWindow* progress_ = nullptr;
    TurnManagerScreen* turnManager_ = nullptr;
    // Gone by itself when the log window closes.
    QPointer<QWidget> logWindow_;
    GameSlotsMail* mail_ = nullptr;
    int selectedRow_ = -1;
    std::vector<bool> shownState_;
    int chosenFamily_ = 0;
    bool refreshing_ = false;
};

}  // namespace kv::ui
