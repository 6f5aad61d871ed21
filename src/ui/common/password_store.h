#pragma once
// The SMTP password lives in the desktop's own password store (the secret
// service, KWallet), never in a file of ours and never in a log. Where no
// store runs the password is asked for each time and kept nowhere.
#include <QString>

namespace kv::ui {

class PasswordStore {
  public:
    enum class Status { Found, NotFound, NoStore };
    virtual ~PasswordStore() = default;
    virtual Status read(const QString& key, QString& password) = 0;
    // False when there is no store to keep it in.
    virtual bool write(const QString& key, const QString& password) = 0;
    virtual void forget(const QString& key) = 0;
    // The store's own words for its last failure, for the player.
    virtual QString lastError() const { return {}; }
};

// The desktop's store through QtKeychain; each call waits for its answer
// (letting window events run) for at most half a minute.
class DesktopPasswordStore : public PasswordStore {
  public:
    Status read(const QString& key, QString& password) override;
    bool write(const QString& key, const QString& password) override;
    void forget(const QString& key) override;
    QString lastError() const override { return error_; }

  private:
    QString error_;
};

// The one the program uses.
PasswordStore& desktopPasswordStore();

// "smtp:USER@HOST:PORT", the key a mail account's password is kept under.
QString smtpPasswordKey(const QString& user, const QString& host, int port);

}  // namespace kv::ui
