/*
 * Adds keyboard and screen reader support to plain Qt widgets. makePressable hangs a PressHandler
 * child on a widget; the handler turns Return, Enter and Space into a press and underlines the
 * widget while it has focus. An accessibility factory, installed once by every entry point, gives
 * such widgets a PressableAccessible with a press action and a checked state. It gives widgets
 * marked by makeLive or announce a LiveAccessible whose role comes from a property. nameControls
 * names unnamed interactive controls from the nearest caption label, the tooltip or, for scroll
 * bars, what they scroll. keepNamed reruns nameControls each time the window is shown.
 */
#include "ui/common/accessibility.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QWidget>

namespace kv::ui::a11y {

namespace {

// An object name and two dynamic property names; the factory and nameControls find their widgets
// by these.
constexpr const char* kPressName = "kvPressable";
constexpr const char* kAutoName = "kvAutoName";
constexpr const char* kLiveRole = "kvLiveRole";

// Lives on the pressable widget: its keys, its focus look and what pressing
// it does.
class PressHandler : public QObject {
  public:
    PressHandler(QWidget& widget, QAccessible::Role role, std::function<void()> press,
                 std::function<bool()> checked)
        : QObject(&widget),
          role_(role),
          press_(std::move(press)),
          checked_(std::move(checked)),
          widget_(widget) {
        // The object name is how handlerOf finds this handler among the widget's children.
        setObjectName(kPressName);
        widget.installEventFilter(this);
    }
    QAccessible::Role role() const { return role_; }
    void press() {
        // A disabled widget ignores presses, whether they come from keys, from press() or from an
        // accessibility action.
        if (widget_.isEnabled() && press_) {
            press_();
        }
    }
    bool checkable() const { return bool(checked_); }
    bool checked() const { return checked_ && checked_(); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                // Any other modifier (Shift, Ctrl, Alt) lets the key through unhandled. Keypad
                // Enter carries KeypadModifier, which is masked off, so it still presses.
                if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                     key->key() == Qt::Key_Space) &&
                    (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                    press();
                    // The key is consumed, so the widget itself never sees the press key.
                    return true;
                }
                break;
            }
            // A label shows no focus frame of its own: the focused one is
            // underlined, so a sighted keyboard player sees where Tab is.
            case QEvent::FocusIn:
            case QEvent::FocusOut: {
                QFont f = widget_.font();
                f.setUnderline(event->type() == QEvent::FocusIn);
                widget_.setFont(f);
                break;
            }
            default:
                break;
        }
        // Focus events are also passed on, so the widget keeps its own focus handling.
        return false;
    }

  private:
    QAccessible::Role role_;
    std::function<void()> press_;
    std::function<bool()> checked_;
    QWidget& widget_;
};

PressHandler* handlerOf(QObject* object) {
    // Direct children only: a handler on a parent widget does not make its children pressable.
    return object->findChild<PressHandler*>(kPressName, Qt::FindDirectChildrenOnly);
}

// Rich text is flattened, every '&' is dropped, whitespace is collapsed and trailing colons are
// cut. "<b>&Name:</b>" gives "Name".
QString plainText(QString text) {
    if (Qt::mightBeRichText(text)) {
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    text.remove('&');
    text = text.simplified();
    while (text.endsWith(':')) {
        text.chop(1);
    }
    return text.trimmed();
}

// The widget's own words: its text when it is a label, else the text of a
// label inside it.
QString ownText(const QWidget& w) {
    // Otherwise the first non-empty label among the widget's direct children, in child order.
    if (const auto* label = qobject_cast<const QLabel*>(&w); label && !label->text().isEmpty()) {
        return plainText(label->text());
    }
    for (const QLabel* label : w.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty()) {
            return plainText(label->text());
        }
    }
    return {};
}

class PressableAccessible : public QAccessibleWidget {
  public:
    PressableAccessible(QWidget* w, PressHandler* handler)
        : QAccessibleWidget(w, handler->role()), handler_(handler) {}

    QString text(QAccessible::Text t) const override {
        // The name is the explicit accessible name, then the widget's own label text, then its
        // tooltip.
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            if (!name.isEmpty()) {
                return name;
            }
            const QString own = ownText(*widget());
            return own.isEmpty() ? plainText(widget()->toolTip()) : own;
        }
        if (t == QAccessible::Accelerator) {
            return widget()->property(kShortcutProperty).toString();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // handler_ is a QPointer, so a deleted handler leaves the default state rather than being
        // used.
        if (handler_ && handler_->checkable()) {
            s.checkable = true;
            s.checked = handler_->checked();
        }
        return s;
    }
    QStringList actionNames() const override {
        // The press action is listed first.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        const QString keys = widget()->property(kShortcutProperty).toString();
        if (action == pressAction() && !keys.isEmpty()) {
            return {keys};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && handler_) {
            handler_->press();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    QPointer<PressHandler> handler_;
};

// A line that speaks: its text is its name, and its role says how urgent.
class LiveAccessible : public QAccessibleWidget {
  public:
    explicit LiveAccessible(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Role(w->property(kLiveRole).toInt())) {}
    QAccessible::Role role() const override {
        return QAccessible::Role(widget()->property(kLiveRole).toInt());
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return ownText(*widget());
        }
        return QAccessibleWidget::text(t);
    }
};

// Returns null for any widget without a handler or a live role, so Qt's own interface is used for
// it.
QAccessibleInterface* kvFactory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (w == nullptr) {
        return nullptr;
    }
    if (PressHandler* handler = handlerOf(w)) {
        return new PressableAccessible(w, handler);
    }
    if (w->property(kLiveRole).isValid()) {
        return new LiveAccessible(w);
    }
    return nullptr;
}

void installFactory() {
    // The static local runs the lambda once, so the factory is installed a single time however
    // often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(&kvFactory);
        return true;
    }();
    (void)installed;
}

// Where a widget lies in its window's coordinates.
QRect placeIn(const QWidget& w, const QWidget& window) {
    return QRect(w.mapTo(&window, QPoint(0, 0)), w.size());
}

// The caption a sighted player reads as the control's: the nearest label on
// its left on the same line, else the nearest one just above it.
QString captionBeside(const QWidget& control, const QWidget& window) {
    // A label on the left wins over one above. The left search accepts gaps under 260 pixels and
    // the above search gaps under 30. With several candidates the smallest gap wins.
    const QRect c = placeIn(control, window);
    QString left;
    QString above;
    int bestLeft = 260;
    int bestAbove = 30;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Skips hidden and empty labels, the control itself, labels inside it and labels of
        // another window.
        if (label->isHidden() || label->text().isEmpty() || label == &control ||
            control.isAncestorOf(label) || label->window() != control.window()) {
            continue;
        }
        const QRect l = placeIn(*label, window);
        // Same line means the centres differ by at most max(8, half the control's height). A
        // 20-pixel control centred at y 109 accepts a label centred at y 104.
        const int rowSlack = std::max(8, c.height() / 2);
        // The label may overlap the control's left edge by up to 6 pixels.
        if (l.right() <= c.left() + 6 && std::abs(l.center().y() - c.center().y()) <= rowSlack) {
            const int gap = c.left() - l.right();
            if (gap < bestLeft) {
                bestLeft = gap;
                left = label->text();
            }
        } else if (l.bottom() <= c.top() + 4 && l.right() > c.left() && l.left() < c.right()) {
            const int gap = c.top() - l.bottom();
            if (gap < bestAbove) {
                bestAbove = gap;
                above = label->text();
            }
        }
    }
    return plainText(left.isEmpty() ? above : left);
}

// A scroll bar's name from what it scrolls.
QString scrollName(const QString& what, const QScrollBar& bar) {
    // A vertical bar gives "X scroll" and a horizontal one "X side scroll".
    return bar.orientation() == Qt::Vertical
               ? QCoreApplication::translate("Accessibility", "%1 scroll").arg(what)
               : QCoreApplication::translate("Accessibility", "%1 side scroll").arg(what);
}

QString derivedName(QWidget& w, QWidget& window) {
    if (auto* bar = qobject_cast<QScrollBar*>(&w)) {
        // A scroll area's bars sit in a container inside the area.
        for (QWidget* p = bar->parentWidget(); p != nullptr && p != &window;
             p = p->parentWidget()) {
            // The bar is named after the nearest scroll area among its ancestors below the window.
            // If that area has neither a name nor a caption, the search stops and the bar is named
            // like any other control.
            if (auto* area = qobject_cast<QAbstractScrollArea*>(p)) {
                QString what;
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(area)) {
                    what = i->text(QAccessible::Name);
                }
                if (what.isEmpty()) {
                    what = captionBeside(*area, window);
                }
                if (!what.isEmpty()) {
                    return scrollName(what, *bar);
                }
                break;
            }
        }
    }
    // The general order: the caption beside the control, then its tooltip.
    QString name = captionBeside(w, window);
    if (name.isEmpty()) {
        name = plainText(w.toolTip());
    }
    if (auto* bar = qobject_cast<QScrollBar*>(&w); bar != nullptr && name.isEmpty()) {
        // A bar of its own beside a picture scrolls what its screen is about.
        for (QWidget* p = bar->parentWidget(); p != nullptr; p = p->parentWidget()) {
            if (!p->windowTitle().isEmpty()) {
                name = plainText(p->windowTitle());
                break;
            }
        }
        if (!name.isEmpty()) {
            name = scrollName(name, *bar);
        }
    }
    return name;
}

class FocusWatch : public QObject {
  public:
    FocusWatch(QWidget& widget, std::function<void(bool)> changed)
        : QObject(&widget), changed_(std::move(changed)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            changed_(event->type() == QEvent::FocusIn);
        }
        return false;
    }

  private:
    std::function<void(bool)> changed_;
};

class NamingFilter : public QObject {
  public:
    explicit NamingFilter(QWidget& window) : QObject(&window), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Naming runs again on every show of the window, so controls added or relabelled since the
        // last show are covered.
        if (watched == &window_ && event->type() == QEvent::Show) {
            nameControls(window_);
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

// Only controls in these roles are given derived names by nameControls.
bool isInteractiveRole(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::ScrollBar:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::Tree:
        case QAccessible::Link:
        case QAccessible::PageTab:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::Dial:
            return true;
        default:
            return false;
    }
}

void makePressable(QWidget& widget, QAccessible::Role role, std::function<void()> press,
                   std::function<bool()> checked) {
    installFactory();
    // A second call leaves the first handler, with its press and checked functions, in place.
    if (handlerOf(&widget) != nullptr) {
        return;
    }
    new PressHandler(widget, role, std::move(press), std::move(checked));
    // Only a widget that takes no focus is given StrongFocus; any other focus policy is kept.
    if (widget.focusPolicy() == Qt::NoFocus) {
        widget.setFocusPolicy(Qt::StrongFocus);
    }
}

void onFocusChange(QWidget& widget, std::function<void(bool)> changed) {
    // The watcher is a child of the widget and goes with it. Each call adds one more watcher.
    new FocusWatch(widget, std::move(changed));
}

bool press(QWidget& widget) {
    PressHandler* handler = handlerOf(&widget);
    // Returns false for a widget that makePressable never handled; a disabled pressable widget
    // still returns true.
    if (handler == nullptr) {
        return false;
    }
    handler->press();
    return true;
}

void nameControls(QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Names this code set are marked kAutoName and are derived again on each pass; names set
        // elsewhere are left alone.
        const bool autoNamed = w->property(kAutoName).toBool();
        if (!w->accessibleName().isEmpty() && !autoNamed) {
            continue;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (iface == nullptr || !isInteractiveRole(iface->role())) {
            continue;
        }
        // A control whose interface already has a name, such as a button's own text, is left
        // alone.
        if (!autoNamed && !iface->text(QAccessible::Name).trimmed().isEmpty()) {
            continue;
        }
        const QString name = derivedName(*w, window);
        // An empty derived name keeps whatever name the control had before.
        if (!name.isEmpty() && name != w->accessibleName()) {
            w->setAccessibleName(name);
            w->setProperty(kAutoName, true);
        }
    }
}

void keepNamed(QWidget& window) {
    installFactory();
    // The filter is owned by the window. Each call adds another filter, so naming then runs once
    // per call on each show.
    window.installEventFilter(new NamingFilter(window));
}

void makeLive(QWidget& line) {
    installFactory();
    // An existing role, such as the alert role set by announce, is kept.
    if (!line.property(kLiveRole).isValid()) {
        line.setProperty(kLiveRole, int(QAccessible::StatusBar));
    }
}

void announce(QWidget& source, bool urgent) {
    installFactory();
    const int role = urgent ? QAccessible::AlertMessage : QAccessible::StatusBar;
    if (source.property(kLiveRole).toInt() != role) {
        source.setProperty(kLiveRole, role);
    }
    // With no accessibility client active, only the role property is updated and no events are
    // sent.
    if (!QAccessible::isActive()) {
        return;
    }
    // A name change alone is read only for the focused control; a line that
    // shows itself anew is read wherever the focus is, and an alert rings
    // where the platform has a sound for it.
    QAccessibleEvent named(&source, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(&source, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    if (urgent) {
        QAccessibleEvent alert(&source, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

}  // namespace kv::ui::a11y
