#pragma once
// The help: our own HTML pages, one per screen (named after the screen's
// class, e.g. OptionsScreen.html), shown in a browser window. F1 and every
// "Help" open the page of the screen they are pressed on. Over a modal screen
// the window belongs to that screen while it is open, so that the screen
// neither hides nor blocks it; afterwards it goes back to its own owner.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace kv::ui {

class HelpService {
  public:
    virtual ~HelpService() = default;
    virtual void showTopic(const QString& topic) = 0;
};

// Records the topics asked for, for tests.
class RecordingHelp : public HelpService {
  public:
    void showTopic(const QString& topic) override { topics.append(topic); }
    QStringList topics;
};

class HelpViewer : public QWidget, public HelpService {
    Q_OBJECT
  public:
    // `directory`: the help pages; helpDirectory() when empty.
    explicit HelpViewer(QString directory = QString(), QWidget* parent = nullptr);
    void showTopic(const QString& topic) override;
    // The page file for a topic: its own page when there is one, else the
    // contents page.
    QString pageFor(const QString& topic) const;
    QTextBrowser* browser() const { return browser_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Made before the player's language is known: its words follow it.
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    // Lends the window to the modal screen in front, if there is one.
    void followModalScreen();
    void returnHome();

    QString directory_;
    QPointer<QWidget> home_;      // the owner given by the program
    QPointer<QWidget> borrower_;  // the modal screen holding the window now
    QTextBrowser* browser_ = nullptr;
    QPushButton* contents_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kv::ui
