#pragma once
// The Turn Manager's log window: shows the log of Make New Turn while it is
// written. The run keeps its own log with the turn it makes, so that a crash
// of the program cannot lose it; the window appends the log to the game's
// KVGAME.LOG when it is closed only where the run did not.
#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>

#include "turns/turn_context.h"
#include "ui/common/dialogs.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kv::ui {

class LogWindow : public QWidget {
    Q_OBJECT
  public:
    LogWindow(std::filesystem::path gameDirectory, Dialogs& dialogs, QWidget* parent = nullptr);

    // How often, at most, the text box is redrawn and the window's events
    // are let through while a turn is made.
    static constexpr int kDrawIntervalMs = 50;

    // The sink Make New Turn writes into. The text is kept at once; the
    // text box catches up at most every kDrawIntervalMs, and at the end.
    TurnLog& log() { return sink_; }
    // Lets the window's events run when kDrawIntervalMs have passed since
    // they last ran, with the text box brought up to date first.
    void keepAlive();
    // The run is over: the text may be scrolled and the window closed.
    // `logKept`: the run has put its log into KVGAME.LOG itself (or had
    // reason to write nothing), so closing adds nothing.
    void finish(bool logKept = false);

    const std::string& text() const { return text_; }
    QPushButton* closeButton() const { return closeButton_; }
    bool waitShown() const;
    QPlainTextEdit* textBox() const { return textBox_; }

  protected:
    // The window manager's close button acts as "Close LOG Window"; while
    // the turn is still made it is refused with a beep.
    void closeEvent(QCloseEvent* event) override;

  signals:
    // The log was appended to KVGAME.LOG and the window closes; Game Slots
    // comes back.
    void closedLog();

  private:
    class Sink : public TurnLog {
      public:
        explicit Sink(LogWindow& w) : w_(w) {}
        void write(const std::string& text) override { w_.append(text); }

      private:
        LogWindow& w_;
    };

    void append(const std::string& text);
    // Puts the text not yet shown into the text box and scrolls to its end.
    void flush();
    void blink();
    void closeLog();
    // Appends the log to KVGAME.LOG and says so; false (after the error box)
    // when it could not be written.
    bool keepLog();

    Dialogs& dialogs_;

    std::filesystem::path gameDirectory_;
    std::string text_;
    Sink sink_{*this};
    QPlainTextEdit* textBox_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* wait_[2] = {nullptr, nullptr};
    QTimer* blinkTimer_ = nullptr;
    QTimer* drawTimer_ = nullptr;
    bool blinkOn_ = false;
    QString unshown_;
    QElapsedTimer sinceDrawn_;
    bool finished_ = false;
    bool logKept_ = false;
    bool closing_ = false;
};

}  // namespace kv::ui
