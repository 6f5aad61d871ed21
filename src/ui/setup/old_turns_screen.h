#pragma once
// "View Old Turns": the archived turns of the chosen family, newest first;
// a chosen turn is read into the working tables and shown on the Messages
// and Map screens, which take no orders while viewingOldTurn is set.
#include <QTimer>
#include <functional>

#include "ui/common/main_screen.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kv::ui {

class ProgressWindow;

class OldTurnsScreen : public MainScreen {
    Q_OBJECT
  public:
    explicit OldTurnsScreen(AppContext& ctx, QWidget* parent = nullptr);

    // Shows the window and lists the family's archived turns 2000 down to 0.
    void buildList();
    // Reads the archived turn and opens Messages and Map on it; false (after
    // the warning) when the file cannot be read, and the turn shown before
    // stays shown.
    bool chooseTurn(int turn);
    void backToGameSlots();

    // The program's hooks: the Game Slots turn information line, and closing
    // the Messages and Map screens of the turn shown before.
    std::function<void(const QString&)> showTurnInformation;
    std::function<void()> closeTurnScreens;

    QListWidget* turnList() const { return list_; }
    QPushButton* backButton() const { return back_; }
    QLabel* waitLabel() const { return wait_; }
    QLabel* gameName() const { return gameName_; }
    QLabel* familyName() const { return familyName_; }
    QLabel* familyShield() const { return shield_; }
    // The turns in the list, top to bottom.
    QList<int> listedTurns() const;

  signals:
    void turnShown(int turn);

  protected:
    // Closed from outside, the viewer goes back as its button does.
    void closeEvent(QCloseEvent* event) override;

  private:
    void navigate(const QString& link);
    void setTurnLinksVisible(bool visible);
    void closeScreensOfTurn();
    // What "Back to Game Slots" does before the viewer closes.
    void leaveForGameSlots();
    void itemChosen(QListWidgetItem* item);

    QLabel* gameName_ = nullptr;
    QLabel* familyName_ = nullptr;
    QLabel* shield_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* wait_ = nullptr;
    QPushButton* back_ = nullptr;
    ProgressWindow* progress_ = nullptr;
    QTimer blink_;
    bool turnShown_ = false;
    bool leaving_ = false;
};

}  // namespace kv::ui
