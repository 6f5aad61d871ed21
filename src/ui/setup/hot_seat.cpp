/*
 * Guards and hands over turns when players share one computer. Seat passwords and the manager
 * file's computerPlayer flags are read from the game directory, and each is indexed by family
 * minus one. askSeatPassword and confirmComputerFamily decide whether a turn may be opened.
 * editSeatPassword rewrites one family's entry after checking the present password, and
 * nextHotSeatFamily picks the next family that a person plays and that has a turn waiting.
 * HandOverScreen covers the screen until that player presses Ready, then removes itself and emits
 * the family.
 */
#include "ui/setup/hot_seat.h"

#include <QLabel>
#include <QPushButton>

#include "gamedata/manager_file.h"
#include "gamedata/seat_passwords.h"
#include "gamedata/turn_files.h"
#include "ui/common/app_context.h"
#include "ui/common/dialogs.h"
#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"

namespace kv::ui {

namespace fs = std::filesystem;

namespace {

QString nameOf(int family) {
    return QString::fromStdString(world().familyName(family));
}

// Each wrong answer asks again, up to this many prompts; a cancelled prompt ends the loop at once.
constexpr int kTries = 3;

}  // namespace

// isFamily is checked first so the family - 1 index is never out of range; an unreadable file
// counts as no password.
bool hasSeatPassword(const fs::path& dir, int family) {
    SeatPasswords p;
    return isFamily(family) && readSeatPasswords(dir, p).ok && p[family - 1].isSet();
}

bool askSeatPassword(AppContext& ctx, const fs::path& dir, int family) {
    if (!isFamily(family)) {
        return false;
    }
    SeatPasswords p;
    // A read failure gives a warning and returns true, so the turn opens without protection
    // instead of locking the game.
    if (const FileResult r = readSeatPasswords(dir, p); !r) {
        ctx.dialogs.warning(HandOverScreen::tr("The hot-seat passwords of this game cannot be "
                                               "read (%1): turns open without them until they "
                                               "are set again.")
                                .arg(QString::fromStdString(r.reason)));
        return true;
    }
    const SeatPassword& stored = p[family - 1];
    if (!stored.isSet()) {
        return true;
    }
    // Example: wrong, wrong, then cancel returns false with no error box; three wrong answers show
    // the error and return false. Only the first prompt leaves out the words "Wrong password".
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const auto typed = ctx.dialogs.passwordBox(
            (attempt == 1 ? HandOverScreen::tr("Password of the %1 family:")
                          : HandOverScreen::tr("Wrong password. Password of the %1 family:"))
                .arg(nameOf(family)));
        if (!typed) {
            return false;
        }
        if (checkSeatPassword(stored, typed->toStdString())) {
            return true;
        }
    }
    ctx.dialogs.error(
        HandOverScreen::tr("Wrong password: the %1 turn stays closed.").arg(nameOf(family)));
    return false;
}

bool confirmComputerFamily(AppContext& ctx, const fs::path& dir, int family) {
    // Only a flag of exactly 1 asks the question; an invalid family or a family played by a person
    // passes without one.
    if (!isFamily(family) || readManagerFile(dir).computerPlayer[family - 1] != 1) {
        return true;
    }
    return ctx.dialogs.question(
        HandOverScreen::tr("The %1 family is played by the computer.\n\nIf you open its turn "
                           "and play it, the Turn Manager will refuse the closed turn you send "
                           "and play the family itself; the family will show a refused turn."
                           "\n\nOpen it anyway?")
            .arg(nameOf(family)),
        DefaultAnswer::No);
}

void editSeatPassword(AppContext& ctx, const fs::path& dir, int family) {
    if (!isFamily(family)) {
        return;
    }
    SeatPasswords p;
    // Because the passwords start empty here, saving afterwards writes no password for every other
    // family as well.
    if (!readSeatPasswords(dir, p).ok) {
        p = SeatPasswords{};  // a damaged file is replaced by this one
    }
    SeatPassword& stored = p[family - 1];
    // An existing password must be given first; cancelling or a wrong answer leaves the file
    // untouched.
    if (stored.isSet()) {
        const auto old = ctx.dialogs.passwordBox(
            HandOverScreen::tr("Present password of the %1 family:").arg(nameOf(family)));
        if (!old) {
            return;
        }
        if (!checkSeatPassword(stored, old->toStdString())) {
            ctx.dialogs.error(HandOverScreen::tr("Wrong password: nothing was changed."));
            return;
        }
    }
    const auto first = ctx.dialogs.passwordBox(
        HandOverScreen::tr("New hot-seat password of the %1 family (leave empty for none):")
            .arg(nameOf(family)));
    if (!first) {
        return;
    }
    // A non-empty password must be typed twice; an empty one clears the entry without a second
    // prompt.
    if (!first->isEmpty()) {
        const auto again =
            ctx.dialogs.passwordBox(HandOverScreen::tr("Type the new password again:"));
        if (!again) {
            return;
        }
        if (*again != *first) {
            ctx.dialogs.error(HandOverScreen::tr("The two passwords differ: nothing was changed."));
            return;
        }
        // An unset result means the hash could not be made, and it is refused rather than written
        // as if the password were removed.
        stored = makeSeatPassword(first->toStdString());
        if (!stored.isSet()) {
            ctx.dialogs.error(
                HandOverScreen::tr("The password could not be made safe: nothing was changed."));
            return;
        }
    } else {
        stored = SeatPassword{};
    }
    // The file is written only after every prompt has succeeded; on failure the reason is shown
    // and the success message is not.
    if (const FileResult w = writeSeatPasswords(dir, p); !w) {
        ctx.dialogs.error(QString::fromStdString(w.reason));
        return;
    }
    ctx.dialogs.information(
        (first->isEmpty() ? HandOverScreen::tr("The %1 family's turns open without a password.")
                          : HandOverScreen::tr("The %1 family's turns now ask for this password."))
            .arg(nameOf(family)));
}

int nextHotSeatFamily(const fs::path& dir, int family) {
    const ManagerFile m = readManagerFile(dir);
    std::error_code ec;
    // Steps 1 to kFamilyCount - 1 visit every other family once and never `family` itself. The
    // last family wraps: (kFamilyCount - 1 + 1) % kFamilyCount + 1 = 1. File errors set ec and
    // count as the file not being there, so nothing is thrown.
    for (int step = 1; step < kFamilyCount; ++step) {
        const int f = (family - 1 + step) % kFamilyCount + 1;
        if (m.computerPlayer[f - 1] == 1) {
            continue;
        }
        if (fs::exists(playerTurnFile(dir, f), ec) || fs::exists(openedTurnFile(dir, f), ec)) {
            return f;
        }
    }
    return 0;
}

HandOverScreen::HandOverScreen(AppContext& ctx, int family, QWidget& over)
    : QWidget(&over), family_(family) {
    setObjectName("HandOverScreen");
    // In design pixels: the screen's scaler grows this layer with the screen
    // it covers, as it does the screen's own widgets.
    setGeometry(QRect(QPoint(0, 0), ScreenScaler::designSize(over)));
    setAutoFillBackground(true);
    ScreenLook::applyColours(*this);
    ScreenLook::applySkin(*this, ctx.session.settings, ctx.pictures);

    auto* head = new QLabel(headline(), this);
    head->setObjectName("handOverHeadline");
    head->setFont(ScreenLook::titleFont(20));
    head->setAlignment(Qt::AlignCenter);
    head->setGeometry(20, height() / 2 - 90, width() - 40, 50);

    auto* text = new QLabel(tr("The last turn is put away. When the %1 player sits down, press "
                               "Ready: Game Slots then has that family chosen.")
                                .arg(nameOf(family)),
                            this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(60, height() / 2 - 30, width() - 120, 50);

    ready_ = new QPushButton(tr("Ready"), this);
    ready_->setObjectName("handOverReady");
    ready_->setToolTip(tr("The %1 player is here").arg(nameOf(family)));
    ready_->setGeometry(width() / 2 - 110, height() / 2 + 40, 100, 30);
    // The family is copied before deleteLater; the widget lasts until the event loop deletes it,
    // so receivers of ready still get a valid family.
    connect(ready_, &QPushButton::clicked, this, [this] {
        const int f = family_;
        hide();
        deleteLater();
        emit ready(f);
    });
    later_ = new QPushButton(tr("Not now"), this);
    later_->setObjectName("handOverLater");
    later_->setToolTip(tr("Back to Game Slots without choosing a family"));
    later_->setGeometry(width() / 2 + 10, height() / 2 + 40, 100, 30);
    // "Not now" emits nothing, so Game Slots keeps its present choice of family.
    connect(later_, &QPushButton::clicked, this, [this] {
        hide();
        deleteLater();
    });
    // raise puts the layer above widgets already on the screen, and Ready takes focus so the
    // keyboard acts on it first.
    raise();
    show();
    ready_->setFocus();
}

QString HandOverScreen::headline() const {
    return tr("Pass the computer to %1").arg(nameOf(family_));
}

}  // namespace kv::ui
