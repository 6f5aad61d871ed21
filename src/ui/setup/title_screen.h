#pragma once
// The title: TITOLO.BMP with a sweeping light over its lettering, two
// credits lines taking turns, and the title tune. A click leads on to the
// Game Slots screen.
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <random>

class QLabel;

namespace kv::ui {

struct AppContext;
class MusicLoop;

class TitleScreen : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    static constexpr int kCreditsMs = 2000;
    static constexpr int kLightMs = 100;
    static constexpr int kMusicFirstMs = 1000;
    // The area the light sweeps over.
    static QRect sweepArea() { return {40, 50, 560, 120}; }
    // Where the picture's lettering is: only its bright pixels light up.
    static const std::array<QRect, 18>& highlightRects();
    // The picture with every pixel inside the rectangles whose red, green
    // and blue all exceed 135 turned white.
    static QImage makeHighlighted(const QImage& plain);

    enum class Sweep { None = -1, LeftToRight = 0, TopToBottom = 1, Diagonal = 2 };
    // The band of a sweep after `step` moves, clipped to the sweep area;
    // empty once the sweep has passed.
    static QPolygon bandAt(Sweep sweep, int step);

    explicit TitleScreen(AppContext& ctx, QWidget* parent = nullptr);
    ~TitleScreen() override;

    void openScreen();
    // What a click does: music off, Game Slots on, this screen closed.
    void leave();

    QString creditsText() const;
    void creditsTick();
    void lightTick();
    Sweep currentSweep() const { return sweep_; }
    bool hasHighlight() const { return !highlighted_.isNull(); }
    static const std::array<const char*, 2>& credits();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Music off, Game Slots on.
    void leadOn();

  private:
    AppContext& ctx_;
    QImage plain_;
    QImage highlighted_;
    QLabel* creditsLabel_ = nullptr;
    int creditsIndex_ = 0;
    QTimer creditsTimer_;
    QTimer lightTimer_;
    MusicLoop* music_ = nullptr;
    Sweep sweep_ = Sweep::None;
    int sweepStep_ = 0;
    std::minstd_rand cosmetic_;
    bool leaving_ = false;
};

}  // namespace kv::ui
