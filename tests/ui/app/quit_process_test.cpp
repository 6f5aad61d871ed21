// The real program under a virtual X display, driven by the mouse and the
// keyboard as a player would: "Quit Korvanth" ends it with exit code 0, and
// so does the window manager's close on the frame (Alt+F4 under openbox).
// Skipped where there is no Xvfb and xdotool.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "ui/ui_test_main.h"

namespace {

QString tool(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

// Runs xdotool and returns what it printed (trimmed).
QString xdotool(const QString& display, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    p.setProcessEnvironment(env);
    p.start(tool("xdotool"), args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

class DisplaySession {
  public:
    bool start(bool withWindowManager) {
        // Xvfb picks a free display itself and tells us its number; guessing from
        // the socket files trips over ones left by killed servers.
        xvfb_.start(tool("Xvfb"),
                    {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        for (int i = 0; i < 200 && !xvfb_.canReadLine(); ++i) {
            xvfb_.waitForReadyRead(50);
        }
        const QByteArray number = xvfb_.readLine().trimmed();
        if (number.isEmpty()) {
            return false;
        }
        display_ = ":" + QString::fromLatin1(number);
        if (withWindowManager) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("DISPLAY", display_);
            wm_.setProcessEnvironment(env);
            wm_.start(tool("openbox"), {});
            QTest::qWait(500);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display_);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("XDG_DATA_HOME", data_.path());
        env.insert("HOME", data_.path());
        env.insert("KV_MEDIA_DIR", KV_MEDIA_DIR);
        game_.setProcessEnvironment(env);
        // The screens at their design size (the player's 1:1 choice), so
        // that their places on the display are known.
        QDir().mkpath(data_.filePath("korvanth/korvanth"));
        QFile look(data_.filePath("korvanth/korvanth/KVLOOK.TXT"));
        if (!look.open(QIODevice::WriteOnly) || look.write("scale = 1:1\n") < 0) {
            return false;
        }
        look.close();
        game_.start(QStringLiteral(KV_BINARY_DIR "/korvanth"), {});
        return game_.waitForStarted(10000);
    }
    ~DisplaySession() {
        for (QProcess* p : {&game_, &wm_}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        // Asked politely, Xvfb removes its lock and socket files.
        if (xvfb_.state() != QProcess::NotRunning) {
            xvfb_.terminate();
            if (!xvfb_.waitForFinished(5000)) {
                xvfb_.kill();
                xvfb_.waitForFinished(5000);
            }
        }
    }
    // The frame's window id and its geometry on the display.
    QString frame() {
        for (int i = 0; i < 100; ++i) {
            const QString id =
                xdotool(display_, {"search", "--onlyvisible", "--name", "^KORVANTH$"})
                    .section('\n', 0, 0);
            if (!id.isEmpty()) {
                return id;
            }
            QTest::qWait(100);
        }
        return {};
    }
    QRect geometry(const QString& id) {
        const QString shell = xdotool(display_, {"getwindowgeometry", "--shell", id});
        QMap<QString, int> v;
        for (const QString& line : shell.split('\n')) {
            v[line.section('=', 0, 0)] = line.section('=', 1).toInt();
        }
        return {v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]};
    }
    void click(const QPoint& at) {
        xdotool(display_, {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                           "click", "1"});
    }
    void keys(const QString& id, const QString& keys) {
        xdotool(display_, {"windowactivate", "--sync", id});
        xdotool(display_, {"key", keys});
    }
    bool ended(int ms) { return game_.waitForFinished(ms); }
    QProcess& game() { return game_; }
    // KORVANTH.INI in the per-user data directory.
    bool settingsWritten() const {
        return QFile::exists(data_.filePath("korvanth/korvanth/KORVANTH.INI"));
    }

  private:
    QTemporaryDir data_;
    QString display_;
    QProcess xvfb_;
    QProcess wm_;
    QProcess game_;
};

}  // namespace

class QuitProcessTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (tool("Xvfb").isEmpty() || tool("xdotool").isEmpty()) {
            QSKIP("needs Xvfb and xdotool");
        }
    }

    void quitButtonEndsTheProgramWithZero() {
        // No window manager: the frame fills the display from its top-left
        // corner, so the home screen's place is known.
        DisplaySession s;
        QVERIFY(s.start(false));
        const QString frame = s.frame();
        QVERIFY2(!frame.isEmpty(), "the frame never showed");
        const QRect g = s.geometry(frame);
        // Game Slots, 634 x 474, is centred under the frame's menu bar (about
        // 20 pixels); "Quit Korvanth" is 280 x 30 at (22, 380) in it.
        const int menu = 20;
        const QPoint home(g.x() + (g.width() - 634) / 2,
                          g.y() + menu + (g.height() - menu - 474) / 2);
        // A loaded machine may still be drawing the title when a fixed pause
        // ends, so the clicks are tried again until the program has ended: a
        // click on the title leads on to Game Slots, one on Game Slots' empty
        // middle does nothing.
        bool ended = false;
        for (int attempt = 0; attempt < 8 && !ended; ++attempt) {
            QTest::qWait(1000);
            s.click(g.center());
            QTest::qWait(1000);
            s.click(home + QPoint(22 + 140, 380 + 15));
            ended = s.ended(3000);
        }
        QVERIFY2(ended, "the program did not end after Quit Korvanth");
        QCOMPARE(s.game().exitStatus(), QProcess::NormalExit);
        QCOMPARE(s.game().exitCode(), 0);
        QVERIFY(s.settingsWritten());
    }

    void windowManagerCloseOfTheFrameEndsTheProgramWithZero() {
        if (tool("openbox").isEmpty()) {
            QSKIP("needs openbox");
        }
        DisplaySession s;
        QVERIFY(s.start(true));
        const QString frame = s.frame();
        QVERIFY(!frame.isEmpty());
        bool ended = false;
        for (int attempt = 0; attempt < 8 && !ended; ++attempt) {
            QTest::qWait(1000);
            s.click(s.geometry(frame).center());
            QTest::qWait(500);
            s.keys(frame, "alt+F4");
            ended = s.ended(3000);
        }
        QVERIFY2(ended, "the program did not end after the frame's close");
        QCOMPARE(s.game().exitStatus(), QProcess::NormalExit);
        QCOMPARE(s.game().exitCode(), 0);
        QVERIFY(s.settingsWritten());
    }
};

KV_UI_TEST_MAIN(QuitProcessTest)
#include "quit_process_test.moc"
