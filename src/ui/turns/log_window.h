#pragma once
// The Turn Manager's log window: shows the log of Make New Turn while it is
// written, and appends it to the game's KVGAME.LOG when the game master closes
// it.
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

    // The sink Make New Turn writes into; every append shows at once.
    TurnLog& log() { return sink_; }
    // The run is over: the text may be scrolled and the window closed.
    void finish();

    const std::string& text() const { return text_; }
    QPushButton* closeButton() const { return closeButton_; }
    bool waitShown() const;
    QPlainTextEdit* textBox() const { return textBox_; }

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
    void blink();
    void closeLog();

    Dialogs& dialogs_;

    std::filesystem::path gameDirectory_;
    std::string text_;
    Sink sink_{*this};
    QPlainTextEdit* textBox_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* wait_[2] = {nullptr, nullptr};
    QTimer* blinkTimer_ = nullptr;
    bool blinkOn_ = false;
};

}  // namespace kv::ui
