// The Army's Tactics screen: the grid built from the buffer, dragging
// targets, the options byte, the standard tactics, custom sets with their
// passwords and slots in KVTAC.DAT, and the read-only view.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "battles/battle_engine.h"
#include "battles/standard_tactics.h"
#include "ui/battles/tactics_screen.h"
#include "ui/common/recording_services.h"
#include "ui/ui_test_main.h"

using namespace kv;
using namespace kv::ui;
using Kind = ScriptedDialogs::Kind;

namespace {

// Rows and columns are 1-based, matching the grid lookups that subtract one from each.
QPoint centreOf(int row, int column) {
    return TacticsScreen::cellCentre(row, column);
}

// Drags the group standing on (row, column) to `to` through the picture's
// own mouse handlers.
void drag(TacticsScreen& screen, int row, int column, QPoint to) {
    // The first move of (5, 5) stays inside the pressed cell, so no drag starts; only the second
    // move to `to` begins it, and the release writes the target.
    screen.pressField(centreOf(row, column));
    screen.moveField(centreOf(row, column) + QPoint(5, 5));  // still inside: no drag yet
    screen.moveField(to);
    screen.releaseField(to);
}

// Reads set n back from the tactics file in the rig's program directory, so checks see what
// reached the disk rather than what the screen shows.
TacticsSet setOnDisk(test::Rig& rig, int n) {
    return ReadTacticsSet(rig.session.programDirectory, n);
}

}  // namespace

class TacticsScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void newArmyShowsLinearFrontWithFinalMelee() {
        test::Rig rig;
        // The three counts after the record fill the grid with groups; the first count's groups
        // are labelled Soldiers and the second's Knights, and the final false leaves the screen
        // editable.
        TacticsScreen screen(rig.ctx, LoadStandardTactics(LinearFront), 100, 40, 90, false);
        QVERIFY(screen.finalMeleeBox()->isChecked());
        QVERIFY(screen.meleeOption(1)->isChecked());
        QVERIFY(!screen.retreatBox()->isChecked());
        QVERIFY(!screen.meleeFrame()->isHidden());
        QVERIFY(screen.retreatFrame()->isHidden());
        // The list always holds 100 sets, named "Tactics Set n" by default.
        QCOMPARE(screen.setList()->count(), 100);
        QCOMPARE(screen.setList()->item(99)->text(), QString("Tactics Set 100"));
        // No set is chosen yet, so all six custom buttons are blank and disabled.
        for (int j = 0; j < 6; ++j) {
            QVERIFY(screen.customButton(j)->text().isEmpty());
            QVERIFY(!screen.customButton(j)->isEnabled());
        }
        // Quit without a change gives the record back unchanged.
        screen.quit();
        QVERIFY(screen.tactics() == LoadStandardTactics(LinearFront));
    }

    void gridPlacesTenMenAGroupInGroupOrder() {
        // 25 Soldiers and 13 Knights are cut into groups of ten in group order, with the last
        // group of each kind holding the remainder.
        const TacticsGrid grid = buildTacticsGrid(LoadStandardTactics(Wedge), 25, 13, 0);
        auto at = [&grid](int row, int column) {
            return grid[size_t(row - 1)][size_t(column - 1)];
        };
        struct Case {
            int row, column, kind, count, group;
        };
        // 25 Soldiers make groups 1 and 2 of ten at (2, 8) and (2, 9) and group 3 of five at (2,
        // 7); 13 Knights make group 26 of ten at (3, 12) and group 27 of three at (3, 4); cells
        // past the last group are empty, with group 0.
        const Case cases[] = {
            {2, 8, 1, 10, 1},   {2, 9, 1, 10, 2}, {2, 7, 1, 5, 3},  {2, 10, 0, 0, 0},
            {3, 12, 2, 10, 26}, {3, 4, 2, 3, 27}, {3, 13, 0, 0, 0}, {1, 8, 0, 0, 0},
        };
        for (const Case& c : cases) {
            const TacticsCell cell = at(c.row, c.column);
            QCOMPARE(cell.kind, c.kind);
            QCOMPARE(cell.count, c.count);
            QCOMPARE(cell.group, c.group);
            // Each placed group's cell carries its own byte of the record, at index group − 1.
            if (c.group != 0) {
                QCOMPARE(cell.target, int(LoadStandardTactics(Wedge)[size_t(c.group - 1)]));
            }
        }
        // Archers stand in row 1: 9 groups of 10 and one left over is not placed.
        const TacticsGrid archers = buildTacticsGrid(LoadStandardTactics(Wedge), 0, 0, 95);
        QCOMPARE(archers[0][7].kind, 22);
        QCOMPARE(archers[0][3].count, 10);  // group 25, (1, 4)
        // For each of the 29 groups, the Reset record's byte is the group's start cell, so Reset
        // sends every group to where it already stands.
        for (int g = 1; g <= 29; ++g) {
            QCOMPARE(tacticsStartCell(g), int(LoadStandardTactics(ResetTactics)[size_t(g - 1)]));
        }
    }

    void draggingGroupThreeChangesOnlyItsByte() {
        test::Rig rig;
        const ArmyTactics before = LoadStandardTactics(LinearFront);
        TacticsScreen screen(rig.ctx, before, 25, 0, 0, false);
        // The grid is indexed from zero, so [1][6] is row 2, column 7.
        QCOMPARE(screen.grid()[1][6].count, 5);  // group 3 at (2, 7)
        screen.pressField(centreOf(2, 7));
        // Pressing a group selects it at once and names its size and kind in the label.
        QCOMPARE(screen.selectedGroup(), 3);
        QCOMPARE(screen.selectedUnitLabel()->text(), QString("5 Soldiers"));
        screen.moveField(centreOf(10, 7));
        // While dragging, dragCell follows the cell under the mouse.
        QCOMPARE(screen.dragCell(), cellNumber(10, 7));
        screen.releaseField(centreOf(10, 7));
        QCOMPARE(screen.selectedGroup(), 0);  // releasing ends the selection
        screen.quit();
        // Byte index 2 belongs to group 3; every other byte must come back as it was.
        for (int b = 0; b < kTacticsPerArmy; ++b) {
            QCOMPARE(int(screen.tactics()[size_t(b)]),
                     b == 2 ? cellNumber(10, 7) : int(before[size_t(b)]));
        }
    }

    void targetsOutsideThePictureAreClampedToTheEdge() {
        test::Rig rig;
        TacticsScreen screen(rig.ctx, LoadStandardTactics(LinearFront), 10, 0, 0, false);
        struct Case {
            QPoint to;
            int row, column;
        };
        // Rows count upward from the bottom of the picture: the top-left corner (−40, −40) clamps
        // to row 15, column 1, and (400, 400) to row 1, column 15; along the bottom edge x = 2 is
        // still column 1 while x = 19 already falls in column 2.
        const Case cases[] = {
            {{-40, -40}, 15, 1}, {{400, -5}, 15, 15}, {{400, 400}, 1, 15}, {{-1, 400}, 1, 1},
            {{2, 244}, 1, 1},    {{19, 243}, 1, 2},   {{130, 130}, 8, 8},
        };
        for (const Case& c : cases) {
            // Each drag starts from group 1's cell at (2, 8), whose target is grid [1][7].
            drag(screen, 2, 8, c.to);
            QCOMPARE(screen.grid()[1][7].target, cellNumber(c.row, c.column));
        }
        // A short wiggle inside the group's own cell is a click, not a drag.
        screen.pressField(centreOf(2, 8));
        screen.moveField(centreOf(2, 8) + QPoint(4, -4));
        screen.releaseField(centreOf(2, 8) + QPoint(4, -4));
        // The target is still (8, 8), left there by the last case above.
        QCOMPARE(screen.grid()[1][7].target, cellNumber(8, 8));
        // Pressing an empty cell clears the selection and its label.
        screen.pressField(centreOf(2, 8));
        screen.pressField(centreOf(12, 12));
        QCOMPARE(screen.selectedGroup(), 0);
        QVERIFY(screen.selectedUnitLabel()->text().isEmpty());
    }

    void realMouseDragMovesTheTarget() {
        test::Rig rig;
        // With no Soldiers, the ten Knights of group 26 stand at (3, 12), and group 26 owns byte
        // index 25.
        TacticsScreen screen(rig.ctx, LoadStandardTactics(ResetTactics), 0, 10, 0, false);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QWidget* field = screen.field();
        QTest::mousePress(field, Qt::LeftButton, {}, centreOf(3, 12));
        QCOMPARE(screen.selectedUnitLabel()->text(), QString("10 Knights"));
        // The move is sent by hand so that its buttons state carries the left button as held.
        QMouseEvent move(QEvent::MouseMove, QPointF(centreOf(12, 3)),
                         field->mapToGlobal(QPointF(centreOf(12, 3))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QTest::mouseRelease(field, Qt::LeftButton, {}, centreOf(12, 3));
        screen.quit();
        QCOMPARE(int(screen.tactics()[25]), cellNumber(12, 3));
    }

    void clickAGroupThenItsCell() {
        struct Case {
            const char* what;
            bool readOnly;
            std::vector<std::pair<Qt::MouseButton, QPoint>> clicks;
            // The first click picks a group and the next cell click gives its target; a second
            // click on the group or the right button drops the pick, so the later cell click
            // changes nothing, and a read-only screen ignores the clicks.
            int target;  // group 26's target afterwards; 0: unchanged
        };
        const Case cases[] = {
            {"group, then an empty cell",
             false,
             {{Qt::LeftButton, centreOf(3, 12)}, {Qt::LeftButton, centreOf(12, 3)}},
             cellNumber(12, 3)},
            {"group, then a cell holding another group",
             false,
             {{Qt::LeftButton, centreOf(3, 12)}, {Qt::LeftButton, centreOf(3, 4)}},
             cellNumber(3, 4)},
            {"group twice lets it go",
             false,
             {{Qt::LeftButton, centreOf(3, 12)},
              {Qt::LeftButton, centreOf(3, 12)},
              {Qt::LeftButton, centreOf(12, 3)}},
             0},
            {"right button lets it go",
             false,
             {{Qt::LeftButton, centreOf(3, 12)},
              {Qt::RightButton, centreOf(8, 8)},
              {Qt::LeftButton, centreOf(12, 3)}},
             0},
            {"an old turn is only looked at",
             true,
             {{Qt::LeftButton, centreOf(3, 12)}, {Qt::LeftButton, centreOf(12, 3)}},
             0},
        };
        for (const Case& c : cases) {
            test::Rig rig;
            const ArmyTactics before = LoadStandardTactics(ResetTactics);
            // 20 Knights make group 26 at (3, 12) and group 27 at (3, 4), so the second case aims
            // at a cell another group holds.
            TacticsScreen screen(rig.ctx, before, 0, 20, 0, c.readOnly);
            screen.show();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            for (const auto& [button, at] : c.clicks) {
                QTest::mouseClick(screen.field(), button, {}, at);
            }
            // Every sequence must end with no pick pending and no group selected.
            QVERIFY2(!screen.waitingForCell(), c.what);
            QCOMPARE(screen.selectedGroup(), 0);
            screen.quit();
            QVERIFY2(int(screen.tactics()[25]) == (c.target != 0 ? c.target : int(before[25])),
                     c.what);
            QVERIFY(int(screen.tactics()[26]) == int(before[26]));  // the other group stays
        }
        // The first click shows the group and waits for the cell.
        test::Rig rig;
        TacticsScreen screen(rig.ctx, LoadStandardTactics(ResetTactics), 0, 20, 0, false);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTest::mouseClick(screen.field(), Qt::LeftButton, {}, centreOf(3, 12));
        QCOMPARE(screen.selectedGroup(), 26);
        QVERIFY(screen.waitingForCell());
        QCOMPARE(screen.selectedUnitLabel()->text(), QString("10 Knights"));
    }

    // The options byte keeps the final melee option in the low four bits and the retreat option,
    // times 16, in the high ones; an unchecked box contributes 0.
    void optionsMakeTheLastByte() {
        test::Rig rig;
        TacticsScreen screen(rig.ctx, LoadStandardTactics(ResetTactics), 10, 0, 0, false);
        QVERIFY(!screen.finalMeleeBox()->isChecked());
        QVERIFY(screen.meleeFrame()->isHidden());
        struct Case {
            bool melee;
            int meleeOption;
            bool retreat;
            int retreatOption;
            int byte;
        };
        // For example melee option 2 with retreat option 3 gives 3 × 16 + 2 = 50, and melee 3 with
        // retreat 2 gives 2 × 16 + 3 = 35.
        const Case cases[] = {
            {false, 1, false, 1, 0}, {true, 1, false, 1, 1}, {true, 3, false, 2, 3},
            {false, 2, true, 1, 16}, {true, 2, true, 3, 50}, {true, 3, true, 2, 35},
        };
        for (const Case& c : cases) {
            screen.finalMeleeBox()->setChecked(c.melee);
            screen.retreatBox()->setChecked(c.retreat);
            QCOMPARE(screen.meleeFrame()->isHidden(), !c.melee);
            QCOMPARE(screen.retreatFrame()->isHidden(), !c.retreat);
            if (c.melee) {
                QTest::mouseClick(screen.meleeOption(c.meleeOption), Qt::LeftButton, {},
                                  QPoint(6, 8));
                // The chosen option swaps the colours of the others.
                QCOMPARE(screen.meleeOption(c.meleeOption)->palette().color(QPalette::Button),
                         QColor(226, 206, 27));
                // meleeOption(n % 3 + 1) is the next option in the cycle 1, 2, 3, always one the
                // case did not pick.
                QCOMPARE(
                    screen.meleeOption(c.meleeOption % 3 + 1)->palette().color(QPalette::Button),
                    QColor(92, 72, 18));
            }
            if (c.retreat) {
                QTest::mouseClick(screen.retreatOption(c.retreatOption), Qt::LeftButton, {},
                                  QPoint(6, 8));
            }
            // CollectTactics writes the boxes into byte 29 without leaving the screen.
            screen.CollectTactics();
            QCOMPARE(int(screen.tactics()[29]), c.byte);
        }
        // A stored byte shows its boxes and options again.
        ArmyTactics stored = LoadStandardTactics(ResetTactics);
        // Byte 29 = 50 decodes back to melee option 2 and retreat option 3.
        stored[29] = 3 * 16 + 2;
        TacticsScreen again(rig.ctx, stored, 10, 0, 0, false);
        QVERIFY(again.finalMeleeBox()->isChecked() && again.meleeOption(2)->isChecked());
        QVERIFY(again.retreatBox()->isChecked() && again.retreatOption(3)->isChecked());
        // A damaged byte opens without harm and is cleaned by Quit.
        stored[29] = 0xF9;
        TacticsScreen damaged(rig.ctx, stored, 10, 0, 0, false);
        damaged.quit();
        QCOMPARE(int(damaged.tactics()[29]), 1 * 16 + 1);
    }

    void standardButtonsLoadTheirRecords() {
        test::Rig rig;
        // A group is selected first so each button can be seen clearing the label.
        TacticsScreen screen(rig.ctx, LoadStandardTactics(LinearFront), 160, 40, 90, false);
        screen.pressField(centreOf(2, 8));
        for (const char* name : {"Wedge", "Enticement", "Reset", "Linear Front"}) {
            QTest::mouseClick(screen.button(name), Qt::LeftButton);
            QVERIFY(screen.selectedUnitLabel()->text().isEmpty());
            screen.quit();
            int n = 0;
            // Finds the constant whose standard name matches the button text, scanning from
            // LinearFront to ResetTactics.
            for (int k = LinearFront; k <= ResetTactics; ++k) {
                n = standardTacticsName(k) == name ? k : n;
            }
            QVERIFY(screen.tactics() == LoadStandardTactics(n));
            // Every standard record except Reset turns the final melee box on.
            QCOMPARE(screen.finalMeleeBox()->isChecked(), n != ResetTactics);
        }
    }

    void customSetsAreChosenNamedAndSaved() {
        test::Rig rig;
        TacticsScreen screen(rig.ctx, LoadStandardTactics(Wedge), 100, 20, 30, false);
        // runModal replaces the modal run of the save dialog, so the lambda drives the dialog in
        // place of a user.
        screen.runModal = [](QDialog& d) {
            auto& w = static_cast<SaveCustomTacticsWindow&>(d);
            // "(empty)" is a hint: a click anywhere in the box and the
            // typed name is the whole name.
            QVERIFY(w.slotBox(1)->text().isEmpty());
            QCOMPARE(w.slotBox(1)->placeholderText(), QString("(empty)"));
            // The title and every line of the prompt are shown whole, above
            // the slots.
            for (QLabel* l : w.findChildren<QLabel*>()) {
                const bool wraps = l->wordWrap();
                QVERIFY2(
                    (wraps ? l->heightForWidth(l->width()) : l->sizeHint().height()) <= l->height(),
                    qPrintable(l->text()));
                QVERIFY2(wraps || l->sizeHint().width() <= l->width(), qPrintable(l->text()));
                QVERIFY(l->geometry().bottom() < w.slotBox(0)->y());
            }
            QVERIFY(w.saveButton()->geometry().bottom() < w.height());
            QVERIFY(!w.saveButton()->isEnabled());
            // Clicking a slot picks it: only that slot becomes editable, and Save is enabled only
            // once a slot is picked.
            QTest::mouseClick(w.slotBox(1), Qt::LeftButton, {}, {150, 12});
            QVERIFY(w.saveButton()->isEnabled());
            QVERIFY(!w.slotBox(1)->isReadOnly());
            QVERIFY(w.slotBox(0)->isReadOnly());
            QTest::keyClicks(w.slotBox(1), "Hammer");
            QTest::mouseClick(w.saveButton(), Qt::LeftButton);
        };
        // Set 7 has no password, so choosing it unlocks it straight away and shows its name box.
        screen.chooseSet(7);
        QVERIFY(screen.setUnlocked());
        QVERIFY(!screen.setNameBox()->isHidden());
        QCOMPARE(screen.setNameBox()->text(), QString("Tactics Set 7"));
        QVERIFY(screen.setPasswordBox()->text().isEmpty());
        QCOMPARE(screen.customButton(0)->text(), QString("(empty)"));
        QVERIFY(!screen.customButton(0)->isEnabled());
        QVERIFY(screen.button("Save as Custom")->isEnabled());
        // The custom buttons and "Save as Custom" lie inside the Custom
        // Tactics frame, clear of its edges.
        QPushButton* save = screen.button("Save as Custom");
        int frames = 0;
        // Exactly one boxed frame among the screen's direct children holds the Save button's
        // corner; its inside, 2 pixels in from each edge, must hold Save and all six custom
        // buttons without overlap.
        for (QFrame* frame : screen.findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
            if (frame->frameShape() == QFrame::Box &&
                frame->geometry().contains(save->geometry().topLeft())) {
                ++frames;
                const QRect inside = frame->geometry().adjusted(2, 2, -2, -2);
                QVERIFY(inside.contains(save->geometry()));
                for (int j = 0; j < 6; ++j) {
                    QVERIFY(inside.contains(screen.customButton(j)->geometry()));
                    QVERIFY(!save->geometry().intersects(screen.customButton(j)->geometry()));
                }
            }
        }
        QCOMPARE(frames, 1);

        // A new name is written at once and replaces the list entry.
        screen.setNameBox()->selectAll();
        QTest::keyClicks(screen.setNameBox(), "Northern Raids");
        QCOMPARE(screen.setList()->item(6)->text(), QString("Northern Raids"));
        // Names on disk are padded with blanks to 15 characters: "Northern Raids" takes one blank,
        // "Tactics Set 6" two.
        QCOMPARE(QString::fromStdString(setOnDisk(rig, 7).name), QString("Northern Raids "));

        // Group 1 is sent to (14, 8) and retreat is checked, so the saved byte 0 is that cell and
        // byte 29 is 16 + 1, Wedge keeping melee option 1.
        drag(screen, 2, 8, centreOf(14, 8));
        screen.retreatBox()->setChecked(true);
        screen.saveAsCustom();
        const TacticsSet saved = setOnDisk(rig, 7);
        QCOMPARE(int(tacticsSlot(saved, 1).used), 1);
        QCOMPARE(QString::fromStdString(tacticsSlot(saved, 1).name).trimmed(), QString("Hammer"));
        QCOMPARE(int(tacticsSlot(saved, 1).tactics[0]), cellNumber(14, 8));
        QCOMPARE(int(tacticsSlot(saved, 1).tactics[29]), 16 + 1);
        QCOMPARE(screen.customButton(1)->text(), QString("Hammer"));
        QVERIFY(screen.customButton(1)->isEnabled());
        // The other sets keep their bytes.
        QCOMPARE(QString::fromStdString(setOnDisk(rig, 6).name), QString("Tactics Set 6  "));

        // The saved slot loads back into the buffer.
        QTest::mouseClick(screen.button("Reset"), Qt::LeftButton);
        QTest::mouseClick(screen.customButton(1), Qt::LeftButton);
        QVERIFY(screen.retreatBox()->isChecked());
        screen.quit();
        QVERIFY(screen.tactics() == tacticsSlot(saved, 1).tactics);

        // ABORT saves nothing; an empty name still makes a used slot.
        screen.runModal = [](QDialog& d) {
            QTest::mouseClick(static_cast<SaveCustomTacticsWindow&>(d).abortButton(),
                              Qt::LeftButton);
        };
        screen.saveAsCustom();
        QCOMPARE(int(tacticsSlot(setOnDisk(rig, 7), 2).used), 0);
        // Slot 2 is picked in code and its name cleared; the slot is still marked used, with a
        // blank but enabled button.
        screen.runModal = [](QDialog& d) {
            auto& w = static_cast<SaveCustomTacticsWindow&>(d);
            w.selectSlot(2);
            w.slotBox(2)->clear();
            QTest::mouseClick(w.saveButton(), Qt::LeftButton);
        };
        screen.saveAsCustom();
        QCOMPARE(int(tacticsSlot(setOnDisk(rig, 7), 2).used), 1);
        QVERIFY(screen.customButton(2)->text().isEmpty());
        QVERIFY(screen.customButton(2)->isEnabled());
    }

    void passwordsLockASet() {
        test::Rig rig;
        {
            // The inner scope destroys this screen before the file is read back below.
            TacticsScreen screen(rig.ctx, LoadStandardTactics(Wedge), 10, 0, 0, false);
            screen.chooseSet(4);
            // Clicking the empty password box asks first; "No" goes to the name.
            screen.show();
            screen.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&screen));
            QTest::mouseClick(screen.setPasswordBox(), Qt::LeftButton);
            QCOMPARE(rig.dialogs.count(Kind::Question), 1);
            QVERIFY(rig.dialogs.lastText().startsWith(
                "You need to enter a password for a Tactics Set\nonly if other players"));
            QVERIFY(rig.dialogs.lastText().endsWith(
                "\n\nDo you still want to enter a password for the Set?"));
            QVERIFY(screen.setNameBox()->hasFocus());
            // A queued yes lets the second click into the password box.
            rig.dialogs.questionAnswers.push_back(true);
            QTest::mouseClick(screen.setPasswordBox(), Qt::LeftButton);
            QVERIFY(screen.setPasswordBox()->hasFocus());
            // Blanks go and capitals become small letters while typing.
            QTest::keyClicks(screen.setPasswordBox(), " Ab C ");
            QCOMPARE(screen.setPasswordBox()->text(), QString("abc"));
            QCOMPARE(screen.setPasswordBox()->cursorPosition(), 3);
        }
        // The typed password has reached the file once the screen is gone.
        const TacticsSet locked = setOnDisk(rig, 4);
        QVERIFY(locked.hasPassword());
        // The file never shows the password itself.
        QFile file(
            QString::fromStdString((rig.session.programDirectory / kTacticsFileName).string()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Set 4 is record 3 of 330 bytes; the 15 bytes after its 15-byte name must not contain the
        // password as typed.
        QVERIFY(!file.readAll().mid(3 * 330 + 15, 15).contains("abc"));

        TacticsScreen screen(rig.ctx, LoadStandardTactics(Wedge), 10, 0, 0, false);
        // Answers in order: a wrong password, a cancel, then " A B C ", which the same folding as
        // typing turns into abc.
        rig.dialogs.inputAnswers = {QString("xyz"), std::nullopt, QString(" A B C ")};
        screen.chooseSet(4);
        QCOMPARE(rig.dialogs.shown.back().text, QString("Wrong Password"));
        QCOMPARE(rig.dialogs.shown.back().kind, Kind::Warning);
        QVERIFY(!screen.setUnlocked());
        QVERIFY(screen.setNameBox()->isHidden() && screen.setPasswordBox()->isHidden());
        QVERIFY(!screen.button("Save as Custom")->isEnabled());
        screen.chooseSet(4);  // cancelled: no way in either
        QVERIFY(!screen.setUnlocked());
        screen.chooseSet(4);
        QVERIFY(screen.setUnlocked());
        QCOMPARE(screen.setPasswordBox()->text(), QString("abc"));

        // Emptying the box removes the password: no more question.
        screen.setPasswordBox()->selectAll();
        QTest::keyClick(screen.setPasswordBox(), Qt::Key_Backspace);
        QVERIFY(!setOnDisk(rig, 4).hasPassword());
        const int asked = rig.dialogs.count(Kind::Input);
        screen.chooseSet(4);
        QCOMPARE(rig.dialogs.count(Kind::Input), asked);
        QVERIFY(screen.setUnlocked());
    }

    void listChoosesByClickAndByKeys() {
        test::Rig rig;
        {
            // Set 5 is written straight to disk with password "moat" before the screen reads the
            // file.
            TacticsSet guarded = defaultTacticsSet(5);
            guarded.setPassword("moat", 5);
            QVERIFY(WriteTacticsSet(rig.session.programDirectory, 5, guarded));
        }
        TacticsScreen screen(rig.ctx, LoadStandardTactics(Wedge), 10, 0, 0, false);
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QListWidget* list = screen.setList();
        auto clickRow = [list](int row) {
            const QRect r = list->visualItemRect(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        };
        // "MOAT" is accepted, so a password entered at the prompt is folded to small letters like
        // a typed one.
        rig.dialogs.inputAnswers = {QString("MOAT")};
        clickRow(4);
        QCOMPARE(screen.chosenSet(), 5);
        QVERIFY(screen.setUnlocked());
        QCOMPARE(rig.dialogs.count(Kind::Input), 1);
        clickRow(4);  // already open: not asked again
        QCOMPARE(rig.dialogs.count(Kind::Input), 1);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(screen.chosenSet(), 6);
        QCOMPARE(screen.setNameBox()->text(), QString("Tactics Set 6"));
        // Leaving set 5 locks it again: coming back asks once more, and with the queued answers
        // used up the set stays locked.
        QTest::keyClick(list, Qt::Key_Up);  // back to the guarded set: asked, refused
        QCOMPARE(rig.dialogs.count(Kind::Input), 2);
        QVERIFY(!screen.setUnlocked());
        QCOMPARE(rig.dialogs.lastText(), QString("Wrong Password"));
    }

    void damagedTacticsFileOpensAndOffersNoBadSlot() {
        test::Rig rig;
        const QString path =
            QString::fromStdString((rig.session.programDirectory / kTacticsFileName).string());
        // Fills the file with a repeating byte pattern, then cuts it to 5 × 330 + 100 bytes, so
        // set 6 is partial and the sets after it are missing.
        QByteArray bytes = QByteArray(kTacticsFileSize, ' ');
        for (int i = 0; i < bytes.size(); ++i) {
            bytes[i] = char((i * 37) & 0xFF);
        }
        bytes.truncate(5 * 330 + 100);  // short as well
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        TacticsScreen screen(rig.ctx, LoadStandardTactics(LinearFront), 50, 10, 10, false);
        QCOMPARE(screen.setList()->count(), 100);
        // Set 10 lies past the cut and still shows its default padded name.
        QCOMPARE(screen.setList()->item(9)->text(), QString("Tactics Set 10 "));
        rig.dialogs.inputAnswers = {QString("guess")};
        // Each of the first six sets is opened with a guessed password and every slot the screen
        // enables is loaded; the record must still pass validTacticsRecord after Quit.
        for (int n = 1; n <= 6; ++n) {
            screen.chooseSet(n);
            for (int j = 0; j < 6; ++j) {
                if (screen.customButton(j)->isEnabled()) {
                    screen.loadCustom(j);
                }
            }
        }
        screen.quit();
        QVERIFY(validTacticsRecord(screen.tactics()));
    }

    void readOnlyViewChangesNothing() {
        test::Rig rig;
        ArmyTactics tactics = LoadStandardTactics(Enticement);
        // The final true opens the screen read-only.
        TacticsScreen screen(rig.ctx, tactics, 100, 40, 90, true);
        for (const char* name :
             {"Linear Front", "Wedge", "Enticement", "Reset", "Save as Custom"}) {
            QVERIFY(!screen.button(name)->isEnabled());
        }
        QVERIFY(screen.button("Quit")->isEnabled() && screen.button("Help")->isEnabled());
        QVERIFY(!screen.setList()->isEnabled());
        QVERIFY(!screen.finalMeleeBox()->isEnabled());
        // Neither dragging nor choosing a set may change anything in the read-only view.
        drag(screen, 2, 8, centreOf(15, 15));
        screen.chooseSet(1);
        QVERIFY(!screen.setUnlocked());
        screen.quit();
        QVERIFY(screen.tactics() == tactics);
    }

    void helpOpensTheScreensPage() {
        test::Rig rig;
        TacticsScreen screen(rig.ctx, LoadStandardTactics(LinearFront), 10, 0, 0, false);
        QTest::mouseClick(screen.button("Help"), Qt::LeftButton);
        // Help asks the help service for the screen's own topic, exactly once.
        QCOMPARE(rig.help.topics, QStringList{"TacticsScreen"});
    }
};

KV_UI_TEST_MAIN(TacticsScreenTest)
#include "tactics_screen_test.moc"
