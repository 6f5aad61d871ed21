// The Messages screen driven as a player would: reading the IN and OUT
// lists, writing and sending with recipients, the 5000-character and
// 20-message limits, control characters kept out, deleting, old turns read-only, "Show Event", and
// a turn replaced while the screen was hidden.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "battles/battle_result_text.h"
#include "battles/descriptors.h"
#include "ui/battles/battlefield_screen.h"
#include "ui/battles/ships_battle_screen.h"
#include "ui/common/recording_services.h"
#include "ui/turns/messages_screen.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;

namespace {

// Builds a Message from a sender and a list of recipients. In that list 0 stands for the Turn
// Manager, 9 for the Game Manager, and 1 to 8 for toFamily[f - 1]. For example, {1, 3, 9} sets
// toFamily[0], toFamily[2] and toGameManager.
Message letter(int sender, std::initializer_list<int> families, const std::string& text) {
    Message m;
    m.sender = uint8_t(sender);
    for (int f : families) {
        if (f == 0) {
            m.toTurnManager = 1;
        } else if (f == 9) {
            m.toGameManager = 1;
        } else {
            m.toFamily[size_t(f - 1)] = 1;
        }
    }
    m.setText(text);
    return m;
}

// A battle report comes from sender 0 with the descriptor as its event. Its text has \r\n line
// ends as stored, and the IN list shows them as \n.
Message battleEvent(const BattleDescriptor& d, int to) {
    Message m = letter(0, {to}, "KORVANTH Game - Turn # 3\r\n\r\nmet on the battle-field");
    m.event = d;
    return m;
}

// Both sides give all 29 tactics entries the same cell, cellNumber(8, 8). The descriptor is built
// for area 12.
BattleDescriptor armyBattle() {
    ArmySide a{1, 4, 30, 5, 10, {}};
    ArmySide b{2, 7, 20, 0, 5, {}};
    for (int g = 0; g < 29; ++g) {
        a.tactics[size_t(g)] = uint8_t(cellNumber(8, 8));
        b.tactics[size_t(g)] = uint8_t(cellNumber(8, 8));
    }
    return armyBattleDescriptor(a, b, 12);
}

// QTest::mouseClick does not fail on a hidden or disabled button. Checking both first makes such a
// click fail the test instead of passing unnoticed.
void click(QAbstractButton* b) {
    QVERIFY(b->isVisible());
    QVERIFY(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

// Returns the text the message box currently shows.
QString shown(const MessagesScreen& s) {
    return s.textBox()->toPlainText();
}

}  // namespace

class MessagesScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void emptyListsSayThereIsNothingToRead() {
        test::Rig rig;
        MessagesScreen screen(rig.ctx);
        screen.LoadMessages();
        QCOMPARE(shown(screen), QString("\n\n   NO NEWS THIS TIME"));
        // With nothing to read, the IN view hides the sender, recipients, counter, scroll bar,
        // Write, Delete and Show Event.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 screen.fromLabel(), screen.toLabel(), screen.counterLabel(), screen.scrollBar(),
                 screen.writeButton(), screen.deleteButton(), screen.showEventButton()}) {
            QVERIFY(!w->isVisible());
        }
        QVERIFY(screen.textBox()->isReadOnly());
        // The OUT view keeps Write visible and enabled even when empty, so the first message can
        // still be written.
        click(screen.outOption());
        QCOMPARE(shown(screen), QString("\n\n  NO OUT MESSAGES TO READ"));
        QVERIFY(screen.writeButton()->isVisible());
        QVERIFY(screen.writeButton()->isEnabled());
        QVERIFY(!screen.deleteButton()->isVisible());
        QVERIFY(!screen.counterLabel()->isVisible());
    }

    void inListShowsSenderRecipientsCounterAndText() {
        test::Rig rig;
        rig.session.playerFamily = 2;
        auto& in = rig.session.state.inMessages;
        // Four IN messages for family 2 (Leibner): a battle report, a letter, a manager note and a
        // damaged one.
        in.push_back(battleEvent(armyBattle(), 2));
        in.push_back(letter(2, {1, 3, 9}, "Peace?\r\nYours, L.   "));
        in.push_back(letter(0, {0, 8}, "x"));
        // A damaged turn may carry a sender nobody knows and odd bytes.
        in.push_back(letter(200, {}, std::string("a\0b\xff\rc", 6)));
        MessagesScreen screen(rig.ctx);
        screen.LoadMessages();
        struct Case {
            int n;
            const char* from;
            const char* to;
            QString text;
            bool showEvent;
        };
        // Expected display: stored \r\n shows as \n, a lone \r also becomes \n, trailing blanks of
        // IN text are kept, and bytes read as Latin-1. Sender 200 matches no name, so From is
        // empty. Only message 1 carries an event.
        const Case cases[] = {
            {1, "Turn Manager", "Leibner", "KORVANTH Game - Turn # 3\n\nmet on the battle-field",
             true},
            {2, "Leibner", "Cartan, Fibonan, Game Manager", "Peace?\nYours, L.   ", false},
            {3, "Turn Manager", "Turn Manager, Peaner", "x", false},
            {4, "", "", QString::fromLatin1("a\0b\xff\nc", 6), false},
        };
        for (const Case& c : cases) {
            // The scroll bar value is the 1-based number of the message shown, and moving it
            // redraws every label.
            screen.scrollBar()->setValue(c.n);
            QCOMPARE(screen.shownMessage(), c.n);
            QCOMPARE(screen.fromLabel()->text(), QString(c.from));
            QCOMPARE(screen.toLabel()->text(), QString(c.to));
            // The counter reads " n / total", with a leading blank.
            QCOMPARE(screen.counterLabel()->text(), " " + QString::number(c.n) + " / 4");
            QCOMPARE(shown(screen), c.text);
            QCOMPARE(screen.showEventButton()->isVisible(), c.showEvent);
            QCOMPARE(screen.battleResultLabel()->isVisible(), c.showEvent);
        }
        QCOMPARE(screen.scrollBar()->minimum(), 1);
        QCOMPARE(screen.scrollBar()->maximum(), 4);
        // IN messages can be neither written nor deleted, so both buttons stay hidden.
        QVERIFY(!screen.writeButton()->isVisible());
        QVERIFY(!screen.deleteButton()->isVisible());
    }

    // The player is family 3 (Fibonan), which appears below as the From of the new letter.
    void writingAndSendingAMessage() {
        test::Rig rig;
        rig.session.playerFamily = 3;
        MessagesScreen screen(rig.ctx);
        screen.LoadMessages();
        click(screen.outOption());
        click(screen.writeButton());
        // Writing swaps the list controls for To, Send and Cancel, and makes the text editable.
        QCOMPARE(screen.mode(), MessagesScreen::Mode::Writing);
        QVERIFY(!screen.textBox()->isReadOnly());
        QVERIFY(screen.toButton()->isVisible());
        QVERIFY(!screen.toCaption()->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{screen.writeButton(),
                                                          screen.deleteButton(), screen.inOption(),
                                                          screen.outOption(), screen.scrollBar()}) {
            QVERIFY(!w->isVisible());
        }
        QVERIFY(screen.sendButton()->isVisible() && screen.cancelButton()->isVisible());
        QCOMPARE(screen.fromLabel()->text(), QString("Fibonan"));
        // A new letter is numbered one past the OUT list. With none sent yet that gives " 1 / 1".
        QCOMPARE(screen.counterLabel()->text(), QString(" 1 / 1"));
        // The length-check timer runs only while writing, and it stops once the letter is sent.
        QVERIFY(screen.lengthCheckTimer().isActive());

        // Trailing blanks are dropped and line ends become \r\n when stored, which gives the
        // "Hello\r\nworld" checked below.
        screen.textBox()->setPlainText("Hello\nworld   ");
        // Sending with no recipient warns and stays in Writing without storing anything.
        click(screen.sendButton());
        QCOMPARE(rig.dialogs.lastText(),
                 QString("You must select at least an addressee for the out-going message"));
        QCOMPARE(screen.mode(), MessagesScreen::Mode::Writing);
        QVERIFY(rig.session.state.outMessages.empty());

        click(screen.toButton());
        QPointer<RecipientsScreen> to = screen.recipientsScreen();
        QVERIFY(to);
        // All ticks every family but the player's own 3, so the To label lists seven names and no
        // manager.
        click(to->allButton());
        click(to->okButton());
        // The recipients window deletes itself after OK, so the test polls for its QPointer to
        // turn null.
        QTRY_VERIFY(to.isNull());
        QCOMPARE(screen.toLabel()->text(),
                 QString("Cartan, Leibner, Caucher, Eullan, Riemmer, Lebesan, Peaner"));
        click(screen.sendButton());

        QCOMPARE(rig.session.state.outMessages.size(), size_t(1));
        const Message& m = rig.session.state.outMessages[0];
        QCOMPARE(int(m.sender), 3);
        QCOMPARE(int(m.toTurnManager), 0);
        QCOMPARE(int(m.toGameManager), 0);
        for (int f = 1; f <= 8; ++f) {
            QCOMPARE(int(m.toFamily[size_t(f - 1)]), f == 3 ? 0 : 1);
        }
        // Letters the player writes always carry the blank event.
        QVERIFY(m.event == Message::blankEvent());
        QCOMPARE(m.text, std::string("Hello\r\nworld"));
        QCOMPARE(screen.mode(), MessagesScreen::Mode::Out);
        QVERIFY(screen.textBox()->isReadOnly());
        QVERIFY(!screen.lengthCheckTimer().isActive());
        QVERIFY(!screen.toButton()->isVisible() && screen.toCaption()->isVisible());
        QCOMPARE(screen.counterLabel()->text(), QString(" 1 / 1"));
        // After sending, the screen returns to OUT and shows the new letter, with Write enabled
        // and Delete visible.
        QVERIFY(screen.writeButton()->isEnabled() && screen.deleteButton()->isVisible());

        // An empty letter travels as one blank; the recipients start afresh.
        click(screen.writeButton());
        QCOMPARE(screen.toLabel()->text(), QString());
        QCOMPARE(screen.recipientFlags(), RecipientFlags{});
        click(screen.toButton());
        // Ticks only family 1, enough recipients for the blank letter to be sent.
        screen.recipientsScreen()->familyBox(1)->setChecked(true);
        click(screen.recipientsScreen()->okButton());
        click(screen.sendButton());
        QCOMPARE(rig.session.state.outMessages.size(), size_t(2));
        QCOMPARE(rig.session.state.outMessages[1].text, std::string(" "));
        // The view moves to the letter just sent: number 2 of 2.
        QCOMPARE(screen.counterLabel()->text(), QString(" 2 / 2"));
        QCOMPARE(screen.scrollBar()->value(), 2);
    }

    void longTextsAreCutToFiveThousandCharacters() {
        struct Case {
            QString typed;
            bool cut;
            std::string kept;  // as stored; empty: not checked
        };
        const std::string a4999(4999, 'a');
        // Length is counted on the text as stored, after the trailing blanks go and \n becomes
        // \r\n. Case 1 is 5003 typed but 5000 stored, so it is not cut. "ab\n" times 1700 stores
        // 6800 bytes. "a\n" times 1700 stores 5100, and byte 5000 is the \r of a line end.
        const Case cases[] = {
            {QString(5000, 'a') + "   ", false, ""},
            {QString(5001, 'a'), true, std::string(5000, 'a')},
            // Cut at 5000, then the blanks at the end go.
            {QString::fromStdString(a4999) + "  b", true, a4999},
            // A line end counts two characters, as it is stored.
            {QString("ab\n").repeated(1700), true, ""},
            // A cut through a line end drops its half.
            {QString("a\n").repeated(1700), true, ""},
        };
        for (const Case& c : cases) {
            test::Rig rig;
            MessagesScreen screen(rig.ctx);
            screen.LoadMessages();
            click(screen.outOption());
            click(screen.writeButton());
            screen.textBox()->setPlainText(c.typed);
            // checkTextLength returns true only when it had to cut, and then it shows the warning.
            QCOMPARE(screen.checkTextLength(), c.cut);
            // messageTextForStorage turns the shown text into the bytes a sent letter would hold,
            // so the checks below see what would go out.
            const std::string stored = messageTextForStorage(shown(screen));
            if (c.cut) {
                QCOMPARE(rig.dialogs.lastText(),
                         QString("The text You wrote exceed the max lenght of 5000 characters; "
                                 "now it will be reduced"));
                QVERIFY(stored.size() <= 5000);
                QVERIFY(stored.empty() || stored.back() != ' ');
                // A second check right after a cut finds the text within the limit and returns
                // false.
                QVERIFY(!screen.checkTextLength());  // what was cut can be sent
            } else {
                QCOMPARE(rig.dialogs.shown.size(), size_t(0));
            }
            if (!c.kept.empty()) {
                QCOMPARE(stored, c.kept);
            }
        }
        // Sending before the timer's check: the text is cut and shown, and
        // nothing goes out until the player sends again.
        test::Rig rig;
        MessagesScreen screen(rig.ctx);
        screen.LoadMessages();
        click(screen.outOption());
        click(screen.writeButton());
        click(screen.toButton());
        screen.recipientsScreen()->familyBox(2)->setChecked(true);
        click(screen.recipientsScreen()->okButton());
        // 6000 characters, which the timer has not yet checked when Send is pressed.
        screen.textBox()->setPlainText(QString(6000, 'z'));
        click(screen.sendButton());
        // The first Send cuts the text and warns instead of sending; only the second Send stores
        // the 5000 bytes.
        QCOMPARE(rig.dialogs.count(ScriptedDialogs::Kind::Warning), 1);
        QVERIFY(rig.session.state.outMessages.empty());
        click(screen.sendButton());
        QCOMPARE(rig.session.state.outMessages.size(), size_t(1));
        QCOMPARE(rig.session.state.outMessages[0].text.size(), size_t(5000));
    }

    // Only what a message may hold is stored: pasted control characters
    // go, a tab, the line ends and Latin-1 letters stay.
    void controlCharactersAreNotStored() {
        const QString pasted = QString("a") + QChar(7) + "b\tc\nd" + QChar(0x7f) + QChar(0x85) +
                               QChar(0xe9) + QChar(0);
        // Code points 7, 0x7f, 0x85 and 0 are dropped, the tab stays, \n becomes \r\n, and 0xe9 is
        // kept as one Latin-1 byte.
        QCOMPARE(messageTextForStorage(pasted), std::string("ab\tc\r\nd\xe9"));
    }

    // A turn sends at most kMaxOutMessagesPerTurn messages, the number the
    // closed-turn audit takes.
    void atMostTheMessagesATurnSends() {
        QCOMPARE(kMaxOutMessagesPerTurn, 20);
        test::Rig rig;
        // With 19 already out, the letter being written is the 20th, hence " 20 / 20".
        rig.session.state.outMessages.assign(19, letter(1, {2}, "x"));
        MessagesScreen screen(rig.ctx);
        screen.LoadMessages();
        click(screen.outOption());
        click(screen.writeButton());
        QCOMPARE(screen.counterLabel()->text(), QString(" 20 / 20"));
        click(screen.toButton());
        screen.recipientsScreen()->familyBox(2)->setChecked(true);
        click(screen.recipientsScreen()->okButton());
        click(screen.sendButton());
        QCOMPARE(rig.session.state.outMessages.size(), size_t(20));
        QCOMPARE(screen.status_->text(),
                 QString("Message sent: the last of the 20 a turn may send."));
        // At the limit Write is disabled, and its tooltip says why.
        QVERIFY(!screen.writeButton()->isEnabled());
        QCOMPARE(
            screen.writeButton()->toolTip(),
            QString("A turn sends at most 20 messages: delete one from the OUT Messages first."));
        // Switching to IN and back recomputes the OUT view, and Write stays disabled.
        click(screen.inOption());
        click(screen.outOption());
        QVERIFY(!screen.writeButton()->isEnabled());
        // A direct call is refused too: one beep, the status line turns Refused with the tooltip's
        // text, and the mode stays Out.
        screen.writeNewMessage();  // refused even when called directly
        QCOMPARE(screen.mode(), MessagesScreen::Mode::Out);
        QCOMPARE(rig.dialogs.beeps, 1);
        QCOMPARE(screen.status_->kind(), StatusLine::Kind::Refused);
        QCOMPARE(screen.status_->text(), screen.writeButton()->toolTip());
        // Deleting one lets the player write again.
        click(screen.deleteButton());
        // Deleting brings the list to 19, so Write is enabled again.
        QVERIFY(screen.writeButton()->isEnabled());
    }

    // The list is drawn once more a second after loading; what the player
    // chose in that second stays chosen.
    void aChoiceMadeJustAfterLoadingStays() {
        test::Rig rig;
        rig.session.playerFamily = 1;
        rig.session.state.inMessages = {letter(2, {1}, "one"), letter(2, {1}, "two"),
                                        letter(2, {1}, "three")};
        rig.session.state.outMessages = {letter(1, {2}, "mine")};
        MessagesScreen screen(rig.ctx);
        screen.LoadMessages();
        screen.scrollBar()->setValue(3);
        // 1300 ms is longer than the one-second redraw, so that redraw has already run when the
        // checks below are made.
        QTest::qWait(1300);
        QCOMPARE(screen.mode(), MessagesScreen::Mode::In);
        QCOMPARE(screen.shownMessage(), 3);

        // A second load, this time followed by switching to OUT before the redraw; the choice of
        // OUT must also survive it.
        screen.LoadMessages();
        click(screen.outOption());
        QTest::qWait(1300);
        QCOMPARE(screen.mode(), MessagesScreen::Mode::Out);
        QCOMPARE(shown(screen), QString("mine"));
    }

    void deletingAndCancelling() {
        test::Rig rig;
        auto& out = rig.session.state.outMessages;
        out = {letter(1, {2}, "one"), letter(1, {3}, "two"), letter(1, {4}, "three")};
        MessagesScreen screen(rig.ctx);
        screen.LoadMessages();
        click(screen.outOption());
        screen.scrollBar()->setValue(2);
        QCOMPARE(shown(screen), QString("two"));
        // Deleting the shown message 2 removes "two" from the session's OUT list and shows message
        // 1 of the remaining two.
        click(screen.deleteButton());
        QCOMPARE(out.size(), size_t(2));
        QCOMPARE(out[1].text, std::string("three"));
        QCOMPARE(screen.shownMessage(), 1);
        QCOMPARE(screen.counterLabel()->text(), QString(" 1 / 2"));

        click(screen.writeButton());
        screen.textBox()->setPlainText("never sent");
        // Cancel throws the draft away, returns to OUT on its first message, and puts the list
        // controls back.
        click(screen.cancelButton());
        QCOMPARE(out.size(), size_t(2));
        QCOMPARE(screen.mode(), MessagesScreen::Mode::Out);
        QCOMPARE(shown(screen), QString("one"));
        QVERIFY(screen.inOption()->isVisible() && screen.scrollBar()->isVisible());
        QVERIFY(!screen.sendButton()->isVisible() && !screen.toButton()->isVisible());

        screen.scrollBar()->setValue(2);
        // The first Delete removes "three" and the view goes back to message 1. The second Delete
        // removes "one" and empties the list.
        click(screen.deleteButton());
        click(screen.deleteButton());
        QVERIFY(out.empty());
        QCOMPARE(shown(screen), QString("\n\n  NO OUT MESSAGES TO READ"));
    }

    void anOldTurnIsReadOnly() {
        test::Rig rig;
        // Viewing an old turn makes every change to the messages unavailable.
        rig.session.viewingOldTurn = true;
        rig.session.state.outMessages = {letter(1, {2}, "kept")};
        MessagesScreen screen(rig.ctx);
        screen.LoadMessages();
        click(screen.outOption());
        // Delete stays visible but disabled, Write is disabled, and even a direct deleteMessage
        // call leaves the list unchanged.
        QVERIFY(screen.deleteButton()->isVisible());
        QVERIFY(!screen.deleteButton()->isEnabled());
        QVERIFY(!screen.writeButton()->isEnabled());
        screen.deleteMessage();
        QCOMPARE(rig.session.state.outMessages.size(), size_t(1));

        // In an old turn, the Game Slots link opens OldTurns instead of GameSlots, and the
        // Messages screen hides.
        QTest::mouseClick(screen.navLabel("Game Slots"), Qt::LeftButton);
        QCOMPARE(rig.openedScreens, QStringList({"OldTurns"}));
        QVERIFY(!screen.isVisible());
    }

    void linksOpenTheirScreens() {
        struct Case {
            const char* link;
            const char* opened;
        };
        const Case cases[] = {
            {"Game Slots", "GameSlots"}, {"Map", "Map"}, {"Battle Simulator", "BattleSimulator"}};
        // Each link hides the Messages screen and opens the screen named for it, which the rig
        // records in openedScreens.
        for (const Case& c : cases) {
            test::Rig rig;
            MessagesScreen screen(rig.ctx);
            screen.LoadMessages();
            QTest::mouseClick(screen.navLabel(c.link), Qt::LeftButton);
            QCOMPARE(rig.openedScreens, QStringList({c.opened}));
            QVERIFY(!screen.isVisible());
        }
        // No Options screen is registered in the rig: the link does nothing.
        test::Rig rig;
        MessagesScreen screen(rig.ctx);
        screen.LoadMessages();
        // With no Options screen registered, the click changes nothing and the screen stays
        // visible.
        QTest::mouseClick(screen.navLabel("Options"), Qt::LeftButton);
        QVERIFY(screen.isVisible());
        QTest::mouseClick(screen.navLabel("Help"), Qt::LeftButton);
        // Help asks for the topic named after this screen.
        QCOMPARE(rig.help.topics, QStringList({"MessagesScreen"}));
    }

    void showEventReplaysByKind() {
        CastleAssaultValues castle;
        castle.soldiers = 20;
        castle.garrisonSoldiers = 10;
        castle.territory = 5;
        BattleDescriptor unknown = armyBattle();
        // Setting element 1 to 9 gives a descriptor the screen does not replay. The warning quoted
        // below names the 9.
        unknown[1] = 9;
        struct Case {
            BattleDescriptor d;
            const char* screen;  // class of the window opened, or null
        };
        const Case cases[] = {
            {armyBattle(), "kv::ui::BattlefieldScreen"},
            {castleBattleDescriptor(3, castle), "kv::ui::BattlefieldScreen"},
            {shipBattleDescriptor({1, 2, 1, 0, 0}, {4, 5, 2, 10, 0}, 3),
             "kv::ui::ShipsBattleScreen"},
            {unknown, nullptr},
        };
        for (const Case& c : cases) {
            test::Rig rig;
            rig.session.state.inMessages = {battleEvent(c.d, 1)};
            MessagesScreen screen(rig.ctx);
            screen.LoadMessages();
            // Beside the event: its outcome, fought again from the descriptor.
            QCOMPARE(screen.battleResultLabel()->isVisible(), c.screen != nullptr);
            if (c.screen != nullptr) {
                QCOMPARE(screen.battleResultLabel()->text(),
                         QString::fromStdString(battleResultLine(c.d)));
            }
            click(screen.showEventButton());
            // battleScreen is the window Show Event opened, or null when it opened none.
            QPointer<QWidget> battle = screen.battleScreen();
            if (c.screen == nullptr) {
                QVERIFY(battle.isNull());
                QCOMPARE(rig.dialogs.lastText(),
                         QString("Evento associato di tipo  9. Manca il codice"));
                continue;
            }
            QVERIFY(battle);
            // The class name separates the two replay windows: army and castle battles open
            // BattlefieldScreen, ship battles open ShipsBattleScreen.
            QCOMPARE(battle->metaObject()->className(), c.screen);
            QVERIFY(battle->isVisible());
            QCOMPARE(battle->windowModality(), Qt::ApplicationModal);
            battle->close();
            // Closing the replay window deletes it, which the test polls for through the QPointer.
            QTRY_VERIFY(battle.isNull());
        }
    }

    void aTurnReplacedWhileHiddenIsLoadedWhenShown() {
        test::Rig rig;
        rig.session.state.header.set(4, "01-02-2025", "10:00:00");
        rig.session.state.inMessages.assign(5, letter(0, {1}, "old"));
        MessagesScreen screen(rig.ctx);
        screen.LoadMessages();
        // The player leaves message 5 of 5 shown, then hides the screen.
        screen.scrollBar()->setValue(5);
        screen.hide();
        // A new turn number with a new list: openScreen loads it afresh and starts at message 1 of
        // 1.
        rig.session.state.header.set(5, "01-03-2025", "10:00:00");
        rig.session.state.inMessages = {letter(2, {1}, "new")};
        screen.openScreen();
        QCOMPARE(screen.counterLabel()->text(), QString(" 1 / 1"));
        QCOMPARE(shown(screen), QString("new"));

        // The same turn shown again keeps the message read, as far as the
        // list still reaches, and a letter being written.
        screen.hide();
        // The header keeps turn 5, so this counts as the same turn shown again.
        rig.session.state.inMessages.assign(3, letter(2, {1}, "again"));
        screen.openScreen();
        screen.scrollBar()->setValue(3);
        screen.hide();
        screen.openScreen();
        QCOMPARE(screen.counterLabel()->text(), QString(" 3 / 3"));
        screen.hide();
        rig.session.state.inMessages.resize(2);
        screen.openScreen();
        // Message 3 no longer exists in a list of 2, so the view falls back to the first message.
        QCOMPARE(screen.counterLabel()->text(), QString(" 1 / 2"));

        click(screen.outOption());
        click(screen.writeButton());
        screen.textBox()->setPlainText("draft");
        screen.hide();
        screen.openScreen();
        QCOMPARE(screen.mode(), MessagesScreen::Mode::Writing);
        // A letter being written survives hide and openScreen, still in Writing mode with its
        // text.
        QCOMPARE(shown(screen), QString("draft"));
    }
};

KV_UI_TEST_MAIN(MessagesScreenTest)
#include "messages_screen_test.moc"
