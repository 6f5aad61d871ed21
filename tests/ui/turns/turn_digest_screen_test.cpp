// The turn digest as a player meets it: opening a new turn on Game Slots
// shows it over the Map, it lists what the family won, its lines lead to the
// Map and the Messages screen, and it goes away with OK or Escape.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "battles/descriptors.h"
#include "gamedata/clock.h"
#include "gamedata/game_file.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "turns/new_game.h"
#include "turns/score.h"
#include "ui/common/app_context.h"
#include "ui/ui_test_main.h"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "ui/common/dialogs_scripted.h"
#pragma GCC diagnostic pop
#include "ui/common/recording_services.h"
#include "ui/setup/game_slots_screen.h"
#include "ui/turns/turn_digest_screen.h"

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

namespace {

constexpr int kFamily = 3;

// The shared rig, with the areas and messages the digest's lines lead to.
struct DigestApp : test::Rig {
    QList<int> areas;
    QList<int> messages;

    DigestApp() {
        navigator.setAreaOpener([this](int area) { areas << area; });
        navigator.setMessageOpener([this](int n) { messages << n; });
    }
};

GameState startingGame(int turn) {
    GameState s;
    FamilySet all{};
    all.fill(true);
    distributeDefault(s, all);
    Random r(11);
    buildNewGame(s, 1000, 25000, DateTime{2025, 1, 2, 8, 9, 10}, r, nullptr);
    s.header.set(turn, "02-03-2025", "09:10:11");
    Message table;
    table.toFamily[kFamily - 1] = 1;
    table.setText(scoreTableText(s, {}, turn));
    s.inMessages.push_back(table);
    return s;
}

int territoryOfAnother(const GameState& s) {
    for (int t = 1; t <= kTerritoryCount; ++t) {
        const int owner = s.territory(t).owner;
        if (isFamily(owner) && owner != kFamily) {
            return t;
        }
    }
    return 0;
}

int rowOfArea(const TurnDigestScreen& d, int area) {
    for (size_t i = 0; i < d.digest().lines.size(); ++i) {
        const DigestLine& l = d.digest().lines[i];
        if (l.area == area && l.message == 0 && !isAlert(l.kind)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void clickRow(TurnDigestScreen& d, int row) {
    QListWidget* list = d.lineList();
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

}  // namespace

class TurnDigestScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InitWorldTables(); }

    void appearsWhenATurnIsOpenedAndLeadsToTheMap() {
        DigestApp app;
        QTemporaryDir gameDir;
        const fs::path dir = gameDir.path().toStdString();
        Random random(7);

        // Turn 4 as the family kept it; in turn 5 it has taken a territory
        // and fought a battle.
        const GameState before = startingGame(4);
        GameState now = startingGame(5);
        const int gained = territoryOfAnother(now);
        QVERIFY(gained != 0);
        now.territory(gained).owner = kFamily;
        now.inMessages.front().setText(scoreTableText(now, {}, 5));
        Message battle;
        battle.toFamily[kFamily - 1] = 1;
        battle.event =
            armyBattleDescriptor(ArmySide{.family = kFamily, .armyNumber = 2, .soldiers = 50},
                                 ArmySide{.family = 6, .armyNumber = 1}, gained);
        battle.setText("KORVANTH Game - Turn # 5");
        now.inMessages.push_back(battle);
        Message letter;
        letter.sender = 6;
        letter.toFamily[kFamily - 1] = 1;
        letter.setText("Truce?");
        now.inMessages.push_back(letter);
        QVERIFY(ensureOldTurnDirectory(dir, kFamily).ok);
        QVERIFY(WriteGameFile(oldTurnFile(dir, kFamily, 4), before, 0, random).ok);
        QVERIFY(WriteGameFile(playerTurnFile(dir, kFamily), now, 0, random).ok);
        WriteSlot(app.session.programDirectory, 1, "Digest", dir.string());

        GameSlotsScreen gs(app.ctx);
        gs.show();
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        QTest::mouseClick(gs.familyOption(kFamily), Qt::LeftButton);
        QVERIFY(gs.findChild<TurnDigestScreen*>() == nullptr);
        gs.button("Open Turn")->click();

        QPointer<TurnDigestScreen> digest = gs.findChild<TurnDigestScreen*>();
        QVERIFY(digest);
        QVERIFY(digest->isVisible());
        QVERIFY(!digest->isModal());
        QCOMPARE(digest->digest().turn, 5);
        QCOMPARE(digest->digest().previousTurn, 4);
        QCOMPARE(int(digest->chart()->history().size()), 2);
        QCOMPARE(int(digest->chart()->charted().size()), kFamilyCount);

        // The gain is listed by name and leads to its area on the Map.
        const int row = rowOfArea(*digest, gained);
        QVERIFY(row >= 0);
        const QString text = digest->lineList()->item(row)->text();
        QVERIFY2(text.contains(QString::fromStdString(world().territoryName(gained))) &&
                     text.contains("gained"),
                 qPrintable(text));
        clickRow(*digest, row);
        QCOMPARE(app.areas, QList<int>{gained});
        // It steps aside for the Map and comes back on request.
        QVERIFY(!digest->isVisible());
        QVERIFY(reopenTurnDigest(app.ctx, &gs));
        QVERIFY(digest->isVisible());

        // The battle leads to its event (the second IN message).
        int battleRow = -1;
        for (size_t i = 0; i < digest->digest().lines.size(); ++i) {
            if (digest->digest().lines[i].message != 0) {
                battleRow = static_cast<int>(i);
            }
        }
        QVERIFY(battleRow >= 0);
        clickRow(*digest, battleRow);
        QCOMPARE(app.messages, QList<int>{2});
        QVERIFY(reopenTurnDigest(app.ctx, &gs));
        // Another family's message heads the list and opens that message.
        QCOMPARE(digest->digest().lines.front().kind, DigestKind::PlayerMessage);
        QVERIFY(digest->lineList()->item(0)->text().contains("Truce?"));
        clickRow(*digest, 0);
        QCOMPARE(app.messages, (QList<int>{2, 3}));
        QVERIFY(reopenTurnDigest(app.ctx, &gs));

        // Escape puts it away.
        QTest::keyClick(digest.data(), Qt::Key_Escape);
        QVERIFY(!digest->isVisible());
    }

    // Families level on score are drawn apart around the true height, in
    // family order; a score of its own stays where it is.
    void equalScoresAreDrawnApart() {
        ScoreTurn t;
        t.score = {50, 50, 70, std::nullopt, 50, 10, std::nullopt, 70};
        struct Expect {
            int family;
            double offset;
        };
        for (const Expect& e : {Expect{1, -kEqualScoreGap}, Expect{2, 0}, Expect{5, kEqualScoreGap},
                                Expect{3, -kEqualScoreGap / 2}, Expect{8, kEqualScoreGap / 2},
                                Expect{6, 0}, Expect{4, 0}}) {
            QCOMPARE(equalScoreOffset(t, e.family), e.offset);
        }
    }

    void withoutAnyEarlierTurnItShowsThePositionAndCloses() {
        DigestApp app;
        Session& s = app.session;
        QTemporaryDir gameDir;
        s.gameDirectory = gameDir.path().toStdString();
        s.playerFamily = kFamily;
        s.state = startingGame(1);
        QWidget host;
        QPointer<TurnDigestScreen> digest = showTurnDigest(app.ctx, &host);
        QVERIFY(digest->isVisible());
        QCOMPARE(digest->digest().previousTurn, -1);
        QVERIFY(digest->findChild<QLabel*>("digestSince")->text().contains("No earlier turn"));
        QVERIFY(digest->lineList()->count() > 2);
        digest->okButton()->click();
        QVERIFY(!digest->isVisible());
        QVERIFY(reopenTurnDigest(app.ctx, &host));
        // Another turn in play: that digest is stale and a new one replaces it.
        s.state.header.set(2, "02-04-2025", "09:10:11");
        QVERIFY(!reopenTurnDigest(app.ctx, &host));
        QPointer<TurnDigestScreen> next = showTurnDigest(app.ctx, &host);
        QVERIFY(digest.isNull());
        QCOMPARE(host.findChildren<TurnDigestScreen*>().size(), 1);
        QCOMPARE(next->digest().turn, 2);
    }
};

KV_UI_TEST_MAIN(TurnDigestScreenTest)
#include "turn_digest_screen_test.moc"
