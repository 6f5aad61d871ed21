#!/usr/bin/env python3
"""Fails when a screen text has no finished translation in a language.

Copies the committed .ts files aside, brings the copies up to date with the
code (keeping texts the code no longer has), and reports every entry that is
unfinished (a new or changed text), vanished or obsolete (a text the code no
longer has), a translation file an area lacks, and translations that lose a
placeholder (%1) or a mnemonic (&). The translated help pages must be
every English page, with the same links and anchors.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d")
# A mnemonic is one '&' before a letter; "&&" is a literal ampersand and
# "&amp;" in rich text is an entity.
MNEMONIC = re.compile(r"(?<!&)&(?![&#]|[a-z]+;)(?=\w)")


def text_of(element):
    if element is None:
        return ""
    return "".join(element.itertext())


def check_file(path, problems):
    name = os.path.basename(path)
    root = ET.parse(path).getroot()
    count = 0
    for context in root.iter("context"):
        context_name = text_of(context.find("name"))
        for message in context.iter("message"):
            count += 1
            source = text_of(message.find("source"))
            translation = message.find("translation")
            where = f"{name}: [{context_name}] {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "missing"):
                problems.append(f"{where}: not translated")
                continue
            if kind in ("vanished", "obsolete"):
                problems.append(f"{where}: no longer in the code")
                continue
            target = text_of(translation)
            if not target.strip() and source.strip():
                problems.append(f"{where}: empty translation")
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(target)):
                problems.append(f"{where}: placeholders differ in {target!r}")
            if bool(MNEMONIC.search(source)) != bool(MNEMONIC.search(target)):
                problems.append(f"{where}: mnemonic lost or added in {target!r}")
    return count


LINK = re.compile(r'\b(?:href|id|name)\s*=\s*"([^"]*)"')
IMAGE = re.compile(r'\bsrc\s*=\s*"([^"]*)"')


def check_help(help_dir, problems):
    english = sorted(f for f in os.listdir(help_dir) if f.endswith(".html"))
    for lang in sorted(os.listdir(help_dir)):
        lang_dir = os.path.join(help_dir, lang)
        if not os.path.isdir(lang_dir) or not re.fullmatch(r"[a-z]{2}", lang):
            continue
        for page in english:
            translated = os.path.join(lang_dir, page)
            if not os.path.exists(translated):
                problems.append(f"help/{lang}/{page}: missing")
                continue
            with open(os.path.join(help_dir, page), encoding="utf-8") as f:
                source = f.read()
            with open(translated, encoding="utf-8") as f:
                target = f.read()
            if LINK.findall(source) != LINK.findall(target):
                problems.append(f"help/{lang}/{page}: links or anchors differ")
            for image in IMAGE.findall(target):
                if not os.path.exists(os.path.join(lang_dir, image)):
                    problems.append(f"help/{lang}/{page}: no picture {image}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--lupdate", required=True)
    args = parser.parse_args()
    committed_dir = os.path.join(args.source, "translations")
    committed = sorted(f for f in os.listdir(committed_dir) if f.endswith(".ts"))
    problems = []
    with tempfile.TemporaryDirectory() as work:
        for f in committed:
            shutil.copy(os.path.join(committed_dir, f), work)
        env = dict(os.environ, KV_TS_DIR=work, KV_KEEP_OBSOLETE="1", LUPDATE=args.lupdate)
        update = os.path.join(args.source, "scripts", "update-translations.sh")
        subprocess.run(["bash", update], check=True, env=env)
        updated = sorted(f for f in os.listdir(work) if f.endswith(".ts"))
        for f in sorted(set(updated) - set(committed)):
            problems.append(f"{f}: missing from translations/")
        total = 0
        for f in updated:
            if f in committed:
                total += check_file(os.path.join(work, f), problems)
    check_help(os.path.join(args.source, "data", "help"), problems)
    for p in problems:
        print(p)
    print(f"{len(committed)} translation files, {total} entries, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
