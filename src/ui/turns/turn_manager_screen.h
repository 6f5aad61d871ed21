#pragma once
// The game master's screen: the state of the game and of the closed turns
// that have arrived, who plays each family, and "Make New Turn".
#include <QPointer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

#include "gamedata/clock.h"
#include "ui/common/app_context.h"
#include "ui/turns/log_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kv::ui {

class LogWindow;
class ProgressWindow;
class HostingDialog;
class TurnManagerMail;

class TurnManagerScreen : public QWidget {
    Q_OBJECT
  public:
    // The game file has been read into the session's state already.
    TurnManagerScreen(AppContext& ctx, const QString& gameName, QWidget* parent = nullptr);
    ~TurnManagerScreen() override;

    // Shows the screen maximised and colours the status squares from the
    // closed turns that have arrived.
    void openScreen();
    void colourStatusSquares();
    void makeNewTurn();
    void exitTurnManager();
    void setComputerPlayer(int family, bool on);

    // What the squares can show.
    static QColor missingColour() { return {127, 127, 127}; }
    static QColor corruptedColour() { return {255, 0, 0}; }
    static QColor acceptedColour() { return {0, 191, 0}; }
    static QColor differentColour() { return {255, 255, 0}; }
    // The key to the status squares.
    QLabel* statusLegend() const { return legend_; }
    // How many refused closed turns are kept aside, with their reasons in
    // its tool tip; hidden when there are none.
    QLabel* keptAsideLabel() const { return keptAside_; }

    // Whether korvanth-master host runs the game, and its deadline; and the
    // button that opens the Hosting dialog.
    QLabel* hostingLine() const { return hostingLine_; }
    QPushButton* hostingButton() const { return hosting_; }
    void showHosting();
    void openHosting();
    // Seams: how the Hosting dialog is run (modal unless a test drives it)
    // and the time in UTC seconds for the deadline's "in 5 h".
    std::function<void(HostingDialog&)> runHostingDialog;
    std::function<long long()> utcNow;

    QLineEdit* gameNameBox() const { return gameName_; }
    QLabel* lastTurnNumber() const { return turnNumber_; }
    QLabel* lastTurnDate() const { return turnDate_; }
    QLabel* lastTurnTime() const { return turnTime_; }
    QLabel* statusSquare(int family) const { return rows_[family - 1].square; }
    QColor statusColour(int family) const;
    QLineEdit* nameBox(int family) const { return rows_[family - 1].name; }
    QLabel* computerLabel(int family) const { return rows_[family - 1].computer; }
    QCheckBox* computerBox(int family) const { return rows_[family - 1].check; }
    QPushButton* makeNewTurnButton() const { return makeTurn_; }
    QPushButton* exitButton() const { return exit_; }
    LogWindow* logWindow() const { return log_; }
    TurnManagerMail* mail() const { return mail_; }
    // The clock of the run; the system's unless a test sets one.
    void setClock(const Clock* clock) { clock_ = clock; }

  signals:
    void exited();
    void logOpened(LogWindow* log);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Row {
        QLabel* shield = nullptr;
        QLabel* label = nullptr;
        QLabel* square = nullptr;
        QLineEdit* name = nullptr;
        QLabel* computer = nullptr;
        QCheckBox* check = nullptr;
    };
    void build();
    void load();
    void paintSquare(int family, const QColor& colour);
    void blink();
    bool writeManager();
    void showKeptAside();

    AppContext& ctx_;
    QString gameNameText_;
    std::filesystem::path directory_;
    QWidget* panel_ = nullptr;
    QLineEdit* gameName_ = nullptr;
    QLabel* turnNumber_ = nullptr;
    QLabel* legend_ = nullptr;
    QLabel* keptAside_ = nullptr;
    QLabel* hostingLine_ = nullptr;
    QPushButton* hosting_ = nullptr;
    QString damagedManagerFile_;
    QLabel* turnDate_ = nullptr;
    QLabel* turnTime_ = nullptr;
    std::array<Row, kFamilyCount> rows_{};
    std::array<uint8_t, kFamilyCount> computerPlayer_{};
    QPushButton* makeTurn_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* exit_ = nullptr;
    QTimer* blinkTimer_ = nullptr;
    bool blinkRed_ = false;
    QPointer<LogWindow> log_;
    ProgressWindow* progress_ = nullptr;
    const Clock* clock_ = nullptr;
    TurnManagerMail* mail_ = nullptr;
    bool leaving_ = false;
};

}  // namespace kv::ui
