"""Every message number the program's code asks the catalog for is in all four
catalogs. The numbers are collected from the sources: literal arguments of the
calls that read the catalog (Msg, MessageString, CatalogText, ShowMessage(Naming),
StatusMessage) and named constants given to them, alone or plus a literal
(kTexts + 120), where the constant is defined as a number in the same file or
a header. Numbers a loop computes are not seen; the catalogs' own check
(check_catalogs.py) keeps the four catalogs in step for those.
Usage: check_message_ids.py SOURCE_ROOT LANG_FOLDER"""
import os
import re
import sys

from check_catalogs import read

CALLS = r"(?:Msg|MessageString|CatalogText|ShowMessageNaming|ShowMessage|StatusMessage|MsgArgs)"
LITERAL = re.compile(CALLS + r"\(\s*(\d{1,6})\s*[,)]")
NAMED = re.compile(CALLS + r"\(\s*(k[A-Z]\w*)(?:\s*\+\s*(\d{1,6}))?\s*[,)]")
CONSTANT = re.compile(r"\b(k[A-Z]\w*)\s*(?:=\s*|\{\s*)(\d{1,6})\s*[};,]")
FOLDERS = ("src", "tools")


def sources(root):
    for folder in FOLDERS:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    yield os.path.join(base, name)


def collect(root):
    """{number: first place that uses it}."""
    texts = {path: open(path, encoding="utf-8", errors="replace").read() for path in sources(root)}
    # Constants are looked up in the file itself first, then in any file (headers).
    everywhere = {}
    for text in texts.values():
        for name, value in CONSTANT.findall(text):
            everywhere.setdefault(name, int(value))
    used = {}
    for path, text in texts.items():
        local = {name: int(value) for name, value in CONSTANT.findall(text)}
        place = os.path.relpath(path, root)
        for value in LITERAL.findall(text):
            used.setdefault(int(value), place)
        for name, plus in NAMED.findall(text):
            base = local.get(name, everywhere.get(name))
            if base is not None:
                used.setdefault(base + int(plus or 0), place)
    return used


def check(root, folder):
    used = collect(root)
    problems = []
    for code in ("CZ", "EN", "DE", "SK"):
        strings, _ = read(os.path.join(folder, code + ".txt"))
        for number in sorted(set(used) - set(strings)):
            problems.append("%s lacks %d, used in %s" % (code, number, used[number]))
    return used, problems


if __name__ == "__main__":
    used, found = check(sys.argv[1], sys.argv[2])
    for p in found:
        print(p)
    print("%d message numbers used in the code" % len(used))
    sys.exit(1 if found else 0)
