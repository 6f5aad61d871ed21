/*
 * Reads, writes and deletes the SMTP password in the desktop keychain through QtKeychain, turning
 * each asynchronous job into a blocking call. runJob runs a local event loop until the job
 * finishes or 30 seconds pass. The three store methods map the outcome to a status, and keep a
 * message for lastError on failure. All keys share one service name, and smtpPasswordKey builds
 * the key for each account.
 */
#include "ui/common/password_store.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace kv::ui {

namespace {

constexpr const char* kService = "korvanth";

// Runs a job to its end; false when it timed out.
bool runJob(QKeychain::Job& job) {
    QEventLoop loop;
    bool done = false;
    // finished may already fire during start, so done is checked before entering the loop; without
    // that check the loop would wait out the full timeout.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    // The timer belongs to the loop, so a timeout quits only this loop and leaves done false.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // Auto-delete is off because the job lives on the caller's stack.
    job.setAutoDelete(false);
    // No plaintext fallback: without a keychain the job fails rather than keeping the password
    // anywhere else.
    job.setInsecureFallback(false);
    job.start();
    if (!done) {
        loop.exec();
    }
    return done;
}

// Part of a sentence the mail screens show.
QString noAnswer() {
    return QCoreApplication::translate("PasswordStore", "the password store did not answer");
}

}  // namespace

PasswordStore::Status DesktopPasswordStore::read(const QString& key, QString& password) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    if (!runJob(job)) {
        error_ = noAnswer();
        return Status::NoStore;
    }
    switch (job.error()) {
        case QKeychain::NoError:
            password = job.textData();
            return Status::Found;
        case QKeychain::EntryNotFound:
            // NotFound leaves both error_ and password unchanged.
            return Status::NotFound;
        default:
            error_ = job.errorString();
            return Status::NoStore;
    }
}

bool DesktopPasswordStore::write(const QString& key, const QString& password) {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(password);
    if (!runJob(job)) {
        error_ = noAnswer();
        return false;
    }
    if (job.error() != QKeychain::NoError) {
        error_ = job.errorString();
        return false;
    }
    return true;
}

void DesktopPasswordStore::forget(const QString& key) {
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(key);
    // The outcome is ignored, so a delete that fails or times out goes unreported.
    runJob(job);
}

PasswordStore& desktopPasswordStore() {
    static DesktopPasswordStore store;
    return store;
}

QString smtpPasswordKey(const QString& user, const QString& host, int port) {
    // Example: user "u", host "h" and port 587 give "smtp:u@h:587".
    return QString("smtp:%1@%2:%3").arg(user, host).arg(port);
}

}  // namespace kv::ui
