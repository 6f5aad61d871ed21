#pragma once
// "Hosting": how korvanth-master host runs this game, kept in KVHOST.INI
// beside it. The game master hosts the game, changes its settings, or stops
// hosting it (KVHOST.INI becomes KVHOST.OFF, so nothing is lost).
#include <QDialog>
#include <QString>
#include <filesystem>
#include <map>
#include <string>

#include "ui/common/app_context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::ui {

class HostingDialog : public QDialog {
    Q_OBJECT
  public:
    HostingDialog(AppContext& ctx, std::filesystem::path directory, QWidget* parent = nullptr);

    // The box of a setting by its key in KVHOST.INI ("every_hours"...).
    QLineEdit* field(const std::string& key) const;
    QLabel* stateText() const { return state_; }
    QPushButton* hostButton() const { return host_; }
    QPushButton* stopButton() const { return stop_; }

    // Checks every box and writes KVHOST.INI; false (after saying why) when
    // a value is refused or the file cannot be written.
    bool hostGame();
    // Renames KVHOST.INI to KVHOST.OFF once the game master agrees.
    bool stopHosting();

  private:
    void showState();

    AppContext& ctx_;
    std::filesystem::path directory_;
    std::map<std::string, QLineEdit*> fields_;
    QLabel* state_ = nullptr;
    QPushButton* host_ = nullptr;
    QPushButton* stop_ = nullptr;
};

}  // namespace kv::ui
