#pragma once
// The Ships' Battle screen: a sea battle replayed as two ships sailing set
// courses, throwing stones and, between equal tactics, trading a volley of
// arrows. The courses are built so that, played to the end, they add up to
// the damage of the ship-battle table; the screen changes nothing in the game.
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "battles/ship_battle.h"
#include "gamedata/game_state.h"
#include "ui/battles/battle_result_banner.h"
#include "ui/battles/battlefield_screen.h"

class QLabel;
class QPushButton;

namespace kv::ui {

struct AppContext;

// A ship's course against the other ship's tactics: 40 headings of three
// digits (degrees, multiples of 15), each followed by a blank, "*" (this
// ship throws a stone) or "!" (the ships are alongside and the archers
// shoot). Ship B sails each heading turned by 180 degrees.
QString shipCourse(int tacticA, int tacticB, bool shipA);

class ShipsBattleScreen : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kSea = 401;
    static constexpr int kShip = 101;
    static constexpr int kHeadings = 40;
    static constexpr int kTicksPerHeading = 6;
    static constexpr int kCourseMs = 210;
    static constexpr int kShotMs = 15;
    static constexpr int kWindUpTicks = 10;
    static constexpr int kExplosionTicks = 8;
    static constexpr double kShotSpeed = 12;

    enum class State { Ready, Sailing, Finished };

    ShipsBattleScreen(AppContext& ctx, const BattleDescriptor& descriptor,
                      QWidget* parent = nullptr);

    // Places the window and shows it modal over the program.
    void openScreen();
    // "GO!": the battle from the start.
    void Go();
    // "Quit": the battle tunes stop and the window closes.
    void Quit();

    // The two timers' steps: ships sail one tick; stones and arrows fly one.
    void courseTick();
    void shotTick();
    void setIntervals(int courseMs, int shotMs);

    State state() const { return state_; }
    // Ship 0 is A (the attacker, at the bottom), 1 is B.
    int damage(int ship) const { return damage_[ship]; }
    QPointF shipPosition(int ship) const { return pos_[ship]; }
    int heading(int ship) const;
    int waveFrame() const { return tick_ % kTicksPerHeading; }
    // The table's outcome the replay arrives at.
    const ShipBattleResult& outcome() const { return outcome_; }

    struct Panel {
        QLabel* shield = nullptr;
        QLabel* name = nullptr;
        QLabel* damage = nullptr;
        QLabel* picture = nullptr;
    };
    const Panel& panel(int ship) const { return panels_[ship]; }
    QLabel* messageLabel() const { return message_; }
    // The closing line with the table's outcome, shown when a run ends.
    QLabel* resultLabel() const { return result_; }
    QPushButton* goButton() const { return go_; }
    QPushButton* quitButton() const { return quit_; }
    QWidget* sea() const { return sea_; }

    // What the sea shows: ships, flying stones, explosions, arrows.
    struct Shot {
        enum Kind { Stone, Volley } kind = Stone;
        int from = 0;  // the ship that shoots
        QPointF pos;
        int windUp = 0;
        int exploding = 0;  // ticks of the explosion left once landed
        bool landed = false;
        // Volley: each arrow's place and the ship it flies to.
        std::vector<std::pair<QPointF, int>> arrows;
    };
    const std::vector<Shot>& shots() const { return shots_; }
    SpritePictures& pictures() { return pictures_; }
    // The ship pictures with ship 0 (A) or 1 (B) in its family's colours.
    QPixmap shipSheet(int ship);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildPanel(Panel& p, int top, int family, int number);
    void showDamage(int ship);
    QPointF centre(int ship) const;
    void hit(int ship, int points);
    void finish();
    void launchStone(int from);
    void launchVolley();

    AppContext& ctx_;
    BattleDescriptor descriptor_;
    BattleValues ships_;  // the descriptor read as a ship battle
    SpritePictures pictures_;
    BattleMusic music_;
    int tactic_[2] = {0, 0};
    int archers_[2] = {0, 0};
    int startDamage_[2] = {0, 0};
    std::array<std::array<int, kHeadings>, 2> headings_{};
    std::array<std::array<char, kHeadings>, 2> marks_{};
    ShipBattleResult outcome_;
    int cap_[2] = {100, 100};
    int damage_[2] = {0, 0};
    int raw_[2] = {0, 0};  // start plus every hit, uncapped
    QPointF pos_[2];
    int tick_ = 0;
    bool edgeReached_ = false;
    State state_ = State::Ready;
    std::vector<Shot> shots_;
    QTimer courseTimer_;
    QTimer shotTimer_;

    std::array<Panel, 2> panels_{};
    QLabel* message_ = nullptr;
    BattleResultBanner* result_ = nullptr;
    QPushButton* go_ = nullptr;
    QPushButton* quit_ = nullptr;
    QWidget* sea_ = nullptr;
};

}  // namespace kv::ui
