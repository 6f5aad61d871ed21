/*
 * Lets the player view and edit an army's tactics: a buffer of target cells, one per group, whose
 * last entry holds the melee and retreat options. buildTacticsGrid spreads the army's men over
 * groups 1–29 at the cells the Reset tactics give them. TacticsField paints that grid and hands
 * mouse presses, moves and releases to the screen, which changes the targets in grid_.
 * CollectTactics folds grid_ and the option boxes back into buffer_, and quit() calls it before
 * the dialog closes, while standard tactics and custom slots replace buffer_ wholesale through
 * showBuffer. Custom tactics live in numbered set files that are read, unlocked by password when
 * one is set, and written again after every name, password or slot change, with
 * SaveCustomTacticsWindow choosing and naming the slot.
 */
#include "ui/battles/tactics_screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "battles/battle_engine.h"
#include "battles/standard_tactics.h"
#include "ui/common/screen_look.h"
#include "ui/common/screen_scale.h"
#include "ui/common/status_line.h"
#include "ui/common/translation.h"

// This file uses no slots keyword; the tactics set's member of that name wins.
#undef slots

namespace kv::ui {

namespace {

// Field geometry in design units: each cell is kCell square, kMargin is the border around the
// grid, and a press must move kDragStart units from the selected cell's centre before it counts as
// a drag.
constexpr int kCell = 16;
constexpr int kMargin = 3;
constexpr int kDragStart = 8;
// Codes stored in TacticsCell::kind; drawMarker, the legend and CollectTactics recognise only
// these three.
constexpr int kKindSoldiers = 1;
constexpr int kKindKnights = 2;
constexpr int kKindArchers = 22;

const QColor kFieldGreen(0, 127, 0);
const QColor kLineGreen(0, 255, 0);
const QColor kSoldierGreen(0, 191, 0);
const QColor kYellow(255, 255, 0);
const QColor kSelectedBack(226, 206, 27);
const QColor kSelectedText(92, 72, 18);

// Indexed by option id minus one: optionFrame gives texts[i] the button id i + 1, which is the
// value kept in the options entry.
const char* const kMeleeTexts[] = {
    QT_TRANSLATE_NOOP("kv::ui::TacticsScreen", "Attack Soldiers first"),
    QT_TRANSLATE_NOOP("kv::ui::TacticsScreen", "Attack Knights first"),
    QT_TRANSLATE_NOOP("kv::ui::TacticsScreen", "Attack Archers first")};
const char* const kRetreatTexts[] = {
    QT_TRANSLATE_NOOP("kv::ui::TacticsScreen", "Always"),
    QT_TRANSLATE_NOOP("kv::ui::TacticsScreen", "When Enemy has at least double forces"),
    QT_TRANSLATE_NOOP("kv::ui::TacticsScreen", "When Enemy has at least double strenght")};
// The standard tactics are named by the rules.
[[maybe_unused]] constexpr const char* kRuleTexts[] = {
    QT_TRANSLATE_NOOP("RuleText", "Linear Front"), QT_TRANSLATE_NOOP("RuleText", "Wedge"),
    QT_TRANSLATE_NOOP("RuleText", "Enticement"), QT_TRANSLATE_NOOP("RuleText", "Reset")};
// Asked by askAboutPassword when the empty password box is first pressed.
const char* const kPasswordQuestion =
    QT_TRANSLATE_NOOP("kv::ui::TacticsScreen",
                      "You need to enter a password for a Tactics Set\n"
                      "only if other players use your computer to play\n"
                      "KORVANTH and you do not want that they look at your\n"
                      "tactics\n"
                      "\n"
                      "If you forget a Set password you will not be able\n"
                      "to access the tactics stored in that Set\n"
                      "\n"
                      "Do you still want to enter a password for the Set?");

// Division that rounds towards minus infinity, unlike C++ truncation: floorDiv(-1, 16) gives -((1
// + 15) / 16) = -1, where -1 / 16 gives 0. cellAt uses it so that points left of or below the grid
// fall outside column or row 1 before clamping.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Set names, slot names and passwords are held as Latin-1 bytes in the set structures; these
// helpers convert at that boundary.
QString fromLatin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

std::string toLatin1(const QString& s) {
    return s.toLatin1().toStdString();
}

// Drops only trailing blanks, the padding of fixed-width names; an empty or all-blank name gives
// an empty QString.
QString trimmedRight(const std::string& s) {
    const size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? QString() : fromLatin1(s.substr(0, end + 1));
}

// A set still under the name the game gave it is shown under that name in
// the player's language (the file keeps what it holds); empty for a name
// the player typed, or where the language words it alike.
QString givenSetName(const std::string& name, int n) {
    // Example: set 3 stored as "Tactics Set 3" followed by blanks trims to the untranslated
    // "Tactics Set 3". A translation that differs from it is returned; otherwise the empty result
    // makes callers show the stored name.
    const QString given = QString("Tactics Set %1").arg(n);
    const QString shown =
        QCoreApplication::translate("kv::ui::TacticsScreen", "Tactics Set %1").arg(n);
    return trimmedRight(name) == given && shown != given ? shown : QString();
}

// Checked options get the light background with dark text and the others the reverse, so the
// checked radio button of each group stands out.
void colourOption(QWidget* w, bool selected) {
    QPalette pal = w->palette();
    const QColor back = selected ? kSelectedBack : kSelectedText;
    const QColor text = selected ? kSelectedText : kSelectedBack;
    // Buttons fill with the Button role and write with ButtonText.
    for (auto [backRole, textRole] : {std::pair{QPalette::Window, QPalette::WindowText},
                                      std::pair{QPalette::Button, QPalette::ButtonText}}) {
        pal.setColor(backRole, back);
        pal.setColor(textRole, text);
    }
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Soldiers are a filled green dot, knights a yellow one and archers a yellow ring; any other kind
// draws nothing.
void drawMarker(QPainter& p, QPoint c, int kind) {
    p.setPen(Qt::NoPen);
    if (kind == kKindSoldiers) {
        p.setBrush(kSoldierGreen);
        p.drawEllipse(c, 5, 5);
    } else if (kind == kKindKnights) {
        p.setBrush(kYellow);
        p.drawEllipse(c, 5, 5);
    } else if (kind == kKindArchers) {
        p.setBrush(kYellow);
        p.drawEllipse(c, 5, 5);
        p.setBrush(kFieldGreen);
        p.drawEllipse(c, 3, 3);
    }
}

// A 14 by 14 legend sample: one marker centred on the field colour.
QPixmap markerPicture(int kind) {
    QPixmap pix(14, 14);
    pix.fill(kFieldGreen);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    drawMarker(p, QPoint(7, 7), kind);
    return pix;
}

// Cell numbers run from 1 to kFieldSize squared. Anything else, such as the 0 tacticsStartCell
// returns for an unknown group, counts as off the field, and paintEvent draws no line to it.
bool onField(int cell) {
    return cell >= 1 && cell <= kFieldSize * kFieldSize;
}

}  // namespace

const TacticsSlot& tacticsSlot(const TacticsSet& set, int j) {
    // j is clamped to the slot range, so an out-of-range index returns the first or last slot
    // instead of reading past the array.
    return set.tacticsSlots[size_t(std::clamp(j, 0, kTacticsSlotCount - 1))];
}

// ---- the grid ----------------------------------------------------------------

int tacticsStartCell(int group) {
    // "Reset" sends every group to its own starting cell.
    static const ArmyTactics reset = kv::LoadStandardTactics(ResetTactics);
    // The Reset tactics are loaded once and kept; entry g - 1 is group g's starting cell, and
    // groups outside 1–29 get 0.
    return group >= 1 && group <= 29 ? reset[size_t(group - 1)] : 0;
}

TacticsGrid buildTacticsGrid(const ArmyTactics& buffer, int soldiers, int knights, int archers) {
    TacticsGrid grid{};
    // Men still to place, in group order: soldiers go to groups 1–16, archers to 17–25 and knights
    // to 26–29; negative counts count as none.
    int left[3] = {std::max(soldiers, 0), std::max(archers, 0), std::max(knights, 0)};
    for (int g = 1; g <= 29; ++g) {
        const int which = g <= 16 ? 0 : g <= 25 ? 1 : 2;
        // Each group takes at most 10 men of its kind. Example: 35 soldiers fill groups 1–3 with
        // 10 each and group 4 with 5, and groups 5–16 stay empty and are skipped.
        const int men = std::min(left[which], 10);
        left[which] -= men;
        if (men <= 0) {
            continue;
        }
        const int start = tacticsStartCell(g);
        // grid is indexed [row - 1][column - 1]. A group always sits at its Reset start cell; the
        // buffer supplies only its target.
        TacticsCell& c = grid[size_t(cellRow(start) - 1)][size_t(cellColumn(start) - 1)];
        c.kind = which == 0 ? kKindSoldiers : which == 1 ? kKindArchers : kKindKnights;
        c.count = men;
        c.target = buffer[size_t(g - 1)];
        c.group = g;
    }
    return grid;
}

// ---- the picture -------------------------------------------------------------

class TacticsField : public QWidget {
  public:
    explicit TacticsField(TacticsScreen& screen) : QWidget(&screen), screen_(screen) {
        setFixedSize(TacticsScreen::kFieldUnits, TacticsScreen::kFieldUnits);
        setCursor(Qt::CrossCursor);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // paintInDesign sets the painter up to draw in design units and returns the area to fill;
        // every coordinate below is in those units.
        p.fillRect(ScreenScaler::paintInDesign(p, *this), kFieldGreen);
        // Row 1 is at the bottom, so grid lines are laid out upwards from this edge, matching
        // cellCentre and cellAt.
        constexpr int bottom = TacticsScreen::kFieldUnits - kMargin;
        if (screen_.drawGrid_->isChecked()) {
            p.setPen(Qt::white);
            for (int i = 0; i <= kFieldSize; ++i) {
                const int x = kMargin + kCell * i;
                const int y = bottom - kCell * i;
                p.drawLine(x, bottom, x, bottom - kCell * kFieldSize);
                p.drawLine(kMargin, y, kMargin + kCell * kFieldSize, y);
            }
        }
        p.setRenderHint(QPainter::Antialiasing);
        const TacticsGrid& grid = screen_.grid_;
        // Lines first, so that every marker stays visible on top.
        for (int r = 1; r <= kFieldSize; ++r) {
            for (int c = 1; c <= kFieldSize; ++c) {
                const TacticsCell& cell = grid[size_t(r - 1)][size_t(c - 1)];
                if (cell.count > 0 && onField(cell.target)) {
                    line(p, r, c, cell.target, kLineGreen);
                }
            }
        }
        // The selected group's line is drawn in red over its green one. While dragging it points
        // to the cell under the pointer; otherwise it points to the stored target.
        if (screen_.selectedGroup_ != 0) {
            const int from = screen_.selectedCell_;
            const int to =
                screen_.dragging_
                    ? screen_.dragCell_
                    : grid[size_t(cellRow(from) - 1)][size_t(cellColumn(from) - 1)].target;
            if (onField(to)) {
                line(p, cellRow(from), cellColumn(from), to, Qt::red);
            }
        }
        for (int r = 1; r <= kFieldSize; ++r) {
            for (int c = 1; c <= kFieldSize; ++c) {
                const TacticsCell& cell = grid[size_t(r - 1)][size_t(c - 1)];
                if (cell.count > 0) {
                    drawMarker(p, TacticsScreen::cellCentre(r, c), cell.kind);
                }
            }
        }
    }

    // Positions go through toDesign so that cellAt works in the same units as the painting at any
    // window scale; a right press drops the selection.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            screen_.pressField(ScreenScaler::toDesign(*this, e->position()));
        } else if (e->button() == Qt::RightButton) {
            screen_.cancelField();
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // Only moves with the left button held reach moveField, so hovering never starts a drag.
        if (e->buttons() & Qt::LeftButton) {
            screen_.moveField(ScreenScaler::toDesign(*this, e->position()));
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            screen_.releaseField(ScreenScaler::toDesign(*this, e->position()));
        }
    }

  private:
    // Draws a line from the group's cell centre to its target, with a small dot at the target end.
    static void line(QPainter& p, int row, int column, int target, const QColor& colour) {
        const QPoint a = TacticsScreen::cellCentre(row, column);
        const QPoint b = TacticsScreen::cellCentre(cellRow(target), cellColumn(target));
        p.setPen(QPen(colour, 1));
        p.drawLine(a, b);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(b, 3, 3);
    }

    TacticsScreen& screen_;
};

// ---- the screen --------------------------------------------------------------

int TacticsScreen::cellAt(QPoint p) {
    // Rows count upwards from the bottom edge. Example: x = 40 gives 1 + floorDiv(37, 16) = 3,
    // column 3. Points beyond the grid are clamped to the nearest edge cell, so every point yields
    // a cell.
    const int up = kFieldUnits - p.y();
    const int column = std::clamp(1 + floorDiv(p.x() - kMargin, kCell), 1, kFieldSize);
    const int row = std::clamp(1 + floorDiv(up - kMargin, kCell), 1, kFieldSize);
    return cellNumber(row, column);
}

QPoint TacticsScreen::cellCentre(int row, int column) {
    // Example: column 1 gives x = 3 + 0 + 8 = 11; y is mirrored from the bottom in the same way,
    // so row 1 lies lowest.
    return {kMargin + kCell * (column - 1) + kCell / 2,
            kFieldUnits - (kMargin + kCell * (row - 1) + kCell / 2)};
}

TacticsScreen::TacticsScreen(AppContext& ctx, const ArmyTactics& tactics, int soldiers, int knights,
                             int archers, bool readOnly, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ctx_(ctx),
      buffer_(tactics),
      soldiers_(soldiers),
      knights_(knights),
      archers_(archers),
      readOnly_(readOnly) {
    setObjectName("TacticsScreen");
    setWindowTitle(tr("Army's Tactics"));
    setFixedSize(kWidth, kHeight);
    ScreenLook::apply(*this, ctx, "TacticsScreen");

    auto* title = new QLabel(tr("Army's Tactics"), this);
    title->setFont(ScreenLook::titleFont(18));
    title->setGeometry(14, 6, 400, 36);

    QFont small = font();
    small.setPointSize(8);

    // Buttons are named by their English captions, which find them and
    // their tips in any language.
    auto addButton = [this](const QString& caption, const QString& text, QRect r) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(caption);
        b->setToolTip(buttonTip(caption));
        b->setGeometry(r);
        b->setAutoDefault(false);
        // buttons_ is what button() searches by name and what read-only mode disables; the slot
        // buttons are kept apart in custom_.
        buttons_.append(b);
        return b;
    };
    auto addLabel = [this](const QString& text, QRect r) {
        auto* l = new QLabel(text, this);
        l->setGeometry(r);
        return l;
    };

    // The picture and what stands under it.
    field_ = new TacticsField(*this);
    field_->move(20, 50);
    const int legendTop = 50 + kFieldUnits + 6;
    int x = 20;
    for (const auto& [kind, text] :
         {std::pair{kKindSoldiers, tr("Soldiers")}, std::pair{kKindArchers, tr("Archers")},
          std::pair{kKindKnights, tr("Knights")}}) {
        auto* marker = new QLabel(this);
        marker->setPixmap(markerPicture(kind));
        marker->setGeometry(x, legendTop + 2, 14, 14);
        addLabel(text, {x + 18, legendTop, 62, 18});
        x += 84;
    }
    drawGrid_ = new QCheckBox(tr("Draw Grid"), this);
    drawGrid_->setGeometry(20, legendTop + 26, 120, 22);
    // Grid lines are painted only while this box is checked, so toggling it repaints the field.
    connect(drawGrid_, &QCheckBox::toggled, field_, qOverload<>(&QWidget::update));
    addLabel(tr("Selected Unit:"), {20, legendTop + 54, 96, 20});
    selected_ = addLabel(QString(), {118, legendTop + 54, 150, 20});
    ScreenLook::markValueLabel(*selected_);

    connect(addButton("Help", tr("Help"), {20, 436, 110, 28}), &QPushButton::clicked, this,
            [this] { ScreenLook::pressF1(*this); });
    connect(addButton("Quit", tr("Quit"), {156, 436, 110, 28}), &QPushButton::clicked, this,
            [this] { quit(); });

    // Standard tactics.
    addLabel(tr("Standard Tactics"), {290, 46, 200, 20});
    int left = 290;
    // One button per standard tactic from LinearFront to ResetTactics; its object name is the
    // rule's English name and its caption the translated one.
    for (int n = LinearFront; n <= ResetTactics; ++n) {
        const std::string_view name = standardTacticsName(n);
        auto* b = addButton(QString::fromLatin1(name.data(), qsizetype(name.size())),
                            ruleText(name), {left, 66, 80, 24});
        connect(b, &QPushButton::clicked, this, [this, n] { LoadStandardTactics(n); });
        left += 83;
    }

    // Battle options.
    auto optionFrame = [&](const char* frameTitle, const char* const* texts, int top,
                           std::array<QRadioButton*, 3>& options, QButtonGroup*& group) {
        auto* frame = new QFrame(this);
        frame->setObjectName(frameTitle);
        frame->setFrameShape(QFrame::Box);
        frame->setGeometry(290, top, 330, 70);
        auto* caption = new QLabel(tr(frameTitle), frame);
        caption->setFont(small);
        caption->setGeometry(6, 1, 200, 14);
        group = new QButtonGroup(frame);
        for (int i = 0; i < 3; ++i) {
            auto* option = new QRadioButton(tr(texts[i]), frame);
            option->setFont(small);
            option->setGeometry(8, 15 + 18 * i, 314, 17);
            // Ids 1–3 are the values kept in the options entry, so showBuffer and CollectTactics
            // can use button(id) and checkedId directly.
            group->addButton(option, i + 1);
            options[size_t(i)] = option;
        }
        // Any click recolours both groups so that the newly checked option stands out.
        connect(group, &QButtonGroup::idClicked, this, [this] { showOptions(); });
        return frame;
    };
    melee_ = new QCheckBox(tr("Final Melee"), this);
    melee_->setGeometry(290, 98, 200, 22);
    meleeFrame_ =
        optionFrame(QT_TR_NOOP("Melee Options"), kMeleeTexts, 120, meleeOptions_, meleeGroup_);
    retreat_ = new QCheckBox(tr("Retreat"), this);
    retreat_->setGeometry(290, 194, 200, 22);
    retreatFrame_ = optionFrame(QT_TR_NOOP("Retreat Options"), kRetreatTexts, 216, retreatOptions_,
                                retreatGroup_);
    // An option frame shows only while its box is checked; a stored value of 0 means that option
    // is off.
    connect(melee_, &QCheckBox::toggled, meleeFrame_, &QWidget::setVisible);
    connect(retreat_, &QCheckBox::toggled, retreatFrame_, &QWidget::setVisible);

    // Custom tactics.
    auto* customFrame = new QFrame(this);
    customFrame->setFrameShape(QFrame::Box);
    customFrame->setGeometry(290, 292, 330, 178);
    // Sent behind the labels, list and boxes placed over it so they stay visible and clickable.
    customFrame->lower();
    addLabel(tr("Custom Tactics"), {296, 294, 120, 16})->setFont(small);
    addLabel(tr("Tactics Set List"), {296, 310, 130, 16})->setFont(small);
    setList_ = new QListWidget(this);
    setList_->setGeometry(296, 328, 130, 136);
    setList_->setFont(small);
    addLabel(tr("Tactics Set Name"), {434, 294, 180, 16})->setFont(small);
    setName_ = new QLineEdit(this);
    setName_->setGeometry(434, 310, 180, 22);
    setName_->setMaxLength(kTacticsNameWidth);
    addLabel(tr("Tactics Set Password"), {434, 334, 180, 16})->setFont(small);
    setPassword_ = new QLineEdit(this);
    setPassword_->setGeometry(434, 350, 180, 22);
    setPassword_->setMaxLength(kPasswordWidth);
    // Watched so that the first press into an empty password box can ask whether a password is
    // wanted (see eventFilter).
    setPassword_->installEventFilter(this);
    for (int j = 0; j < kTacticsSlotCount; ++j) {
        auto* b = new QPushButton(this);
        // Two columns of slot buttons: slot j goes to column j % 2 and row j / 2.
        b->setGeometry(434 + 92 * (j % 2), 376 + 23 * (j / 2), 88, 21);
        b->setAutoDefault(false);
        b->setFont(small);
        b->setObjectName(QString("Custom %1").arg(j + 1));
        connect(b, &QPushButton::clicked, this, [this, j] { loadCustom(j); });
        custom_[size_t(j)] = b;
    }
    // Inside the Custom Tactics frame, clear of its bottom edge.
    connect(addButton("Save as Custom", tr("Save as Custom"), {434, 445, 180, 21}),
            &QPushButton::clicked, this, [this] { saveAsCustom(); });
    connect(setName_, &QLineEdit::textEdited, this, &TacticsScreen::nameEdited);
    connect(setPassword_, &QLineEdit::textEdited, this, &TacticsScreen::passwordEdited);
    // A click chooses a set, and so does moving through the list with the
    // keys; a press only moves the current row, the click that follows
    // chooses. Clicking the set that is already open changes nothing (a
    // double click asks for its password once).
    connect(setList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // List rows are 0-based and set numbers 1-based.
        const int n = setList_->row(item) + 1;
        if (n != setNumber_ || !unlocked_) {
            chooseSet(n);
        }
    });
    connect(setList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // filling_ stops the list's own filling from opening sets; with no mouse button down and
        // the focus in the list, only key moves pass this test.
        if (!filling_ && row >= 0 && QApplication::mouseButtons() == Qt::NoButton &&
            setList_->hasFocus()) {
            chooseSet(row + 1);
        }
    });

    filling_ = true;
    for (int n = 1; n <= kTacticsSetCount; ++n) {
        // Each set file is read only to put its name in the list; every set starts locked.
        const std::string name = ReadTacticsSet(ctx.session.programDirectory, n).name;
        const QString given = givenSetName(name, n);
        setList_->addItem(given.isEmpty() ? fromLatin1(name) : given);
    }
    filling_ = false;
    lockSet();

    // Read-only mode leaves only Help and Quit working; the slot buttons stay disabled through
    // lockSet and showUnlockedSet.
    if (readOnly_) {
        for (QPushButton* b : buttons_) {
            if (b->objectName() != "Help" && b->objectName() != "Quit") {
                b->setEnabled(false);
            }
        }
        for (QWidget* w : {static_cast<QWidget*>(setList_), static_cast<QWidget*>(setName_),
                           static_cast<QWidget*>(setPassword_), static_cast<QWidget*>(melee_),
                           static_cast<QWidget*>(retreat_), static_cast<QWidget*>(meleeFrame_),
                           static_cast<QWidget*>(retreatFrame_)}) {
            w->setEnabled(false);
        }
    }
    // Shows the tactics passed in, with their options.
    showBuffer();
    applyButtonTips(*this);
}

QWidget* TacticsScreen::field() const {
    return field_;
}

QPushButton* TacticsScreen::button(const QString& text) const {
    for (QPushButton* b : buttons_) {
        // Matches the English object name or the shown caption. Slot buttons match only by their
        // "Custom n" object names, and an unknown name gives nullptr.
        if (b->objectName() == text || b->text() == text) {
            return b;
        }
    }
    for (QPushButton* b : custom_) {
        if (b->objectName() == text) {
            return b;
        }
    }
    return nullptr;
}

void TacticsScreen::showBuffer() {
    rebuild();
    // The last entry packs both options: the low four bits hold melee and the high four bits
    // retreat. Example: 0x21 gives melee 1 (Attack Soldiers first) and retreat 2.
    const int option = buffer_[kTacticsPerArmy - 1];
    const int melee = option & 0x0F;
    const int retreat = option >> 4;
    // A value beyond the three options (a damaged record) shows the first.
    meleeGroup_->button(melee >= 1 && melee <= 3 ? melee : 1)->setChecked(true);
    retreatGroup_->button(retreat >= 1 && retreat <= 3 ? retreat : 1)->setChecked(true);
    // A value of 0 turns the option off: its box is unchecked and its frame hidden, but one radio
    // button stays checked for when it is turned on again.
    melee_->setChecked(melee != 0);
    retreat_->setChecked(retreat != 0);
    meleeFrame_->setVisible(melee != 0);
    retreatFrame_->setVisible(retreat != 0);
    showOptions();
}

void TacticsScreen::rebuild() {
    // Rebuilding from buffer_ drops any selection, pending click or drag, since they refer to
    // cells of the old grid.
    grid_ = buildTacticsGrid(buffer_, soldiers_, knights_, archers_);
    selectedGroup_ = 0;
    dragging_ = false;
    waitingForCell_ = false;
    selected_->clear();
    field_->update();
}

void TacticsScreen::showOptions() {
    for (QButtonGroup* group : {meleeGroup_, retreatGroup_}) {
        for (QAbstractButton* b : group->buttons()) {
            colourOption(b, b->isChecked());
        }
    }
}

void TacticsScreen::LoadStandardTactics(int n) {
    if (readOnly_) {
        return;
    }
    // Replaces every target and both options at once; edits not yet collected are lost.
    buffer_ = kv::LoadStandardTactics(n);
    showBuffer();
}

void TacticsScreen::CollectTactics() {
    for (const auto& row : grid_) {
        for (const TacticsCell& c : row) {
            // Only cells holding men of a known kind write back; groups without men keep whatever
            // target buffer_ already had.
            const bool men =
                c.kind == kKindSoldiers || c.kind == kKindKnights || c.kind == kKindArchers;
            if (men && c.count > 0 && c.group >= 1 && c.group <= 29) {
                buffer_[size_t(c.group - 1)] = static_cast<uint8_t>(c.target);
            }
        }
    }
    // checkedId is -1 when nothing is checked, so a checked box stores at least option 1. Example:
    // retreat 2 and melee 3 store 2 * 16 + 3 = 35.
    const int melee = melee_->isChecked() ? std::max(meleeGroup_->checkedId(), 1) : 0;
    const int retreat = retreat_->isChecked() ? std::max(retreatGroup_->checkedId(), 1) : 0;
    buffer_[kTacticsPerArmy - 1] = static_cast<uint8_t>(retreat * 16 + melee);
}

// Handles a left press. A pending click-then-click choice is finished first; otherwise the group
// in the pressed cell is selected, or the selection is cleared on an empty cell. releaseField then
// decides between a drag, a pending target choice and deselection.
void TacticsScreen::pressField(QPoint p) {
    const int cell = cellAt(p);
    const TacticsCell& c = grid_[size_t(cellRow(cell) - 1)][size_t(cellColumn(cell) - 1)];
    dragging_ = false;
    pressedWaitingGroup_ = false;
    if (waitingForCell_) {
        waitingForCell_ = false;
        if (cell != selectedCell_ && !readOnly_) {
            // The second click of "click a group, then its cell": any cell,
            // one holding another group included, is a target.
            grid_[size_t(cellRow(selectedCell_) - 1)][size_t(cellColumn(selectedCell_) - 1)]
                .target = cell;
            selectedGroup_ = 0;
            field_->update();
            return;
        }
        // Pressing the waiting group's own cell tells releaseField not to wait again, so this
        // second click ends the selection.
        pressedWaitingGroup_ = cell == selectedCell_;
    }
    if (c.count > 0) {
        selectedGroup_ = c.group;
        selectedCell_ = cell;
        const QString kind = c.kind == kKindSoldiers  ? tr("%1 Soldiers")
                             : c.kind == kKindKnights ? tr("%1 Knights")
                                                      : tr("%1 Archers");
        selected_->setText(kind.arg(c.count));
    } else {
        selectedGroup_ = 0;
        selected_->clear();
    }
    field_->update();
}

// A drag starts only once the pointer is kDragStart units from the selected cell's centre, so
// small jitter during a click stays a click; after that, dragCell_ follows the pointer. Nothing is
// dragged in read-only mode.
void TacticsScreen::moveField(QPoint p) {
    if (selectedGroup_ == 0 || readOnly_) {
        return;
    }
    const QPoint from = cellCentre(cellRow(selectedCell_), cellColumn(selectedCell_));
    if (!dragging_ && std::hypot(p.x() - from.x(), p.y() - from.y()) < kDragStart) {
        return;
    }
    dragging_ = true;
    dragCell_ = cellAt(p);
    field_->update();
}

// A drag sets the target to the release cell. A click without a drag leaves the group waiting for
// the cell clicked next; anything else ends the selection.
void TacticsScreen::releaseField(QPoint p) {
    if (selectedGroup_ != 0 && dragging_ && !readOnly_) {
        grid_[size_t(cellRow(selectedCell_) - 1)][size_t(cellColumn(selectedCell_) - 1)].target =
            cellAt(p);
    } else if (selectedGroup_ != 0 && !dragging_ && !pressedWaitingGroup_) {
        // A click without a drag keeps the group for a click on its cell.
        waitingForCell_ = true;
        field_->update();
        return;
    }
    selectedGroup_ = 0;
    dragging_ = false;
    pressedWaitingGroup_ = false;
    field_->update();
}

// Right press: drops the selection and any pending click or drag without changing a target.
void TacticsScreen::cancelField() {
    selectedGroup_ = 0;
    dragging_ = false;
    waitingForCell_ = false;
    pressedWaitingGroup_ = false;
    field_->update();
}

// ---- custom tactics ----------------------------------------------------------

void TacticsScreen::lockSet() {
    // Hides the name and password boxes and blanks and disables the slot buttons, so nothing of
    // the set shows until chooseSet unlocks it. The Save as Custom button must already exist.
    unlocked_ = false;
    setName_->hide();
    setPassword_->hide();
    for (size_t j = 0; j < custom_.size(); ++j) {
        custom_[j]->setText(QString());
        custom_[j]->setEnabled(false);
        // Blank while the set is locked: a screen reader still says which.
        custom_[j]->setAccessibleName(tr("Custom tactics %1").arg(j + 1));
    }
    button("Save as Custom")->setEnabled(false);
}

// Fills the name box and slot buttons from set_, holding filling_ while the name is set so that
// nameEdited ignores it. Empty slots show "(empty)" and stay disabled.
void TacticsScreen::showUnlockedSet() {
    filling_ = true;
    const QString given = givenSetName(set_.name, setNumber_);
    setName_->setText(given.isEmpty() ? trimmedRight(set_.name) : given);
    filling_ = false;
    setName_->show();
    setPassword_->show();
    for (int j = 0; j < kTacticsSlotCount; ++j) {
        const TacticsSlot& slot = set_.tacticsSlots[size_t(j)];
        custom_[size_t(j)]->setText(slot.used == 1 ? trimmedRight(slot.name) : tr("(empty)"));
        // With a visible caption the text itself is read out, so the locked-state name is removed.
        custom_[size_t(j)]->setAccessibleName(QString());
        custom_[size_t(j)]->setEnabled(slot.used == 1 && !readOnly_);
    }
    button("Save as Custom")->setEnabled(!readOnly_);
}

// Opens set n: reads its file and asks for the password when the set has one; a wrong answer
// brings a warning and leaves the set locked. A matching password is shown in its normalised form.
void TacticsScreen::chooseSet(int n) {
    if (n < 1 || n > kTacticsSetCount || readOnly_) {
        return;
    }
    setNumber_ = n;
    set_ = ReadTacticsSet(ctx_.session.programDirectory, n);
    QString password;
    if (set_.hasPassword()) {
        const std::optional<QString> answer = ctx_.dialogs.inputBox(tr("Insert Password"));
        // A cancelled input box is checked as an empty password.
        const QString typed = answer.value_or(QString());
        if (!set_.passwordMatches(toLatin1(typed), n)) {
            ctx_.dialogs.warning(tr("Wrong Password"));
            lockSet();
            return;
        }
        password = fromLatin1(normalizePassword(toLatin1(typed)));
    }
    unlocked_ = true;
    filling_ = true;
    setPassword_->setText(password);
    filling_ = false;
    showUnlockedSet();
}

void TacticsScreen::writeSet() {
    // Writes all of set_ to set setNumber_'s file; a failure is reported, and set_ keeps the
    // change.
    const FileResult written = WriteTacticsSet(ctx_.session.programDirectory, setNumber_, set_);
    if (!written) {
        ctx_.dialogs.warning(tr("The tactics set could not be saved:\n%1")
                                 .arg(QString::fromStdString(written.reason)));
    }
}

// Each edit renames the set, updates its list row and writes the file at once; edits made by the
// code itself, before a set is unlocked or in read-only mode are ignored.
void TacticsScreen::nameEdited(const QString& text) {
    if (filling_ || !unlocked_ || readOnly_) {
        return;
    }
    set_.name = toLatin1(text.left(kTacticsNameWidth));
    if (QListWidgetItem* item = setList_->item(setNumber_ - 1)) {
        item->setText(text);
    }
    writeSet();
}

// Keeps the password free of blanks and in lower case as it is typed, and writes the set after
// each edit.
void TacticsScreen::passwordEdited(const QString& text) {
    if (filling_ || !unlocked_ || readOnly_) {
        return;
    }
    const int cursor = setPassword_->cursorPosition();
    // The caret moves back one place for each blank removed before it. Example: "ab c" with the
    // caret at 4 becomes "abc" with the caret at 3; "aB" only changes case, so the caret stays
    // where it was.
    int caret = cursor;
    QString clean;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            caret -= i < cursor ? 1 : 0;
        } else {
            clean += text[i].toLower();
        }
    }
    if (clean != text) {
        // filling_ guards the correction so that it is not handled as a new edit.
        filling_ = true;
        setPassword_->setText(clean);
        setPassword_->setCursorPosition(std::clamp(caret, 0, int(clean.size())));
        filling_ = false;
    }
    set_.setPassword(toLatin1(clean), setNumber_);
    writeSet();
}

void TacticsScreen::askAboutPassword() {
    // Answering no puts the focus in the name box; yes puts it in the password box.
    if (!ctx_.dialogs.question(tr(kPasswordQuestion))) {
        setName_->setFocus();
    } else {
        setPassword_->setFocus();
    }
}

// A press on the empty, enabled password box first asks whether a password is wanted.
bool TacticsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == setPassword_ && event->type() == QEvent::MouseButtonPress &&
        setPassword_->text().isEmpty() && setPassword_->isEnabled()) {
        askAboutPassword();
        // "No" keeps the focus in the name box: the press must not move it back.
        return !setPassword_->hasFocus();
    }
    return QDialog::eventFilter(watched, event);
}

// Copies a used slot's tactics into the buffer and shows them; a locked set, read-only mode, a bad
// index or an unused slot changes nothing.
void TacticsScreen::loadCustom(int slot) {
    if (!unlocked_ || readOnly_ || slot < 0 || slot >= kTacticsSlotCount ||
        set_.tacticsSlots[size_t(slot)].used != 1) {
        return;
    }
    buffer_ = set_.tacticsSlots[size_t(slot)].tactics;
    showBuffer();
}

// Runs the save window through runModal when one is set, otherwise through exec. Only when both a
// slot and a name come back are the current grid and options collected into that slot and written.
void TacticsScreen::saveAsCustom() {
    if (!unlocked_ || readOnly_) {
        return;
    }
    SaveCustomTacticsWindow window(ctx_, set_, this);
    ScreenLook::place(window);
    if (runModal) {
        runModal(window);
    } else {
        window.exec();
    }
    if (window.savedName() && window.selectedSlot() >= 0) {
        CollectTactics();
        TacticsSlot& slot = set_.tacticsSlots[size_t(window.selectedSlot())];
        slot.used = 1;
        slot.name = toLatin1(window.savedName()->left(kTacticsNameWidth));
        slot.tactics = buffer_;
        writeSet();
    }
    // The set is read back from its file whether or not anything was saved, so the slot buttons
    // show what the file holds, even after a failed write.
    set_ = ReadTacticsSet(ctx_.session.programDirectory, setNumber_);
    showUnlockedSet();
}

// Closing the window goes through quit so that the tactics are collected; the close is refused
// only if the dialog is still shown afterwards.
void TacticsScreen::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        quit();
    }
    if (isVisible()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Collects the edits into buffer_ before accepting, so the caller's tactics() sees them.
void TacticsScreen::quit() {
    CollectTactics();
    accept();
}

// ---- Save Custom Tactics -----------------------------------------------------

SaveCustomTacticsWindow::SaveCustomTacticsWindow(AppContext& ctx, const TacticsSet& set,
                                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("SaveCustomTacticsWindow");
    setWindowTitle(tr("Save Custom Tactics"));
    // A first size; the height is set again below once the prompt's line count is known.
    setFixedSize(360, 300);
    ScreenLook::apply(*this, ctx, "TacticsScreen");

    auto* title = new QLabel(tr("Save Custom Tactics"), this);
    title->setFont(ScreenLook::titleFont(14));
    title->setGeometry(14, 6, 330, std::max(28, title->sizeHint().height()));
    // The prompt takes as many lines as the font in use needs; the slots
    // and the buttons follow it and the window ends below them.
    auto* prompt = new QLabel(tr(kPrompt), this);
    prompt->setWordWrap(true);
    const int promptTop = title->geometry().bottom() + 3;
    // At least 40 units high, or more if the prompt wrapped at 332 units needs it.
    prompt->setGeometry(14, promptTop, 332, std::max(40, prompt->heightForWidth(332)));
    const int boxesTop = prompt->geometry().bottom() + 7;
    for (int j = 0; j < kTacticsSlotCount; ++j) {
        auto* box = new QLineEdit(this);
        box->setGeometry(90, boxesTop + 28 * j, 180, 24);
        box->setMaxLength(kTacticsNameWidth);
        // Boxes stay read-only until a press chooses one in selectSlot.
        box->setReadOnly(true);
        const TacticsSlot& slot = set.tacticsSlots[size_t(j)];
        // An unused slot shows "(empty)" only as a hint, so that what the
        // player types is the whole name.
        if (slot.used == 1) {
            box->setText(fromLatin1(slot.name));
        } else {
            box->setPlaceholderText(tr("(empty)"));
        }
        // Presses on the boxes reach eventFilter, which chooses the slot.
        box->installEventFilter(this);
        boxes_[size_t(j)] = box;
    }
    const int buttonsTop = boxesTop + 28 * kTacticsSlotCount + 6;
    save_ = new QPushButton(tr("SAVE"), this);
    save_->setGeometry(60, buttonsTop, 110, 28);
    // SAVE stays disabled until a slot is chosen.
    save_->setEnabled(false);
    save_->setAutoDefault(false);
    abort_ = new QPushButton(tr("ABORT"), this);
    abort_->setGeometry(190, buttonsTop, 110, 28);
    // The window is at least 300 units high and ends 16 units below the buttons.
    setFixedSize(360, std::max(300, buttonsTop + 28 + 16));
    abort_->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, [this] {
        // The chosen box's text, which may be empty, becomes the saved name; ABORT rejects without
        // setting it.
        if (selected_ >= 0) {
            saved_ = boxes_[size_t(selected_)]->text();
            accept();
        }
    });
    connect(abort_, &QPushButton::clicked, this, [this] { done(Rejected); });
}

// Makes only the chosen box editable and colours it light with dark text, the others the reverse.
// Its name loses its trailing blanks, the focus moves to it, and SAVE is enabled.
void SaveCustomTacticsWindow::selectSlot(int slot) {
    if (slot < 0 || slot >= kTacticsSlotCount) {
        return;
    }
    selected_ = slot;
    for (int j = 0; j < kTacticsSlotCount; ++j) {
        QLineEdit* box = boxes_[size_t(j)];
        const bool chosen = j == slot;
        box->setReadOnly(!chosen);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, chosen ? QColor(226, 206, 27) : QColor(143, 112, 29));
        pal.setColor(QPalette::Text, chosen ? QColor(143, 112, 29) : QColor(226, 206, 27));
        box->setPalette(pal);
    }
    QLineEdit* box = boxes_[size_t(slot)];
    QString text = box->text();
    while (text.endsWith(' ')) {
        text.chop(1);
    }
    box->setText(text);
    box->setFocus();
    save_->setEnabled(true);
}

bool SaveCustomTacticsWindow::eventFilter(QObject* watched, QEvent* event) {
    // A press on a box other than the chosen one selects it; the press is then passed on so the
    // box still receives it.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int j = 0; j < kTacticsSlotCount; ++j) {
            if (watched == boxes_[size_t(j)] && selected_ != j) {
                selectSlot(j);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Runs the screen modally over the given tactics and, unless it is read-only, copies the collected
// tactics back into them.
void openTacticsScreen(AppContext& ctx, QWidget* parent, ArmyTactics& tactics, int soldiers,
                       int knights, int archers, bool readOnly) {
    TacticsScreen screen(ctx, tactics, soldiers, knights, archers, readOnly, parent);
    ScreenLook::place(screen);
    screen.exec();
    if (!readOnly) {
        tactics = screen.tactics();
    }
}

}  // namespace kv::ui
