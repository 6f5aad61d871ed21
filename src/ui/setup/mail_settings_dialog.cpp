/*
 * A dialog for how closed turns are sent: by hand, through a detected mail program, through the
 * local sendmail, or through an SMTP server. The constructor reads the saved settings from the
 * program directory, fills the widgets and checks the saved way's radio button. enableFields keeps
 * only the chosen way's fields editable each time a radio button toggles. save rebuilds the
 * settings from the file plus the widgets, checks the SMTP account or the sendmail address, writes
 * the file, and then stores or forgets the SMTP password in the desktop password store. The dialog
 * is accepted only when save succeeds.
 */
#include "ui/setup/mail_settings_dialog.h"

#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "mail/mime.h"
#include "mail/sendmail.h"
#include "ui/common/accessibility.h"
#include "ui/common/password_store.h"

namespace kv::ui {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Sendmail counts as installed when the first word of the default command is a file this process
// may execute; an empty command counts as not installed.
bool sendmailInstalled() {
    const auto argv = mail::defaultSendmailCommand();
    return !argv.empty() && ::access(argv[0].c_str(), X_OK) == 0;
}

}  // namespace

MailSettingsDialog::MailSettingsDialog(AppContext& ctx, PasswordStore& passwords, QWidget* parent,
                                       std::vector<mail::MailProgram> programs)
    : QDialog(parent), ctx_(ctx), passwords_(passwords), programs_(std::move(programs)) {
    setWindowTitle(tr("Mail Settings"));
    a11y::keepNamed(*this);
    setObjectName("MailSettingsDialog");
    const mail::SendSettings s = mail::readSendSettings(ctx_.session.programDirectory);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("How do your closed turns go to the game master?"), this);
    QFont bold = intro->font();
    bold.setBold(true);
    intro->setFont(bold);
    layout->addWidget(intro);

    byHand_ = new QRadioButton(tr("I attach the file myself (webmail, or any mail program)"), this);
    layout->addWidget(byHand_);

    viaProgram_ =
        new QRadioButton(tr("My mail program opens a new message with the file attached:"), this);
    layout->addWidget(viaProgram_);
    program_ = new QComboBox(this);
    // Each item carries the program's id as data, which findData and save use; a program that runs
    // in a terminal is labelled that way.
    for (const mail::MailProgram& p : programs_) {
        program_->addItem(p.terminal.empty() ? q(p.name) : tr("%1 (in a terminal)").arg(q(p.name)),
                          q(p.id));
    }
    // With no programs there is a single placeholder item with no data, and the Program way is
    // disabled so it cannot be chosen again.
    if (programs_.empty()) {
        program_->addItem(
            tr("none found: Thunderbird, Evolution, KMail, Claws Mail, Mutt, NeoMutt"));
        viaProgram_->setEnabled(false);
    }
    // The saved program is selected only if it was detected again; otherwise the first item stays
    // current.
    if (const int i = program_->findData(q(s.program)); i >= 0) {
        program_->setCurrentIndex(i);
    }
    auto* indentProgram = new QHBoxLayout;
    indentProgram->addSpacing(24);
    indentProgram->addWidget(program_, 1);
    layout->addLayout(indentProgram);

    sendmail_ = new QRadioButton(tr("This computer's mail system sends it (sendmail)"), this);
    // A saved Sendmail choice keeps the button enabled even when the command is no longer found,
    // so the saved way can still be shown as checked.
    sendmail_->setEnabled(sendmailInstalled() || s.way == mail::SendWay::Sendmail);
    layout->addWidget(sendmail_);

    smtp_ = new QRadioButton(
        tr("My mail provider's server sends it (SMTP, as a mail program does):"), this);
    layout->addWidget(smtp_);
    auto* form = new QFormLayout;
    form->setContentsMargins(24, 0, 0, 0);
    from_ = new QLineEdit(q(s.smtp.from), this);
    from_->setPlaceholderText(tr("you@example.org"));
    form->addRow(tr("Your e-mail address:"), from_);
    host_ = new QLineEdit(q(s.smtp.host), this);
    host_->setPlaceholderText("smtp.example.org");
    form->addRow(tr("Outgoing mail server:"), host_);
    security_ = new QComboBox(this);
    security_->addItem("STARTTLS", static_cast<int>(mail::SmtpSecurity::StartTls));
    security_->addItem("TLS (SSL)", static_cast<int>(mail::SmtpSecurity::Tls));
    security_->addItem(tr("None (a server on this computer only)"),
                       static_cast<int>(mail::SmtpSecurity::None));
    security_->setCurrentIndex(security_->findData(static_cast<int>(s.smtp.security)));
    form->addRow(tr("Encryption:"), security_);
    port_ = new QSpinBox(this);
    // The range covers every TCP port; a saved value outside it is clamped by QSpinBox.
    port_->setRange(1, 65535);
    port_->setValue(s.smtp.port);
    form->addRow(tr("Port:"), port_);
    user_ = new QLineEdit(q(s.smtp.user), this);
    user_->setPlaceholderText(tr("often your e-mail address"));
    form->addRow(tr("User name:"), user_);
    // The field always starts empty: a stored password is never loaded back into it.
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    password_->setPlaceholderText(tr("asked for when sending if left empty"));
    form->addRow(tr("Password:"), password_);
    remember_ = new QCheckBox(tr("Keep the password in the desktop's password store"), this);
    remember_->setChecked(s.rememberPassword);
    form->addRow(QString(), remember_);
    layout->addLayout(form);

    // The usual port follows the encryption unless the player typed another.
    connect(security_, &QComboBox::currentIndexChanged, this, [this] {
        const auto security = static_cast<mail::SmtpSecurity>(security_->currentData().toInt());
        if (port_->value() == 587 || port_->value() == 465 || port_->value() == 25) {
            port_->setValue(security == mail::SmtpSecurity::Tls ? 465 : 587);
        }
    });

    // A saved Program way falls back to By hand when no program was found; Unset and any other
    // value also check By hand.
    switch (s.way) {
        case mail::SendWay::Program:
            (viaProgram_->isEnabled() ? viaProgram_ : byHand_)->setChecked(true);
            break;
        case mail::SendWay::Sendmail:
            sendmail_->setChecked(true);
            break;
        case mail::SendWay::Smtp:
            smtp_->setChecked(true);
            break;
        default:
            byHand_->setChecked(true);
    }
    // The toggles are connected after the initial check, so enableFields is called once here to
    // set the starting state.
    for (QRadioButton* r : {byHand_, viaProgram_, sendmail_, smtp_}) {
        connect(r, &QRadioButton::toggled, this, &MailSettingsDialog::enableFields);
    }
    enableFields();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("Save"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // A failed save leaves the dialog open so the player can correct the fields.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (save()) {
            accept();
        }
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Unset has no button, so it gives null.
QRadioButton* MailSettingsDialog::wayButton(mail::SendWay way) const {
    switch (way) {
        case mail::SendWay::ByHand:
            return byHand_;
        case mail::SendWay::Program:
            return viaProgram_;
        case mail::SendWay::Sendmail:
            return sendmail_;
        case mail::SendWay::Smtp:
            return smtp_;
        case mail::SendWay::Unset:
            break;
    }
    return nullptr;
}

void MailSettingsDialog::enableFields() {
    program_->setEnabled(viaProgram_->isChecked());
    for (QWidget* w :
         std::initializer_list<QWidget*>{host_, port_, security_, user_, password_, remember_}) {
        w->setEnabled(smtp_->isChecked());
    }
    // Both SMTP and sendmail use the sender address, so it stays editable for either.
    from_->setEnabled(smtp_->isChecked() || sendmail_->isChecked());
}

bool MailSettingsDialog::save() {
    // Rereading the file first keeps any saved field that this dialog has no widget for. It also
    // keeps the saved program when another way is chosen.
    mail::SendSettings s = mail::readSendSettings(ctx_.session.programDirectory);
    // The last branch covers the SMTP button, and also the case where no button is checked.
    s.way = byHand_->isChecked()       ? mail::SendWay::ByHand
            : viaProgram_->isChecked() ? mail::SendWay::Program
            : sendmail_->isChecked()   ? mail::SendWay::Sendmail
                                       : mail::SendWay::Smtp;
    s.program = s.way == mail::SendWay::Program ? program_->currentData().toString().toStdString()
                                                : s.program;
    // The SMTP fields are saved whatever the way is, so they are still there if the player
    // switches back later.
    s.smtp.from = from_->text().trimmed().toStdString();
    s.smtp.host = host_->text().trimmed().toStdString();
    s.smtp.port = port_->value();
    s.smtp.security = static_cast<mail::SmtpSecurity>(security_->currentData().toInt());
    s.smtp.user = user_->text().trimmed().toStdString();
    s.rememberPassword = remember_->isChecked();
    // accountProblem returns an empty string when the account is complete; otherwise its text is
    // shown and nothing is written. For sendmail the sender address is optional and is checked
    // only when it was given.
    if (s.way == mail::SendWay::Smtp) {
        if (const std::string problem = mail::accountProblem(s.smtp); !problem.empty()) {
            ctx_.dialogs.error(tr("Mail Settings: %1.").arg(q(problem)));
            return false;
        }
    } else if (s.way == mail::SendWay::Sendmail && !s.smtp.from.empty() &&
               !mail::isValidAddress(s.smtp.from)) {
        ctx_.dialogs.error(tr("\"%1\" is not an e-mail address.").arg(q(s.smtp.from)));
        return false;
    }
    if (const FileResult r = mail::writeSendSettings(ctx_.session.programDirectory, s); !r) {
        ctx_.dialogs.error(tr("The mail settings could not be kept:\n%1").arg(q(r.reason)));
        return false;
    }
    // The password is handled only for SMTP with a user name. The key joins user, host and port,
    // so each account keeps its own entry. Unchecking "keep" forgets it, while an empty field
    // leaves any stored password as it is. A failed write only warns, because the settings are
    // already saved.
    if (s.way == mail::SendWay::Smtp && !s.smtp.user.empty()) {
        const QString key = smtpPasswordKey(q(s.smtp.user), q(s.smtp.host), s.smtp.port);
        if (!s.rememberPassword) {
            passwords_.forget(key);
        } else if (!password_->text().isEmpty() && !passwords_.write(key, password_->text())) {
            ctx_.dialogs.warning(tr("No password store is running on this desktop (%1). The "
                                    "password is kept nowhere: KORVANTH asks for it each time it "
                                    "sends.")
                                     .arg(passwords_.lastError()));
        }
    }
    return true;
}

}  // namespace kv::ui
