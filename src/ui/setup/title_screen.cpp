/*
 * Shows the title picture, a light sweeping over its bright lettering, two alternating credits
 * lines and the title tune until the player leads on. The constructor loads the picture, builds
 * the credits label and sets up two timers and the music, and openScreen starts them. Each light
 * tick picks or advances a sweep, and paintEvent draws the plain picture plus the highlighted copy
 * clipped to bandAt's polygon. A click, Enter, Space or closing the window all reach leadOn
 * exactly once, guarded by leaving_: it stops the timers and music and opens Game Slots.
 */
#include "ui/setup/title_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <chrono>

#include "ui/common/app_context.h"
#include "ui/common/media_paths.h"
#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"

namespace kv::ui {

namespace {

// Width of the light band in design pixels, and also how far it moves per step: bandAt offsets
// step by step times kBand.
constexpr int kBand = 10;

// Pairs a wait cursor with its restoring, whatever path the code takes.
class Hourglass {
  public:
    // Qt keeps override cursors on a stack, so each Hourglass undoes only its own wait cursor when
    // its scope ends.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    // Copying would restore the cursor twice for a single set.
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// Without TITOLO.BMP the title still says what it is, in letters bright
// enough for the light to catch.
QImage fallbackPicture() {
    // Painted at design size, so the constructor's rescaling is skipped for it.
    QImage img(TitleScreen::kWidth, TitleScreen::kHeight, QImage::Format_RGB32);
    img.fill(ScreenLook::background().darker(150));
    QPainter p(&img);
    p.setPen(QPen(ScreenLook::navNormal(), 4));
    p.drawRect(img.rect().adjusted(6, 6, -8, -8));
    QFont f("serif");
    f.setPixelSize(84);
    f.setBold(true);
    p.setFont(f);
    // Every channel is above 135, so makeHighlighted turns these letters white where they fall
    // inside highlightRects.
    p.setPen(QColor(236, 222, 160));
    p.drawText(TitleScreen::sweepArea(), Qt::AlignCenter, "KORVANTH");
    return img;
}

}  // namespace

const std::array<const char*, 2>& TitleScreen::credits() {
    // The NOOP only marks the strings for translation; tr is applied where they are shown, under
    // this same context.
    static const std::array<const char*, 2> lines = {
        QT_TRANSLATE_NOOP("kv::ui::TitleScreen",
                          "KORVANTH ver 0.25  -  war and fortune in the Middle Ages"),
        QT_TRANSLATE_NOOP("kv::ui::TitleScreen", "Rules, pictures and music by the KORVANTH team"),
    };
    return lines;
}

const std::array<QRect, 18>& TitleScreen::highlightRects() {
    // Where TITOLO.BMP has its bright parts: the eight letters of the name,
    // the two crossed swords beside it and the eight gems on the ribbon.
    static const std::array<QRect, 18> rects = [] {
        std::array<QRect, 18> r;
        for (int i = 0; i < 8; ++i) {
            // Eight letter boxes 56 wide on a 60 pitch: i = 0 starts at x 86 and i = 7 at 506,
            // ending at 561.
            r[i] = QRect(86 + i * 60, 58, 56, 78);
        }
        r[8] = QRect(40, 60, 40, 90);
        r[9] = QRect(560, 60, 40, 90);
        for (int i = 0; i < 8; ++i) {
            // Gems on a 56 pitch: x 124 up to 516, each 20 by 20 at y 146.
            r[10 + i] = QRect(124 + i * 56, 146, 20, 20);
        }
        return r;
    }();
    return rects;
}

QImage TitleScreen::makeHighlighted(const QImage& plain) {
    // RGB32 lets each scan line be read directly as QRgb values.
    QImage out = plain.convertToFormat(QImage::Format_RGB32);
    for (const QRect& rect : highlightRects()) {
        // Clipping keeps x and y inside the image if the picture is smaller than the rectangles.
        const QRect inside = rect.intersected(out.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb px = line[x];
                // For example, (140, 200, 150) turns white, while (140, 130, 250) stays because
                // green is not above 135. Pixels outside the rectangles keep their colour.
                if (qRed(px) > 135 && qGreen(px) > 135 && qBlue(px) > 135) {
                    line[x] = qRgb(255, 255, 255);
                }
            }
        }
    }
    return out;
}

QPolygon TitleScreen::bandAt(Sweep sweep, int step) {
    const QRect area = sweepArea();
    const int left = area.left();
    const int top = area.top();
    // With the area {40, 50, 560, 120}, right is 600 and bottom is 170, one past QRect's right()
    // and bottom().
    const int right = left + area.width();  // edges, not pixels
    const int bottom = top + area.height();
    auto box = [](int x1, int y1, int x2, int y2) {
        return QPolygon({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2)});
    };
    const int offset = step * kBand;
    switch (sweep) {
        case Sweep::LeftToRight:
            // Steps 0 to 55 cover x 40 to 600; at step 56 the left edge reaches 600 and the empty
            // result ends the sweep.
            if (left + offset < right) {
                return box(left + offset, top, std::min(left + offset + kBand, right), bottom);
            }
            break;
        case Sweep::TopToBottom:
            // Twelve steps, 0 to 11, cover y 50 to 170.
            if (top + offset < bottom) {
                return box(left, top + offset, right, std::min(top + offset + kBand, bottom));
            }
            break;
        case Sweep::Diagonal: {
            // A slanted band entering at the left, its foot a full area
            // height behind its head.
            const int head = left + offset;
            // The foot trails the head by 120, so the sweep lasts while head is below 720, that
            // is, steps 0 to 67.
            if (head - area.height() < right) {
                const QPolygon band({QPoint(head, top), QPoint(head + kBand, top),
                                     QPoint(head + kBand - area.height(), bottom),
                                     QPoint(head - area.height(), bottom)});
                // Clipping trims the early steps, whose foot lies left of the area, and the late
                // ones, whose head lies past it.
                return band.intersected(box(left, top, right, bottom));
            }
            break;
        }
        case Sweep::None:
            break;
    }
    return {};
}

// A frameless top-level window when shown alone, or a plain child widget when embedded. The clock
// seeds the random choice of sweeps so their order differs from run to run.
TitleScreen::TitleScreen(AppContext& ctx, QWidget* parent)
    : QWidget(parent, parent != nullptr ? Qt::Widget : Qt::Window | Qt::FramelessWindowHint),
      ctx_(ctx),
      cosmetic_(
          static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    Hourglass wait;
    setObjectName("TitleScreen");
    setWindowTitle("KORVANTH");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    ScreenLook::applyColours(*this);
    ScreenLook::installHelp(*this, ctx.help, "TitleScreen");

    plain_ = ctx.pictures.image("TITOLO.BMP");
    if (plain_.isNull()) {
        plain_ = fallbackPicture();
    } else if (plain_.size() != QSize(kWidth, kHeight)) {
        plain_ = plain_.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Painting at 0,0 in design pixels and the fixed highlight rectangles both assume a kWidth by
    // kHeight RGB32 picture.
    plain_ = plain_.convertToFormat(QImage::Format_RGB32);

    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName("KORVANTH");
    setAccessibleDescription(tr("Press Enter to go on to the Game Slots"));
    creditsLabel_ = new QLabel(this);
    creditsLabel_->setGeometry(0, 280, kWidth, 24);
    creditsLabel_->setAlignment(Qt::AlignCenter);
    creditsLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = creditsLabel_->font();
    f.setBold(true);
    f.setPointSize(11);
    creditsLabel_->setFont(f);
    // The line crosses the castle of the picture: a dark band behind it
    // keeps it readable wherever it falls.
    creditsLabel_->setStyleSheet(
        "background-color: rgba(25, 18, 4, 185); color: rgb(226, 206, 27);");
    // creditsIndex_ starts at 0, matching this first line, so the label is never blank before the
    // first tick.
    creditsLabel_->setText(tr(credits()[0]));

    creditsTimer_.setInterval(kCreditsMs);
    connect(&creditsTimer_, &QTimer::timeout, this, &TitleScreen::creditsTick);
    lightTimer_.setInterval(kLightMs);
    connect(&lightTimer_, &QTimer::timeout, this, &TitleScreen::lightTick);
    music_ =
        new MusicLoop(ctx.music, ctx.session.settings, mediaFile("TITLE.MID"), kMusicFirstMs, this);
    ScreenLook::keepPlaced(*this, [this](const QRect& area) { ScreenLook::place(*this, area); });
}

TitleScreen::~TitleScreen() = default;

// The timers and music start only here, so a screen that is built but never opened stays still and
// silent.
void TitleScreen::openScreen() {
    ScreenLook::place(*this);
    show();
    raise();
    activateWindow();
    setFocus();
    creditsTimer_.start();
    lightTimer_.start();
    music_->start();
}

QString TitleScreen::creditsText() const {
    return creditsLabel_->text();
}

void TitleScreen::creditsTick() {
    // With two lines the index alternates 0, 1, 0 every kCreditsMs.
    creditsIndex_ = (creditsIndex_ + 1) % static_cast<int>(credits().size());
    creditsLabel_->setText(tr(credits()[creditsIndex_]));
}

void TitleScreen::lightTick() {
    // The first tick only builds the highlighted copy, keeping the per-pixel pass out of the
    // constructor. No band is drawn before it exists.
    if (highlighted_.isNull()) {
        highlighted_ = makeHighlighted(plain_);
        return;
    }
    if (sweep_ == Sweep::None) {
        // The values 0 to 2 map to LeftToRight, TopToBottom and Diagonal.
        sweep_ = static_cast<Sweep>(std::uniform_int_distribution<int>(0, 2)(cosmetic_));
        sweepStep_ = 0;
    } else {
        ++sweepStep_;
    }
    if (bandAt(sweep_, sweepStep_).isEmpty()) {
        // The next tick then starts a new random sweep, and paintEvent draws no band in between.
        sweep_ = Sweep::None;
    }
    const double f = ScreenScaler::factorOf(*this);
    // The whole area, grown by one band, is repainted so that the previous band is erased too.
    const QRect band = sweepArea().adjusted(-kBand, -kBand, kBand, kBand);
    update(f == 1.0
               ? band
               : QRect(band.topLeft() * f - QPoint(1, 1), band.bottomRight() * f + QPoint(2, 2)));
}

void TitleScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Drawn in design pixels at the scale the frame shows the game at.
    if (const double f = ScreenScaler::factorOf(*this); f != 1.0) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Because the clip path is set after scaling, it is transformed too, so bandAt's design
        // coordinates stay valid.
        p.scale(f, f);
    }
    p.drawImage(0, 0, plain_);
    if (sweep_ != Sweep::None && !highlighted_.isNull()) {
        const QPolygon band = bandAt(sweep_, sweepStep_);
        QPainterPath clip;
        clip.addPolygon(band);
        p.setClipPath(clip);
        p.drawImage(0, 0, highlighted_);
    }
}

void TitleScreen::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leave();
    }
}

// Without a mouse, Enter or Space leads on as the click does.
void TitleScreen::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        leave();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closing the title leads on, as its click does: the program never stays
// with nothing to show.
void TitleScreen::closeEvent(QCloseEvent* event) {
    // When the close comes from outside, leaving_ is still false and the title leads on. Through
    // leave, leadOn has already run and is not repeated.
    if (!leaving_) {
        leadOn();
    }
    QWidget::closeEvent(event);
}

void TitleScreen::leave() {
    // Repeated clicks or keys would otherwise open Game Slots again.
    if (leaving_) {
        return;
    }
    // leadOn runs before close so that closeEvent finds leaving_ set.
    leadOn();
    close();
}

void TitleScreen::leadOn() {
    // Set first, so that the close that follows, and any re-entry, skips leading on again.
    leaving_ = true;
    Hourglass wait;
    creditsTimer_.stop();
    lightTimer_.stop();
    music_->stopAndClose();
    ctx_.navigator.open(ScreenId::GameSlots);
}

}  // namespace kv::ui
