/*
 * Edits KVHOST.INI in the game directory through one line edit per key in kRows. The constructor
 * reads the settings, falling back to defaults when the read fails, and renders them through
 * hostSettingsText. It parses that text back into key/value pairs, so each box shows what the file
 * format holds. hostGame passes every box through setHostSetting into fresh settings and writes
 * them. stopHosting renames the file to KVHOST.OFF after asking. Both refresh the state line
 * through showState and accept the dialog on success, and Cancel rejects it.
 */
#include "ui/turns/hosting_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <sstream>

#include "gamedata/file_io.h"
#include "host/host_settings.h"
#include "ui/common/accessibility.h"

namespace kv::ui {

namespace fs = std::filesystem;

namespace {

// The name the settings file is renamed to. Nothing in this dialog reads it back.
constexpr const char* kHostOffFile = "KVHOST.OFF";

// fromStdString reads the bytes as UTF-8.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// key must match both the key hostSettingsText writes and the name setHostSetting accepts. caption
// and tip are untranslated source strings passed through tr when shown.
struct SettingRow {
    const char* key;
    const char* caption;
    const char* tip;
};

// In the order KVHOST.INI holds them.
constexpr SettingRow kRows[] = {
    {"maildir", QT_TRANSLATE_NOOP("kv::ui::HostingDialog", "Game master's mailbox:"),
     QT_TRANSLATE_NOOP("kv::ui::HostingDialog",
                       "The Maildir folder or mbox file the players' closed turns arrive in")},
    {"every_hours", QT_TRANSLATE_NOOP("kv::ui::HostingDialog", "Deadline (hours after a turn):"),
     QT_TRANSLATE_NOOP(
         "kv::ui::HostingDialog",
         "The next turn is due this many hours after a turn is made; 0: no deadline, the turn "
         "waits for every closed turn")},
    {"early", QT_TRANSLATE_NOOP("kv::ui::HostingDialog", "Turn as soon as all are in:"),
     QT_TRANSLATE_NOOP(
         "kv::ui::HostingDialog",
         "yes: make the turn as soon as every human family's closed turn is in; no: wait for the "
         "deadline")},
    {"grace_hours", QT_TRANSLATE_NOOP("kv::ui::HostingDialog", "Grace (hours):"),
     QT_TRANSLATE_NOOP("kv::ui::HostingDialog",
                       "Hours after the deadline before the turn is made anyway")},
    {"remind_hours", QT_TRANSLATE_NOOP("kv::ui::HostingDialog", "Reminders (hours before):"),
     QT_TRANSLATE_NOOP("kv::ui::HostingDialog",
                       "e.g. 24,2: remind the families whose turn is not in that many hours before "
                       "the deadline")},
    {"stand_in_after", QT_TRANSLATE_NOOP("kv::ui::HostingDialog", "Computer stands in after:"),
     QT_TRANSLATE_NOOP(
         "kv::ui::HostingDialog",
         "After this many missed turns in a row the computer plays the family until its player "
         "sends a closed turn again; 0: never")},
    {"www", QT_TRANSLATE_NOOP("kv::ui::HostingDialog", "Status pages folder:"),
     QT_TRANSLATE_NOOP("kv::ui::HostingDialog", "Where the status pages go; empty: none")},
    {"from", QT_TRANSLATE_NOOP("kv::ui::HostingDialog", "Sender address:"),
     QT_TRANSLATE_NOOP("kv::ui::HostingDialog",
                       "The sender of the host's messages; empty: the mail system's default")},
};

// The values as KVHOST.INI writes them, by key.
std::map<std::string, std::string> valuesOf(const host::HostSettings& s) {
    std::map<std::string, std::string> values;
    std::stringstream in(host::hostSettingsText(s));
    std::string line;
    while (std::getline(in, line)) {
        // Only lines of the form "key = value" count. Blank lines, '#' comments and lines without
        // " = " are skipped.
        const auto eq = line.find(" = ");
        if (!line.empty() && line[0] != '#' && eq != std::string::npos) {
            // "every_hours = 48" gives key "every_hours" and value "48". Only the first " = "
            // splits, and a repeated key keeps its last value.
            values[line.substr(0, eq)] = line.substr(eq + 3);
        }
    }
    return values;
}

}  // namespace

HostingDialog::HostingDialog(AppContext& ctx, fs::path directory, QWidget* parent)
    : QDialog(parent), ctx_(ctx), directory_(std::move(directory)) {
    setWindowTitle(tr("Hosting"));
    a11y::keepNamed(*this);
    setObjectName("HostingDialog");
    // Wide enough for a mailbox path and an address without scrolling.
    setMinimumWidth(520);
    auto* layout = new QVBoxLayout(this);
    state_ = new QLabel(this);
    state_->setObjectName("hostingState");
    state_->setWordWrap(true);
    layout->addWidget(state_);

    // A damaged file is shown as far as the defaults go; the reason is said
    // above, and hosting again writes it whole.
    host::HostSettings settings;
    // A separate object, so values from a read that fails partway never reach the boxes.
    host::HostSettings read;
    if (host::readHostSettings(directory_, read)) {
        settings = read;
    }
    const auto values = valuesOf(settings);
    auto* form = new QFormLayout;
    for (const SettingRow& row : kRows) {
        auto* box = new QLineEdit(this);
        box->setObjectName(row.key);
        const auto v = values.find(row.key);
        // A key absent from the rendered text leaves its box empty.
        box->setText(v != values.end() ? q(v->second) : QString());
        box->setToolTip(tr(row.tip));
        box->setMaxLength(1000);
        form->addRow(tr(row.caption), box);
        fields_[row.key] = box;
    }
    // Both keys are in kRows, so these lookups find the boxes built above.
    fields_["early"]->setPlaceholderText(tr("yes or no"));
    fields_["remind_hours"]->setPlaceholderText(tr("e.g. 24,2"));
    layout->addLayout(form);

    auto* note = new QLabel(
        tr("korvanth-master host DIR, run every few minutes, collects, makes and mails the turns "
           "of a hosted game."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    stop_ = new QPushButton(tr("Stop hosting"), this);
    stop_->setToolTip(tr("KVHOST.INI is renamed KVHOST.OFF: the host leaves the game alone"));
    buttons->addWidget(stop_);
    buttons->addStretch(1);
    host_ = new QPushButton(tr("Host this game"), this);
    host_->setToolTip(tr("Writes these settings to KVHOST.INI"));
    // The default button, so Enter hosts the game.
    host_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(host_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(host_, &QPushButton::clicked, this, [this] {
        // Accepted only on success; after a refusal the dialog stays open with the refused box
        // focused.
        if (hostGame()) {
            accept();
        }
    });
    connect(stop_, &QPushButton::clicked, this, [this] {
        if (stopHosting()) {
            accept();
        }
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Called last because it enables or disables stop_, which must already exist.
    showState();
}

QLineEdit* HostingDialog::field(const std::string& key) const {
    const auto it = fields_.find(key);
    // Gives nullptr for an unknown key instead of inserting one, as operator[] would.
    return it != fields_.end() ? it->second : nullptr;
}

void HostingDialog::showState() {
    host::HostSettings s;
    const FileResult r = host::readHostSettings(directory_, s);
    const bool present = fileExists(directory_ / host::kHostSettingsFile);
    // Three cases: a readable file means hosted; a file present but unreadable shows the read's
    // reason; no file means not hosted.
    if (r) {
        state_->setText(tr("This game is hosted: korvanth-master host runs it from KVHOST.INI."));
    } else if (present) {
        state_->setText(
            tr("KVHOST.INI cannot be used: %1\nHost this game writes it anew.").arg(q(r.reason)));
    } else {
        state_->setText(tr("This game is not hosted: the game master makes every turn."));
    }
    // Enabled whenever the file exists, even a damaged one, so it can still be renamed away.
    stop_->setEnabled(present);
}

bool HostingDialog::hostGame() {
    // Fresh settings, so nothing from the file on disk carries over: every value comes from the
    // boxes or the defaults.
    host::HostSettings s;
    for (const SettingRow& row : kRows) {
        std::string error;
        const std::string value = fields_[row.key]->text().toStdString();
        // Checks run in kRows order and stop at the first refused value. Nothing is written then,
        // and the file on disk stays as it was.
        if (!host::setHostSetting(s, row.key, value, error)) {
            ctx_.dialogs.error(tr("The game is not hosted: %1.").arg(q(error)));
            fields_[row.key]->setFocus();
            fields_[row.key]->selectAll();
            return false;
        }
    }
    // The file is written only after every box has passed.
    if (const FileResult r = host::writeHostSettings(directory_, s); !r) {
        ctx_.dialogs.error(tr("KVHOST.INI could not be written:\n%1").arg(q(r.reason)));
        return false;
    }
    showState();
    return true;
}

bool HostingDialog::stopHosting() {
    const fs::path file = directory_ / host::kHostSettingsFile;
    // With no file there is nothing to stop; the button is disabled in that case anyway.
    if (!fileExists(file)) {
        return false;
    }
    if (!ctx_.dialogs.question(tr("Stop hosting this game? KVHOST.INI is renamed %1: "
                                  "korvanth-master host leaves the game alone, and the game "
                                  "master makes the turns again.")
                                   .arg(kHostOffFile),
                               DefaultAnswer::No)) {
        return false;
    }
    // On failure the dialog stays open and KVHOST.INI keeps hosting the game.
    if (const FileResult r = renameFileDurably(file, directory_ / kHostOffFile); !r) {
        ctx_.dialogs.error(tr("The game is still hosted:\n%1").arg(q(r.reason)));
        return false;
    }
    showState();
    return true;
}

}  // namespace kv::ui
