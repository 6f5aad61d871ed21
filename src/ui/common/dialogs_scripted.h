/*
 * Replaces the modal boxes in tests: each call appends a Shown record in call order, beeps only
 * increment a counter, and answers come from the front of each queue. When a queue runs dry the
 * answer falls back to No, a cancel, or item 1, so a test only needs to queue the answers it cares
 * about. lastText and count let a test check what the screen showed.
 */
#pragma once
// A Dialogs for tests: records every box shown and answers from queues.
#include <deque>
#include <vector>

#include "ui/common/dialogs.h"

namespace kv::ui {

class ScriptedDialogs : public Dialogs {
  public:
    enum class Kind { Error, Warning, Information, Message, Question, Input, Select };
    struct Shown {
        Kind kind;
        QString text;
        // For questions: the button Enter would press.
        DefaultAnswer preselected = DefaultAnswer::Yes;
    };

    std::vector<Shown> shown;
    int beeps = 0;
    // Answers, consumed in order. An empty queue answers No, cancel, and the
    // first item.
    std::deque<bool> questionAnswers;
    // An empty optional in this queue answers as a cancel, the same as an empty queue.
    std::deque<std::optional<QString>> inputAnswers;
    // Answers are 1-based item indices, as selectFromList returns them.
    std::deque<int> selectAnswers;
    // The items of every Select Window shown.
    std::vector<QStringList> selectItems;

    void error(const QString& text) override { shown.push_back({Kind::Error, text}); }
    void warning(const QString& text) override { shown.push_back({Kind::Warning, text}); }
    void information(const QString& text) override { shown.push_back({Kind::Information, text}); }
    void message(const QString& text) override { shown.push_back({Kind::Message, text}); }
    bool question(const QString& text, DefaultAnswer preselected = DefaultAnswer::Yes) override {
        shown.push_back({Kind::Question, text, preselected});
        return pop(questionAnswers, false);
    }
    void beep() override { ++beeps; }
    // The default text is ignored; the record keeps the prompt.
    std::optional<QString> inputBox(const QString& prompt, const QString&) override {
        shown.push_back({Kind::Input, prompt});
        // One entry is consumed even when it is a cancel: a queue of {nullopt, "Ann"} cancels the
        // first box and answers "Ann" to the second.
        const bool cancelled = inputAnswers.empty() || !inputAnswers.front().has_value();
        const QString text = cancelled ? QString() : *inputAnswers.front();
        if (!inputAnswers.empty()) {
            inputAnswers.pop_front();
        }
        if (cancelled) {
            return std::nullopt;
        }
        return text;
    }
    // The items are recorded even for an empty list, but then no answer is consumed from the
    // queue.
    std::optional<int> selectFromList(const QString& prompt, const QStringList& items) override {
        shown.push_back({Kind::Select, prompt});
        selectItems.push_back(items);
        if (items.isEmpty()) {
            return std::nullopt;
        }
        const int chosen = pop(selectAnswers, 1);
        // An answer outside 1..items.size() becomes 1: with 3 items, an answer of 5 or 0 returns
        // 1.
        return chosen >= 1 && chosen <= items.size() ? chosen : 1;
    }

    // The text of the last box shown, or empty.
    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }
    int count(Kind kind) const {
        int n = 0;
        for (const Shown& s : shown) {
            n += s.kind == kind ? 1 : 0;
        }
        return n;
    }

  private:
    // The fallback is returned without touching the queue; otherwise the front value is removed
    // and returned.
    template <typename T>
    static T pop(std::deque<T>& queue, T fallback) {
        if (queue.empty()) {
            return fallback;
        }
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

}  // namespace kv::ui
