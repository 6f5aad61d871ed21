// Players sharing one computer: a family's password keeps the others out of
// its turn, a computer family is opened only on a clear Yes, and the next
// player is called to the computer when a turn is put away.
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "gamedata/game_file.h"
#include "gamedata/manager_file.h"
#include "gamedata/random.h"
#include "gamedata/seat_passwords.h"
#include "gamedata/slots_file.h"
#include "gamedata/turn_files.h"
#include "ui/common/app_context.h"
#include "ui/common/recording_services.h"
#include "ui/ui_test_main.h"
// GCC at -O3 takes the optional answers of the scripted boxes for
// uninitialised; they are not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "ui/common/dialogs_scripted.h"
#pragma GCC diagnostic pop
#include "ui/setup/game_slots_screen.h"
#include "ui/setup/hot_seat.h"

using namespace kv;
using namespace kv::ui;
namespace fs = std::filesystem;

class HotSeatTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InitWorldTables(); }

    void passwordComputerQuestionAndHandOver() {
        test::Rig app;
        QTemporaryDir gameDir;
        const fs::path dir = gameDir.path().toStdString();
        // Cartan (password), Leibner (computer) and Fibonan have new turns.
        Random random(5);
        GameState turn;
        turn.header.set(3, "02-03-2025", "09:10:11");
        for (int f : {1, 2, 3}) {
            QVERIFY(WriteGameFile(playerTurnFile(dir, f), turn, 0, random).ok);
        }
        ManagerFile m;
        m.computerPlayer[1] = 1;
        QVERIFY(writeManagerFile(dir, m).ok);
        SeatPasswords seats{};
        seats[0] = makeSeatPassword("tower", kSeatMinIterations);
        QVERIFY(writeSeatPasswords(dir, seats).ok);
        WriteSlot(app.session.programDirectory, 1, "Hot seat", dir.string());

        GameSlotsScreen gs(app.ctx);
        gs.show();
        QTest::mouseClick(gs.row(0), Qt::LeftButton);
        QVERIFY(!gs.passwordButton(1)->isHidden());
        // No key beside the computer's family.
        QVERIFY(gs.passwordButton(2)->isHidden());
        QVERIFY(!gs.passwordButton(3)->isHidden());

        // Three wrong passwords: the turn stays closed and unread.
        QTest::mouseClick(gs.familyOption(1), Qt::LeftButton);
        app.dialogs.inputAnswers = {QString("Tower"), QString("towe"), QString("")};
        gs.button("Open Turn")->click();
        QVERIFY(!app.session.turnInPlay);
        QVERIFY(fs::exists(playerTurnFile(dir, 1)));
        QCOMPARE(app.dialogs.count(ScriptedDialogs::Kind::Input), 3);
        QVERIFY(app.dialogs.lastText().contains("Wrong password"));

        // The right one opens it; putting it away calls Fibonan, not the
        // computer's Leibner.
        app.dialogs.inputAnswers = {QString("tower")};
        gs.button("Open Turn")->click();
        QVERIFY(app.session.turnInPlay);
        gs.button("Suspend Playing Turn")->click();
        HandOverScreen* handOver = gs.findChild<HandOverScreen*>();
        QVERIFY(handOver != nullptr && handOver->isVisible());
        QCOMPARE(handOver->headline(), QString("Pass the computer to Fibonan"));
        QCOMPARE(handOver->geometry(), gs.rect());  // nothing of the last turn shows
        handOver->readyButton()->click();
        QVERIFY(!handOver->isVisible());
        QCOMPARE(gs.chosenFamily(), 3);

        // Fibonan has no password: no box at all.
        const int inputs = app.dialogs.count(ScriptedDialogs::Kind::Input);
        gs.button("Open Turn")->click();
        QVERIFY(app.session.turnInPlay);
        QCOMPARE(app.dialogs.count(ScriptedDialogs::Kind::Input), inputs);
        gs.button("Suspend Playing Turn")->click();
        bool cartanCalled = false;  // Cartan's opened turn waits
        for (HandOverScreen* h : gs.findChildren<HandOverScreen*>()) {
            cartanCalled = cartanCalled || (h->isVisible() && h->family() == 1);
        }
        QVERIFY(cartanCalled);

        // The computer's family asks first, and No (the default) keeps it shut.
        QTest::mouseClick(gs.familyOption(2), Qt::LeftButton);
        gs.button("Open Turn")->click();
        QVERIFY(!app.session.turnInPlay);
        QCOMPARE(app.dialogs.shown.back().kind, ScriptedDialogs::Kind::Question);
        QCOMPARE(app.dialogs.shown.back().preselected, DefaultAnswer::No);
        QVERIFY(app.dialogs.lastText().contains("refuse"));
        QVERIFY(fs::exists(playerTurnFile(dir, 2)));
    }

    // The password is changed only by who knows it; empty removes it.
    void passwordIsSetChangedAndRemoved() {
        test::Rig app;
        QTemporaryDir gameDir;
        const fs::path dir = gameDir.path().toStdString();
        app.dialogs.inputAnswers = {QString("moat"), QString("moot")};
        editSeatPassword(app.ctx, dir, 4);
        QVERIFY(!hasSeatPassword(dir, 4));  // the two differ
        app.dialogs.inputAnswers = {QString("moat"), QString("moat")};
        editSeatPassword(app.ctx, dir, 4);
        QVERIFY(hasSeatPassword(dir, 4));
        app.dialogs.inputAnswers = {QString("wrong")};
        editSeatPassword(app.ctx, dir, 4);
        QVERIFY(hasSeatPassword(dir, 4));
        app.dialogs.inputAnswers = {QString("moat"), QString("")};
        editSeatPassword(app.ctx, dir, 4);
        QVERIFY(!hasSeatPassword(dir, 4));
    }
};

KV_UI_TEST_MAIN(HotSeatTest)
#include "hot_seat_test.moc"
