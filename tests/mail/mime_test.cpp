/*
 * Exercises the mail format layer: address checks, building a message and parsing it back, and the
 * turn mail helpers for file names, addresses and subjects. Messages from buildMessage are parsed
 * again by parseMessage to check that bytes and headers survive. A hand-written message covers
 * what other mail programs produce. A seeded damage loop checks that broken input is only refused.
 */
#include "mail/mime.h"

#include <gtest/gtest.h>

#include "gamedata/random.h"
#include "mail/turn_mail.h"

namespace kv::mail {
namespace {

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(Mime, AddressesArePlainMailboxesOnly) {
    for (const char* good : {"anna@example.org", "a.b+turns@mail.example.co.uk", "x_y@h-1.de"}) {
        EXPECT_TRUE(isValidAddress(good)) << good;
    }
    // The refused forms are display names, lists, a leading dash, whitespace or line breaks,
    // doubled or leading dots, a domain label starting with a dash, quotes, and a second header
    // smuggled in after a newline.
    for (const char* bad :
         {"", "anna", "@example.org", "anna@", "a@@b.c", "a b@c.d", "-oQ/tmp/x@example.org",
          "anna@example.org, eve@example.org", "Anna <anna@example.org>", "a\n@b.c", "a@b..c",
          ".a@b.c", "a@-b.c", "a\"b@c.d", "a@b.c\nBcc: eve@example.org"}) {
        EXPECT_FALSE(isValidAddress(bad)) << bad;
    }
    OutgoingMessage m;
    m.to = "Anna <anna@example.org>";
    std::vector<uint8_t> out;
    std::string error;
    // buildMessage checks the To address itself and writes its reason through the error pointer;
    // other calls pass nullptr when no text is wanted.
    EXPECT_FALSE(buildMessage(m, out, &error));
    EXPECT_NE(error.find("not an e-mail address"), std::string::npos);
}

TEST(Mime, BuildsAndReadsBackAttachmentsOfAnyBytes) {
    OutgoingMessage m;
    m.from = "gm@example.org";
    m.to = "anna@example.org";
    m.subject = "KORVANTH - Schlacht um Köln - Cartan family - turn 3";
    m.body = "Your turn.\n";
    // All 256 byte values, together with an empty attachment, check the base64 round trip at both
    // ends.
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) {
        all[i] = static_cast<uint8_t>(i);
    }
    m.attachments = {{"KVPLA1.DAT", all}, {"EMPTY.DAT", {}}};
    std::vector<uint8_t> eml;
    ASSERT_TRUE(buildMessage(m, eml, nullptr));
    const std::string text(eml.begin(), eml.end());
    EXPECT_NE(text.find("Content-Transfer-Encoding: base64"), std::string::npos);
    EXPECT_NE(text.find("MIME-Version: 1.0"), std::string::npos);
    const auto back = parseMessage(eml);
    ASSERT_TRUE(back.has_value());
    // The subject, with its non-ASCII characters, must come back unchanged.
    EXPECT_EQ(back->subject, m.subject);
    EXPECT_EQ(back->from, "gm@example.org");
    ASSERT_EQ(back->attachments.size(), 2u);
    EXPECT_EQ(back->attachments[0].name, "KVPLA1.DAT");
    EXPECT_EQ(back->attachments[0].bytes, all);
    EXPECT_TRUE(back->attachments[1].bytes.empty());
}

TEST(Mime, ReadsWhatOtherMailProgramsWrite) {
    // The name only in Content-Type, CRLF line ends, a nested multipart.
    const std::string eml =
        "From: \"Anna\" <anna@example.org>\r\n"
        "To: gm@example.org\r\n"
        "Subject: =?UTF-8?Q?my_turn_=E2=9C=93?=\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/mixed; boundary=\"outer\"\r\n\r\n"
        "--outer\r\n"
        "Content-Type: multipart/alternative; boundary=\"inner\"\r\n\r\n"
        "--inner\r\nContent-Type: text/plain\r\n\r\nhello\r\n--inner--\r\n"
        "--outer\r\n"
        "Content-Type: application/octet-stream; name=\"KVCLS4.DAT\"\r\n"
        "Content-Transfer-Encoding: base64\r\n\r\n"
        "AQIDBA==\r\n"
        "--outer--\r\n";
    // The expected result drops the From display name and decodes the encoded-word subject into
    // UTF-8. The text part nested in multipart/alternative is not counted as an attachment, and
    // the file name is taken from Content-Type alone.
    const auto m = parseMessage(bytesOf(eml));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->from, "anna@example.org");
    EXPECT_EQ(m->subject, "my turn \u2713");
    ASSERT_EQ(m->attachments.size(), 1u);
    EXPECT_EQ(m->attachments[0].name, "KVCLS4.DAT");
    EXPECT_EQ(m->attachments[0].bytes, (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(Mime, DamagedMessagesNeverCrash) {
    OutgoingMessage m;
    m.to = "anna@example.org";
    m.attachments = {{"KVCLS1.DAT", std::vector<uint8_t>(3000, 7)}};
    std::vector<uint8_t> eml;
    ASSERT_TRUE(buildMessage(m, eml, nullptr));
    // A fixed seed makes the 300 damaged copies the same on every run.
    Random random(5);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> damaged = eml;
        const int changes = 1 + random.below(20);
        for (int i = 0; i < changes; ++i) {
            damaged[random.below(static_cast<int>(damaged.size()))] =
                static_cast<uint8_t>(random.below(256));
        }
        // Cutting the message after the byte changes also ends it at random points, while at least
        // one byte stays.
        damaged.resize(random.below(static_cast<int>(damaged.size())) + 1);
        (void)parseMessage(damaged);
    }
    // Empty input gives no message.
    EXPECT_FALSE(parseMessage({}).has_value());
}

TEST(TurnMail, OnlyExactTurnFileNamesAreTaken) {
    struct Case {
        const char* name;
        int family;
    };
    // Only strict names count: upper case, a single digit from 1 to 8, no path and nothing after
    // .DAT.
    for (const Case& c : std::vector<Case>{{"KVCLS1.DAT", 1},
                                           {"KVCLS8.DAT", 8},
                                           {"KVCLS0.DAT", 0},
                                           {"KVCLS9.DAT", 0},
                                           {"kvcls1.dat", 0},
                                           {"../KVCLS1.DAT", 0},
                                           {"KVCLS1.DAT/", 0},
                                           {"KVCLS12.DAT", 0},
                                           {"KVPLA1.DAT", 0},
                                           {"/tmp/KVCLS1.DAT", 0}}) {
        EXPECT_EQ(turnFileFamily(c.name, "KVCLS"), c.family) << c.name;
    }
    EXPECT_EQ(turnFileFamily("KVPLA3.DAT", "KVPLA"), 3);
    // The names mail programs and browsers give saved files; never a path.
    for (const Case& c : std::vector<Case>{{"kvcls2.dat", 2},
                                           {"KVCLS2(1).DAT", 2},
                                           {"KVCLS1 (1).DAT", 1},
                                           {"KVCLS3-2.dat", 3},
                                           {"KVCLS4_12.DAT", 4},
                                           {"KVCLS2 (x).DAT", 0},
                                           {"KVCLS2((1)).DAT", 0},
                                           {"KVCLS2 copy.DAT", 0},
                                           {"KVCLS2(1234).DAT", 0},
                                           {"../KVCLS2.DAT", 0},
                                           {"dir\\KVCLS2.DAT", 0},
                                           {"KVCLS9(1).DAT", 0},
                                           {"KVPLA2(1).DAT", 0}}) {
        // Saved-file names may use any case and carry a bracketed copy number, with or without a
        // space before it, or a number after - or _. Longer numbers, other suffixes, another
        // family prefix and any path separator give 0.
        EXPECT_EQ(receivedTurnFileFamily(c.name, "KVCLS"), c.family) << c.name;
    }
    MailSettings s;
    s.families[1] = "leibner@example.org";
    // A player entry that is an address is used, trimmed. Otherwise the address comes from
    // s.families at index family minus one, and is empty where none is set.
    EXPECT_EQ(familyAddress("  anna@example.org ", s, 1), "anna@example.org");
    EXPECT_EQ(familyAddress("Leo", s, 2), "leibner@example.org");
    EXPECT_EQ(familyAddress("Leo", s, 3), "");
    // CR and LF each become a space, hence the two spaces before Bcc. Family 2 is named Leibner,
    // and a closed turn adds "closed".
    EXPECT_EQ(turnSubject("Europa\r\nBcc: eve@example.org", 2, 7, true),
              "KORVANTH - Europa  Bcc: eve@example.org - Leibner family - closed turn 7");
    // An empty game name becomes "game", and family 8 is Peaner.
    EXPECT_EQ(turnSubject("", 8, 1, false), "KORVANTH - game - Peaner family - turn 1");
}

}  // namespace
}  // namespace kv::mail
