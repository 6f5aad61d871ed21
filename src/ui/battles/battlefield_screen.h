#pragma once
// The Battlefield screen: a land battle or castle assault replayed period by
// period from its descriptor. The engine draws no random numbers, so a battle
// shown from an event is the very battle the Turn Manager fought. The screen
// runs its own engine and only reads it; nothing in the game changes.
//
// Also here: BattleMusic, how both battle screens borrow the music player.
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "battles/battle_engine.h"
#include "ui/battles/family_tint.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kv::ui {

struct AppContext;
class MusicLoop;
class BattleResultBanner;

// The battle screens play their own tunes: while they do, the loops of the
// main screens are paused (so that no loop puts its tune back when a battle
// tune ends), and they run again when the screen lets go.
class BattleMusic : public QObject {
    Q_OBJECT
  public:
    BattleMusic(AppContext& ctx, QObject* parent);
    ~BattleMusic() override;

    // With music on: the main screens' loops paused, whatever plays stopped
    // and closed, then `tuneName` (a media file) opened and played. A looping
    // tune is started again each time it ends.
    void play(const QString& tuneName, bool loop);
    // Stops and closes the tune this screen opened and lets the main
    // screens' loops run again.
    void release();
    // The tune this screen opened last, empty when none.
    const QString& tune() const { return tune_; }

  private:
    void pauseLoops();
    void loopStep();

    AppContext& ctx_;
    QString tune_;
    bool loop_ = false;
    QTimer timer_;
    std::vector<QPointer<MusicLoop>> paused_;
};

// Media pictures with the key colour RGB(255, 0, 255) made transparent,
// loaded once per name; a null pixmap when the file is missing.
class SpritePictures {
  public:
    explicit SpritePictures(AppContext& ctx) : ctx_(ctx) {}
    QPixmap get(const QString& name);
    // The picture recoloured by `swaps`, kept apart under `variant`.
    QPixmap get(const QString& name, const QString& variant, const ColourSwaps& swaps);
    // Every picture whose name starts with `prefix` is recoloured by `swaps`
    // (set before the first picture is asked for).
    void recolourAll(const QString& prefix, const ColourSwaps& swaps);

  private:
    QPixmap load(const QString& name, const ColourSwaps& swaps);

    AppContext& ctx_;
    QHash<QString, QPixmap> cache_;
    std::vector<std::pair<QString, ColourSwaps>> prefixSwaps_;
};

// One picture on the field: its top-left corner in field pixels as seen
// with side 1 below (row 1 at the bottom, exit row 16 above the field).
struct FieldSprite {
    bool visible = false;
    QPointF pos;
    QString picture;
    QPointF velocity;  // arrows: the way they fly, for the picture's direction
};

class BattlefieldScreen : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kCell = 25;
    static constexpr int kField = 15 * kCell;
    static constexpr int kPieceSprites = 49;  // groups 1..43, stones 44..48
    static constexpr int kCastleSprites = 38;

    // Sets the battle up from `descriptor` and draws the deployment.
    BattlefieldScreen(AppContext& ctx, const BattleDescriptor& descriptor,
                      QWidget* parent = nullptr);

    // Places the window (centred, or filling a 640-pixel-wide display) and
    // shows it modal over the program.
    void openScreen();

    // "GO!": the whole battle from the start, periods 1..50, animated.
    void Go();
    // "Swap Armies": side 1 on top, or back.
    void SwapArmies();
    // "Quit": the battle tunes stop and the window closes.
    void Quit();

    // Pauses of the animation: per move or arrow step, and per hit shown.
    void setAnimationPauses(int stepMs, int hitMs) {
        stepMs_ = stepMs;
        hitMs_ = hitMs;
    }
    bool fast() const;

    const BattleEngine& engine() const { return engine_; }
    const BattleDescriptor& descriptor() const { return descriptor_; }
    bool running() const { return running_; }
    bool swapped() const { return swapped_; }
    int period() const { return period_; }
    const FieldSprite& pieceSprite(int side, int group) const { return pieces_[side - 1][group]; }
    const FieldSprite& castleSprite(int index) const { return castle_[index]; }
    const FieldSprite& arrowSprite(int slot) const { return arrows_[slot]; }
    // Top-left of the cell in field pixels, side 1 below.
    static QPointF cellPosition(int row, int column);
    // Where a sprite is seen on the field as it is turned now.
    QPointF shownPosition(const FieldSprite& s) const;

    struct SidePanel {
        QWidget* box = nullptr;
        QLabel* shield = nullptr;
        QLabel* family = nullptr;
        QLabel* armyCaption = nullptr;
        QLabel* army = nullptr;
        QLabel* soldiers = nullptr;
        QLabel* archers = nullptr;
        QLabel* knights = nullptr;
    };
    const SidePanel& panel(int side) const { return panels_[side - 1]; }
    QLabel* territoryLabel() const { return territory_; }
    // A battle of the Battle Simulator stands nowhere on the map: its
    // descriptor says territory 1 only because a number must be there.
    void showAsSimulated();
    QLabel* damageCaption() const { return damageCaption_; }
    QLabel* damageLabel() const { return damage_; }
    QLabel* periodLabel() const { return periodValue_; }
    QPushButton* goButton() const { return go_; }
    QPushButton* swapButton() const { return swap_; }
    QPushButton* quitButton() const { return quit_; }
    QRadioButton* slowOption() const { return slow_; }
    QRadioButton* fastOption() const { return fast_; }
    QWidget* field() const { return field_; }
    // The replay in words: the deployment, one line per period, the outcome.
    QListWidget* report() const { return report_; }
    // The closing line, shown once a run has reached period 50.
    QLabel* resultLabel() const;
    SpritePictures& pictures() { return pictures_; }
    // The colour the pieces of side 1 or 2 wear.
    QColor sideColour(int side) const { return sideColours_[size_t(side - 1)]; }
    // The family of side 1 or 2 when its pieces carry the family's mark
    // (the player chose family marks), else 0.
    int markedFamily(int side) const;
    // Every sprite to paint, castle first, then pieces and stones, then arrows.
    std::vector<const FieldSprite*> spritesToPaint() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildPanel(SidePanel& p, int top);
    void fillLabels();
    void draw();
    bool animateMoves();
    bool animateArrows();
    bool showHits();
    // Lets pending events run for `ms` milliseconds (at least once); false
    // when the window was closed meanwhile.
    bool letEventsRun(int ms);
    FieldSprite* hitSprite(const HitRecord& hit);
    void setPeriod(int p);
    void placePanels();
    void buildReport();

    AppContext& ctx_;
    BattleDescriptor descriptor_;
    BattleEngine engine_;
    SpritePictures pictures_;
    BattleMusic music_;
    std::array<std::array<FieldSprite, kPieceSprites>, 2> pieces_{};
    std::array<FieldSprite, kCastleSprites> castle_{};
    std::array<QPoint, kCastleSprites> castleCell_{};  // (column, row)
    std::array<FieldSprite, kArrowSlots> arrows_{};
    bool running_ = false;
    bool closed_ = false;
    bool simulated_ = false;
    bool swapped_ = false;
    bool endTunePlayed_ = false;
    int period_ = 0;
    int stepMs_ = 30;
    int hitMs_ = 15;

    std::array<SidePanel, 2> panels_{};
    QLabel* territory_ = nullptr;
    QLabel* damageCaption_ = nullptr;
    QLabel* damage_ = nullptr;
    QLabel* periodValue_ = nullptr;
    QPushButton* go_ = nullptr;
    QPushButton* swap_ = nullptr;
    QPushButton* quit_ = nullptr;
    QRadioButton* slow_ = nullptr;
    QRadioButton* fast_ = nullptr;
    QWidget* field_ = nullptr;
    BattleResultBanner* result_ = nullptr;
    QListWidget* report_ = nullptr;
    std::array<QColor, 2> sideColours_{};
    std::array<int, 2> sideFamilies_{};
};

// The picture of a piece by its side and type, normal or hit; empty for a
// type that has no picture.
QString piecePicture(int side, int unitType, bool hit);

}  // namespace kv::ui
