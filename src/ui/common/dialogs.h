#pragma once
// Every message box, beep, input box and the Select Window go through
// Dialogs, so that screens can be driven by tests without modal loops.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace kv::ui {

// The button a question box presses on Enter.
enum class DefaultAnswer { Yes, No };

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Message boxes with an OK button; `message` has no icon.
    virtual void error(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    virtual void message(const QString& text) = 0;
    // Question box with Yes and No; true for Yes. A question whose Yes
    // destroys something defaults to No, so that Enter never destroys.
    virtual bool question(const QString& text, DefaultAnswer preselected = DefaultAnswer::Yes) = 0;
    virtual void beep() = 0;
    // Input box; nothing when the player cancels.
    virtual std::optional<QString> inputBox(const QString& prompt,
                                            const QString& defaultText = QString()) = 0;
    // The same, with the typed text hidden (hot-seat passwords).
    virtual std::optional<QString> passwordBox(const QString& prompt) { return inputBox(prompt); }
    // The Select Window: the 1-based index of the chosen item. The window
    // has no way to cancel, so the answer is empty only for an empty list.
    virtual std::optional<int> selectFromList(const QString& prompt, const QStringList& items) = 0;
};

// The real boxes, modal over the window in front: the modal screen that is
// open, else the active window, else `parent` (the frame).
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    // Gives the message boxes, the Select Window and the input box the
    // game's look (colours and skin), as every screen has.
    void setLook(std::function<void(QWidget&)> look) { look_ = std::move(look); }

    void error(const QString& text) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    void message(const QString& text) override;
    bool question(const QString& text, DefaultAnswer preselected = DefaultAnswer::Yes) override;
    void beep() override;
    std::optional<QString> inputBox(const QString& prompt, const QString& defaultText) override;
    std::optional<QString> passwordBox(const QString& prompt) override;
    std::optional<int> selectFromList(const QString& prompt, const QStringList& items) override;

  private:
    QWidget* owner() const;
    QWidget* parent_ = nullptr;
    std::function<void(QWidget&)> look_;
};

}  // namespace kv::ui
