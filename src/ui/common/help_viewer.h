#pragma once
// The help: our own HTML pages, one per screen (named after the screen's
// class, e.g. OptionsScreen.html), shown in a browser window. F1 and every
// "Help" open the page of the screen they are pressed on.
#include <QString>
#include <QStringList>
#include <QWidget>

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

  private:
    QString directory_;
    QTextBrowser* browser_ = nullptr;
};

}  // namespace kv::ui
