"""The message catalogs: every string of the Czech catalog exists in the
English, German and Slovak ones (and none of theirs is unknown to Czech),
the strings that name files, sections and keys are the same everywhere,
printf and %N placeholders match the Czech string, and every line is one the
loader reads (a comment, blank, or NUMBER<tab>TEXT once per number)."""
import os
import re
import sys

FIXED = {10, 11, 13, 17, 19, 20, 21, 28, 29, 31, 32, 46, 49, 132, 32798, 61263}
FIXED |= set(range(2000, 2015)) | set(range(2101, 2116))
PLACEHOLDER = re.compile(r"%(?:[-+ #0]*\d*(?:\.\d+)?l{0,2}[dsuxXcf]|\d)")


def read(path):
    strings, problems = {}, []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line or line.startswith("#"):
                continue
            key, tab, text = line.partition("\t")
            if not tab or not key.isdigit():
                problems.append("%s:%d: not NUMBER<tab>TEXT: %r" % (path, number, line[:40]))
                continue
            if int(key) in strings:
                problems.append("%s:%d: %s twice" % (path, number, key))
            strings[int(key)] = text
    return strings, problems


def check(folder):
    catalogs, problems = {}, []
    for code in ("CZ", "EN", "DE", "SK"):
        catalogs[code], found = read(os.path.join(folder, code + ".txt"))
        problems += found
    czech = catalogs["CZ"]
    for code in ("EN", "DE", "SK"):
        other = catalogs[code]
        for n in sorted(set(czech) - set(other)):
            problems.append("%s lacks %d (%s)" % (code, n, czech[n][:40]))
        for n in sorted(set(other) - set(czech)):
            problems.append("%s has %d, which CZ lacks" % (code, n))
        for n in sorted(set(czech) & set(other)):
            if n in FIXED and other[n] != czech[n]:
                problems.append("%s %d is %r, the fixed string is %r" % (code, n, other[n], czech[n]))
            if sorted(PLACEHOLDER.findall(other[n])) != sorted(PLACEHOLDER.findall(czech[n])):
                problems.append("%s %d placeholders %s differ from CZ %s" % (
                    code, n, PLACEHOLDER.findall(other[n]), PLACEHOLDER.findall(czech[n])))
    for n in sorted(FIXED - set(czech)):
        problems.append("CZ lacks the fixed string %d" % n)
    return problems


if __name__ == "__main__":
    found = check(sys.argv[1])
    for p in found:
        print(p)
    sys.exit(1 if found else 0)
