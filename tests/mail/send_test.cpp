// The player's ways of sending a closed turn: SMTP submission against a
// small mail server of the test's own on the loopback, the mail programs'
// command lines, and the two small files kept about sending.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "mail/mail_programs.h"
#include "mail/mime.h"
#include "mail/send_records.h"
#include "mail/smtp_send.h"

namespace kv::mail {
namespace {

namespace fs = std::filesystem;

std::string decodeBase64(const std::string& in) {
    static const std::string abc =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0;
    int value = 0;
    for (char c : in) {
        const size_t p = abc.find(c);
        if (p == std::string::npos) {
            continue;
        }
        value = (value << 6) | static_cast<int>(p);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xff);
        }
    }
    return out;
}

// Just enough of a submission server to take one message: it answers each
// command as `behaviour` says and keeps what it was given.
struct LoopbackSmtp {
    // Accept takes everything. RefuseRecipient answers RCPT with 550. RefuseLogin answers AUTH
    // with 535 whatever the credentials are.
    enum class Behaviour { Accept, RefuseRecipient, RefuseLogin };
    Behaviour behaviour = Behaviour::Accept;
    // The only credentials AUTH PLAIN accepts when behaviour is not RefuseLogin.
    std::string user = "anna";
    std::string password = "s3cret";

    int listener = -1;
    int port = 0;
    std::thread thread;
    // The server thread fills these while it serves, so they are complete only once that thread
    // has ended.
    std::string mailFrom, rcptTo, data, login;

    // Binding port 0 on the loopback lets the system pick a free port, which getsockname then
    // reads back into port. Serving starts at once on its own thread.
    explicit LoopbackSmtp(Behaviour b) : behaviour(b) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listener, 1);
        socklen_t len = sizeof a;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        thread = std::thread([this] { serve(); });
    }
    // Joins the server thread, so a test that never connects waits out serve's 20-second wait for
    // a client.
    ~LoopbackSmtp() {
        if (thread.joinable()) {
            thread.join();
        }
        ::close(listener);
    }

    // Serves a single connection. It waits up to 20 s for the client, then reads CRLF-ended
    // commands until QUIT, a timeout or the client closing.
    void serve() {
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0) {
            return;
        }
        const int c = ::accept(listener, nullptr, nullptr);
        std::string buffer;
        auto say = [c](const std::string& s) { (void)!::write(c, s.data(), s.size()); };
        // Gives the next line without its CRLF, reading more while the buffer holds no full line.
        // It returns false after 20 s without data, or when the peer closes or fails.
        auto line = [c, &buffer](std::string& out) {
            for (;;) {
                if (const size_t eol = buffer.find("\r\n"); eol != std::string::npos) {
                    out = buffer.substr(0, eol);
                    buffer.erase(0, eol + 2);
                    return true;
                }
                pollfd q{c, POLLIN, 0};
                char chunk[4096];
                if (::poll(&q, 1, 20000) <= 0) {
                    return false;
                }
                const ssize_t n = ::read(c, chunk, sizeof chunk);
                if (n <= 0) {
                    return false;
                }
                buffer.append(chunk, static_cast<size_t>(n));
            }
        };
        say("220 loopback ESMTP\r\n");
        for (std::string cmd; line(cmd);) {
            // Commands are matched on their first four characters, except AUTH PLAIN, which is
            // matched on its whole prefix.
            const std::string verb = cmd.substr(0, 4);
            if (verb == "EHLO") {
                say("250-loopback\r\n250-AUTH PLAIN\r\n250 SIZE 100000000\r\n");
            } else if (cmd.rfind("AUTH PLAIN", 0) == 0) {
                // The credentials may follow "AUTH PLAIN " (11 characters) on the same line; if
                // they do not, the 334 prompt asks for them on the next line.
                std::string credentials = cmd.size() > 11 ? cmd.substr(11) : "";
                if (credentials.empty()) {
                    say("334 \r\n");
                    line(credentials);
                }
                login = decodeBase64(credentials);
                if (behaviour == Behaviour::RefuseLogin ||
                    login != std::string("\0", 1) + user + std::string("\0", 1) + password) {
                    say("535 5.7.8 Authentication credentials invalid\r\n");
                } else {
                    say("235 2.7.0 Authentication successful\r\n");
                }
            } else if (verb == "MAIL") {
                mailFrom = cmd;
                say("250 OK\r\n");
            } else if (verb == "RCPT") {
                rcptTo = cmd;
                say(behaviour == Behaviour::RefuseRecipient ? "550 5.1.1 No such user\r\n"
                                                            : "250 OK\r\n");
            } else if (verb == "DATA") {
                say("354 End with .\r\n");
                // A lone dot ends the message. A line starting with two dots loses one, undoing
                // the client's dot-stuffing, and CRLF is put back, so data is the message as it
                // was built.
                for (std::string l; line(l) && l != ".";) {
                    data += (l.rfind("..", 0) == 0 ? l.substr(1) : l) + "\r\n";
                }
                say("250 OK queued\r\n");
            } else if (verb == "QUIT") {
                say("221 Bye\r\n");
                break;
            } else {
                // Any other command simply gets 250.
                say("250 OK\r\n");
            }
        }
        ::close(c);
    }
};

// Builds a closed turn mail of family 2 to the game master, carrying bytes as KVCLS2.DAT.
OutgoingMessage closedTurn(const std::vector<uint8_t>& bytes) {
    OutgoingMessage m;
    m.from = "anna@example.org";
    m.to = "gm@example.org";
    m.subject = "KORVANTH - Europa - Leibner family - closed turn 4";
    m.body = "The closed turn 4 of the Leibner family.\n";
    m.attachments = {{"KVCLS2.DAT", bytes}};
    return m;
}

TEST(SmtpSend, TheAttachmentArrivesByteForByte) {
    // Every byte value, lines that start with a dot once encoded or not, and
    // more than one buffer of the transfer.
    std::vector<uint8_t> turn(300000);
    // The cast keeps only the low 8 bits of the mixed value.
    for (size_t i = 0; i < turn.size(); ++i) {
        turn[i] = static_cast<uint8_t>((i * 7919) ^ (i >> 8));
    }
    std::vector<uint8_t> eml;
    ASSERT_TRUE(buildMessage(closedTurn(turn), eml, nullptr));

    LoopbackSmtp server(LoopbackSmtp::Behaviour::Accept);
    // SmtpSecurity::None talks plain text, matching the test server, which offers no TLS.
    SmtpAccount account{"127.0.0.1", server.port, SmtpSecurity::None,
                        "anna",      "s3cret",    "anna@example.org"};
    int calls = 0;
    // The callback is counted to show that sendBySmtp calls it during the transfer; it returns
    // true every time.
    const SmtpResult r = sendBySmtp(account, "gm@example.org", eml, [&calls] {
        ++calls;
        return true;
    });
    server.thread.join();  // all it was given is in
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_GT(calls, 0);
    // rfind at position 0 checks only the prefix, so MAIL FROM may carry more after the address.
    EXPECT_EQ(server.mailFrom.rfind("MAIL FROM:<anna@example.org>", 0), 0u) << server.mailFrom;
    EXPECT_EQ(server.rcptTo, "RCPT TO:<gm@example.org>");
    // What the server kept is the message after dot-unstuffing, and parsing it back checks that
    // the whole attachment crossed unchanged.
    const auto received = parseMessage(
        std::span(reinterpret_cast<const uint8_t*>(server.data.data()), server.data.size()));
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->subject, "KORVANTH - Europa - Leibner family - closed turn 4");
    ASSERT_EQ(received->attachments.size(), 1u);
    EXPECT_EQ(received->attachments[0].name, "KVCLS2.DAT");
    EXPECT_TRUE(received->attachments[0].bytes == turn);
}

TEST(SmtpSend, RefusalsAreNamedAndNeverTakenForSuccess) {
    std::vector<uint8_t> eml;
    ASSERT_TRUE(buildMessage(closedTurn({1, 2, 3}), eml, nullptr));
    struct Case {
        LoopbackSmtp::Behaviour behaviour;
        std::string password;
        SmtpFailure failure;
    };
    // A refused login and a wrong password both count as Login failures; a refused recipient
    // counts as Refused.
    for (const Case& c :
         {Case{LoopbackSmtp::Behaviour::RefuseLogin, "s3cret", SmtpFailure::Login},
          Case{LoopbackSmtp::Behaviour::Accept, "wrong", SmtpFailure::Login},
          Case{LoopbackSmtp::Behaviour::RefuseRecipient, "s3cret", SmtpFailure::Refused}}) {
        LoopbackSmtp server(c.behaviour);
        SmtpAccount account{"127.0.0.1", server.port, SmtpSecurity::None,
                            "anna",      c.password,  "anna@example.org"};
        const SmtpResult r = sendBySmtp(account, "gm@example.org", eml);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failure, c.failure) << r.reason;
        // The password must never appear in the reason text.
        EXPECT_EQ(r.reason.find(c.password), std::string::npos) << r.reason;
        // In no case was a message body taken in.
        EXPECT_TRUE(server.data.empty());
    }
}

TEST(SmtpSend, AccountsThatCannotBeUsedAreRefusedBeforeConnecting) {
    const SmtpAccount good{"smtp.example.org", 587, SmtpSecurity::StartTls, "anna", "pw",
                           "anna@example.org"};
    EXPECT_EQ(accountProblem(good), "");
    struct Case {
        SmtpAccount account;
        const char* says;
    };
    // Copies good and applies one change, so each case differs from a usable account in a single
    // field.
    auto with = [&good](auto change) {
        SmtpAccount a = good;
        change(a);
        return a;
    };
    // Each case breaks one field: a host with URL characters or a leading dash, port 0, a From
    // with a display name, no transport security, or a user name holding CRLF. accountProblem's
    // text must name the problem, and sendBySmtp must fail.
    for (const Case& c : {
             Case{with([](SmtpAccount& a) { a.host = "smtp.example.org/x?y"; }), "host name"},
             Case{with([](SmtpAccount& a) { a.host = "-oProxy"; }), "host name"},
             Case{with([](SmtpAccount& a) { a.port = 0; }), "port"},
             Case{with([](SmtpAccount& a) { a.from = "Anna <anna@example.org>"; }), "address"},
             Case{with([](SmtpAccount& a) { a.security = SmtpSecurity::None; }), "readable"},
             Case{with([](SmtpAccount& a) { a.user = "anna\r\nRCPT TO:<x@y.z>"; }), "control"},
         }) {
        EXPECT_NE(accountProblem(c.account).find(c.says), std::string::npos)
            << accountProblem(c.account);
        const SmtpResult r = sendBySmtp(c.account, "gm@example.org", std::vector<uint8_t>{1});
        EXPECT_FALSE(r.ok);
    }
    // A recipient holding CRLF is refused even when the account itself is usable.
    EXPECT_FALSE(sendBySmtp(good, "gm@example.org\r\nDATA", std::vector<uint8_t>{1}).ok);
}

TEST(MailPrograms, EachHandOffPutsTheFileOnTheCommandLine) {
    // The path has a space and an apostrophe, to check each program's quoting.
    const std::string file = "/home/anna/Korvanth games/it's/KVCLS2.DAT";
    const Handoff h{"gm@example.org", "KORVANTH - Anna's game - Leibner family - closed turn 4",
                    "The closed turn 4 of the Leibner family.\n", file};
    const std::vector<std::string> xterm{"/usr/bin/xterm", "-e"};
    struct Case {
        MailProgram program;
        std::vector<std::string> argv;
    };
    // The mailto form shared by Evolution and Claws Mail: the address and text are
    // percent-encoded, and the body's final newline is dropped.
    const std::string mailto =
        "mailto:gm%40example.org?subject=KORVANTH%20-%20Anna%27s%20game%20-%20Leibner%20family"
        "%20-%20closed%20turn%204&body=The%20closed%20turn%204%20of%20the%20Leibner%20family.";
    for (const Case& c : {
             Case{{"thunderbird", "Thunderbird", "/usr/bin/thunderbird", {}},
                  {"/usr/bin/thunderbird", "-compose",
                   "to='gm@example.org',subject='KORVANTH - Anna\xe2\x80\x99s game - Leibner "
                   "family - closed turn 4',body='The closed turn 4 of the Leibner family.',"
                   "attachment='file:///home/anna/Korvanth%20games/it%27s/KVCLS2.DAT'"}},
             Case{{"evolution", "Evolution", "/usr/bin/evolution", {}},
                  {"/usr/bin/evolution",
                   mailto + "&attach=%2Fhome%2Fanna%2FKorvanth%20games%2Fit%27s%2FKVCLS2.DAT"}},
             Case{{"kmail", "KMail", "/usr/bin/kmail", {}},
                  {"/usr/bin/kmail", "--subject", h.subject, "--body",
                   "The closed turn 4 of the Leibner family.", "--attach", file, "--",
                   "gm@example.org"}},
             Case{{"claws-mail", "Claws Mail", "/usr/bin/claws-mail", {}},
                  {"/usr/bin/claws-mail", "--compose", mailto, "--attach", file}},
             Case{{"mutt", "Mutt", "/usr/bin/mutt", xterm},
                  {"/usr/bin/xterm", "-e", "/usr/bin/mutt", "-s", h.subject, "-a", file, "--",
                   "gm@example.org"}},
             Case{{"neomutt", "NeoMutt", "/usr/bin/neomutt", {"/usr/bin/gnome-terminal", "--"}},
                  {"/usr/bin/gnome-terminal", "--", "/usr/bin/neomutt", "-s", h.subject, "-a", file,
                   "--", "gm@example.org"}},
         }) {
        EXPECT_EQ(handoffCommand(c.program, h), c.argv) << c.program.id;
    }
}

TEST(MailPrograms, FoundOnlyWhereTheyCanAttach) {
    std::map<std::string, std::string> installed = {{"thunderbird", "/usr/bin/thunderbird"},
                                                    {"mutt", "/usr/bin/mutt"}};
    auto which = [&installed](const std::string& n) {
        return installed.count(n) ? installed[n] : std::string();
    };
    // resolve follows a command to its real file; here x-terminal-emulator resolves to lxterminal.
    auto resolve = [](const std::string& f) {
        return f == "/usr/bin/x-terminal-emulator" ? std::string("/usr/bin/lxterminal") : f;
    };
    // No terminal that takes argv (lxterminal splits one string): no mutt.
    installed["x-terminal-emulator"] = "/usr/bin/x-terminal-emulator";
    auto found = detectMailPrograms(which, resolve);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, "thunderbird");
    // Installing xterm gives mutt a terminal that takes argv.
    installed["xterm"] = "/usr/bin/xterm";
    found = detectMailPrograms(which, resolve);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].id, "mutt");
    EXPECT_EQ(found[1].terminal, (std::vector<std::string>{"/usr/bin/xterm", "-e"}));

    // Desktop entry names map to program ids despite vendor prefixes or a trailing version digit;
    // any other entry gives an empty id.
    EXPECT_EQ(programIdForDesktopEntry("org.gnome.Evolution.desktop"), "evolution");
    EXPECT_EQ(programIdForDesktopEntry("neomutt.desktop"), "neomutt");
    EXPECT_EQ(programIdForDesktopEntry("org.kde.kmail2.desktop"), "kmail");
    EXPECT_EQ(programIdForDesktopEntry("firefox.desktop"), "");
    // PATH entries that are not absolute are skipped, so "relative" on its own finds nothing.
    EXPECT_EQ(findInPath("sh", "relative:/bin"), "/bin/sh");
    EXPECT_EQ(findInPath("sh", "relative"), "");
}

TEST(MailPrograms, StartFailuresAndExitStatusesAreSeen) {
    // A program that cannot be started gives pid -1 and an error naming its path.
    const Started missing = startProgram({"/nonexistent/mail-program", "x"});
    EXPECT_EQ(missing.pid, -1);
    EXPECT_NE(missing.error.find("/nonexistent/mail-program"), std::string::npos);
    const Started failing = startProgram({"/bin/sh", "-c", "exit 3"});
    ASSERT_GT(failing.pid, 0) << failing.error;
    std::optional<int> status;
    // finishedStatus is polled every 10 ms for at most 500 rounds, about 5 s, and gives the exit
    // code once the child has ended.
    for (int i = 0; i < 500 && !status; ++i) {
        status = finishedStatus(failing.pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(status, 3);
}

TEST(SendRecords, SettingsAndRecordsComeBackAndDamageIsHarmless) {
    // Uses a directory named after the process id, removed at the end.
    const fs::path dir = fs::temp_directory_path() / ("kv-send-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    SendSettings s;
    s.way = SendWay::Smtp;
    // SmtpAccount fields in order: host, port, security, user, password, from.
    s.smtp = {"smtp.example.org", 465, SmtpSecurity::Tls, "anna", "never-written",
              "anna@example.org"};
    ASSERT_TRUE(writeSendSettings(dir, s).ok);
    std::ifstream in(dir / kSendSettingsFile);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The password is never written to the settings file and reads back empty.
    EXPECT_EQ(text.find("never-written"), std::string::npos);
    const SendSettings back = readSendSettings(dir);
    EXPECT_EQ(back.way, SendWay::Smtp);
    EXPECT_EQ(back.smtp.host, "smtp.example.org");
    EXPECT_EQ(back.smtp.port, 465);
    EXPECT_EQ(back.smtp.security, SmtpSecurity::Tls);
    EXPECT_EQ(back.smtp.user, "anna");
    EXPECT_EQ(back.smtp.password, "");

    // The how text carries a line break followed by something shaped like a record line for family
    // 1.
    SentRecord r{4,
                 fileDigest(std::vector<uint8_t>{1, 2}),
                 "2026-12-13 17:02",
                 "gm@example.org",
                 "SMTP via smtp.example.org\nfamily1.turn = 9",
                 SentState::Sent};
    ASSERT_TRUE(writeSentRecord(dir, 2, r).ok);
    ASSERT_TRUE(writeSentRecord(dir, 5, {3, "x", "", "", "Mutt", SentState::Handed}).ok);
    auto records = readSentRecords(dir);
    // Records are indexed by family minus one, so family 2 is at [1] and family 5 at [4].
    ASSERT_TRUE(records[1].has_value());
    EXPECT_FALSE(records[0].has_value());  // a line break in a value made no record
    EXPECT_EQ(records[1]->turn, 4);
    EXPECT_EQ(records[1]->to, "gm@example.org");
    // The short text shows day, month and time; the long form shows the line break inside how as a
    // space.
    EXPECT_EQ(sentShortText(*records[1]), "turn 4 sent 13 Dec 17:02");
    EXPECT_EQ(sentText(*records[1]),
              "closed turn of turn 4 sent on 13 Dec 17:02 to gm@example.org by SMTP via "
              "smtp.example.org family1.turn = 9");
    ASSERT_TRUE(records[4].has_value());
    EXPECT_EQ(records[4]->state, SentState::Handed);
    // The digest depends on byte order, not only on which bytes are present.
    EXPECT_NE(fileDigest(std::vector<uint8_t>{1, 2}), fileDigest(std::vector<uint8_t>{2, 1}));

    // Every line is broken: family 9 is out of range, a turn is negative, a digest is empty, a
    // turn has eight digits, NUL bytes appear, an = has no key, and the last key has neither value
    // nor line end.
    std::ofstream(dir / kSentRecordFile, std::ios::binary)
        << "family9.turn = 1\nfamily2.turn = -5\nfamily2.digest = \nfamily3.turn=99999999\n"
        << std::string(100, '\0') << "\n=\nfamily";
    std::ofstream(dir / kSendSettingsFile, std::ios::binary)
        << "way = telnet\nsmtp.port = 99999\nprogram = /bin/rm\n";
    // None of the damaged lines yields a record.
    records = readSentRecords(dir);
    for (const auto& x : records) {
        EXPECT_FALSE(x.has_value());
    }
    // The unknown way falls back to Unset, the out-of-range port falls back to 587, and the
    // program value is not kept.
    const SendSettings damaged = readSendSettings(dir);
    EXPECT_EQ(damaged.way, SendWay::Unset);
    EXPECT_EQ(damaged.smtp.port, 587);
    EXPECT_EQ(damaged.program, "");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kv::mail
