#pragma once
// "Mail Settings": how this player's closed turns go to the game master,
// kept in KVSEND.TXT in the per-user data directory (the password in the
// desktop's password store, if at all).
#include <QDialog>
#include <functional>
#include <vector>

#include "mail/mail_programs.h"
#include "mail/send_records.h"
#include "ui/common/app_context.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace kv::ui {

class PasswordStore;

class MailSettingsDialog : public QDialog {
    Q_OBJECT
  public:
    MailSettingsDialog(AppContext& ctx, PasswordStore& passwords, QWidget* parent = nullptr,
                       std::vector<mail::MailProgram> programs = mail::detectMailPrograms());

    QRadioButton* wayButton(mail::SendWay way) const;
    QComboBox* programBox() const { return program_; }
    QLineEdit* hostBox() const { return host_; }
    QSpinBox* portBox() const { return port_; }
    QComboBox* securityBox() const { return security_; }
    QLineEdit* userBox() const { return user_; }
    QLineEdit* fromBox() const { return from_; }
    QLineEdit* passwordBox() const { return password_; }
    QCheckBox* rememberBox() const { return remember_; }

    // Checks and keeps the choice; false (after saying why) when it cannot.
    bool save();

  private:
    void enableFields();

    AppContext& ctx_;
    PasswordStore& passwords_;
    std::vector<mail::MailProgram> programs_;
    QRadioButton* byHand_ = nullptr;
    QRadioButton* viaProgram_ = nullptr;
    QRadioButton* sendmail_ = nullptr;
    QRadioButton* smtp_ = nullptr;
    QComboBox* program_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* host_ = nullptr;
    QSpinBox* port_ = nullptr;
    QComboBox* security_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    QCheckBox* remember_ = nullptr;
};

}  // namespace kv::ui
