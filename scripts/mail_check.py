#!/usr/bin/env python3
"""A second reader of the game's mail, for scripts/mail-e2e.sh: Python's own
MIME parser (standard library only) looks at every message the game, the mail
server and mutt produced, independently of the MIME library the game uses.

  check FILE [--from A] [--to A] [--subject TEXT] [--attach NAME PATH]
      the message parses without defects, has one each of the headers a
      mail program expects, and (with --attach) carries exactly one
      attachment, named NAME, byte-identical to PATH
  find MAILDIR NAME TEXT   the messages carrying attachment NAME whose
      subject contains TEXT, oldest first
  text FILE                sender, subject and the text parts, for grep
  mbox MBOX FILE...        appends the messages to an mbox with From_ lines
  tax DUMP FAMILY RATE     every castle of FAMILY in a `korvanth-master dump`
      has tax RATE
"""
import email
import email.policy
import email.utils
import json
import mailbox
import os
import sys

SINGLE_HEADERS = ("From", "To", "Subject", "Date", "Message-ID", "MIME-Version")


def read_message(path):
    with open(path, "rb") as f:
        raw = f.read()
    return raw, email.message_from_bytes(raw, policy=email.policy.default)


def address(msg, header):
    value = msg[header]
    if value is None or len(value.addresses) != 1:
        return None
    return value.addresses[0].addr_spec


def check(args):
    path = args[0]
    opts = {}
    attach = None
    i = 1
    while i < len(args):
        if args[i] == "--attach":
            attach = (args[i + 1], args[i + 2])
            i += 3
        else:
            opts[args[i]] = args[i + 1]
            i += 2
    raw, msg = read_message(path)
    faults = []
    for n, line in enumerate(raw.split(b"\n"), 1):
        if len(line.rstrip(b"\r")) > 998:
            faults.append("line %d longer than 998 characters" % n)
            break
    # A plain text message without MIME headers is a proper message too.
    mime = attach is not None or msg["Content-Type"] is not None
    for header in SINGLE_HEADERS:
        count = len(msg.get_all(header, []))
        if count != 1 and (mime or header != "MIME-Version"):
            faults.append("%d %s header(s), want 1" % (count, header))
    for part in msg.walk():
        for defect in part.defects:
            faults.append("MIME defect in %s: %s" % (part.get_content_type(), defect))
    if msg["Date"] is not None:
        try:
            email.utils.parsedate_to_datetime(str(msg["Date"]))
        except (TypeError, ValueError):
            faults.append("unreadable Date: %s" % msg["Date"])
    subject = str(msg["Subject"] or "")
    if "\n" in subject or "\r" in subject:
        faults.append("Subject holds a line break")
    for opt, header in (("--from", "From"), ("--to", "To")):
        if opt in opts and address(msg, header) != opts[opt]:
            faults.append("%s is %s, want %s" % (header, msg[header], opts[opt]))
    if "--subject" in opts and opts["--subject"] not in subject:
        faults.append("Subject '%s' lacks '%s'" % (subject, opts["--subject"]))
    if msg.get_body(preferencelist=("plain",)) is None:
        faults.append("no text part")
    if attach is not None:
        name, file = attach
        with open(file, "rb") as f:
            want = f.read()
        found = list(msg.iter_attachments())
        names = [a.get_filename() for a in found]
        if names != [name]:
            faults.append("attachments %s, want [%s]" % (names, name))
        for a in found:
            if a.get_filename() == name and a.get_content() != want:
                faults.append("%s differs from %s (%d bytes, want %d)" %
                              (name, file, len(a.get_content()), len(want)))
    for fault in faults:
        print("%s: %s" % (path, fault))
    return 1 if faults else 0


def maildir_files(folder):
    files = []
    for sub in ("new", "cur"):
        d = os.path.join(folder, sub)
        if os.path.isdir(d):
            files += [os.path.join(d, n) for n in os.listdir(d)]
    return sorted(files, key=lambda p: (os.stat(p).st_mtime, p))


def find(args):
    folder, name, text = args
    for path in maildir_files(folder):
        _, msg = read_message(path)
        names = [a.get_filename() for a in msg.iter_attachments()]
        if (not name or name in names) and text in str(msg["Subject"] or ""):
            print(path)
    return 0


def text(args):
    _, msg = read_message(args[0])
    print("From: %s" % msg["From"])
    print("Subject: %s" % msg["Subject"])
    for part in msg.walk():
        if part.get_content_type() == "text/plain" and not part.is_attachment():
            print(part.get_content())
    return 0


def to_mbox(args):
    box = mailbox.mbox(args[0], create=True)
    box.lock()
    try:
        for path in args[1:]:
            with open(path, "rb") as f:
                m = mailbox.mboxMessage(f.read())
            sender = email.utils.parseaddr(m.get("Return-path") or m.get("From") or "")[1]
            m.set_from(sender or "MAILER-DAEMON", True)
            box.add(m)
        box.flush()
    finally:
        box.unlock()
        box.close()
    return 0


def tax(args):
    with open(args[0], encoding="utf-8") as f:
        game = json.load(f)
    family, rate = int(args[1]), int(args[2])
    castles = [t for t in game["territories"] if t["owner"] == family and t["castleLevel"] > 1]
    wrong = [t["territory"] for t in castles if t["taxRate"] != rate]
    if not castles or wrong:
        print("family %d: %d castles, tax not %d%% in %s" % (family, len(castles), rate, wrong))
        return 1
    return 0


def main():
    commands = {"check": check, "find": find, "text": text, "mbox": to_mbox, "tax": tax}
    if len(sys.argv) < 3 or sys.argv[1] not in commands:
        sys.stderr.write(__doc__)
        return 2
    return commands[sys.argv[1]](sys.argv[2:])


if __name__ == "__main__":
    sys.exit(main())
