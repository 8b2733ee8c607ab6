"""The main window from outside: a look-up typed into the input box, the word
list, title and status bar it gives; a second start handing over to the
running one; closing writes the settings, and the next start reopens on the
same dictionary, direction, window rectangle and history. With the
English-Czech set made by vokra-make (VOKRA_E2E_DATA, else the folder
tools/run fills) the status bar shows the pronunciation of the word looked up."""
import os
import sys

from vokra_driver import Vokra, make_set, read_profile, wait_until

PAIRS = [("cat", "kočka", "N"), ("dog", "pes", "N"), ("dogma", "dogma", "N"),
         ("door", "dveře", "N"), ("house", "dům", "N"), ("run", "běžet", "V")]


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def row_of(rows, headword):
    return next((i for i, r in enumerate(rows) if r and r[0].strip() == headword), -1)


def entry_count(text):
    """The number the entry count pane starts with ("6 entries"), else None."""
    words = text.split()
    return int(words[0]) if words and words[0].isdigit() else None


def full_set_folder():
    """A folder with the whole English-Czech set and its pronunciations, or None."""
    folder = os.environ.get("VOKRA_E2E_DATA") or os.path.join(os.path.expanduser("~"), ".config", "Verbatix")
    if all(os.path.exists(os.path.join(folder, name)) for name in ("ENCZ.DBF", "PRONEN.DAT")):
        return folder
    return None


def history_keys(profile):
    """The English-Czech history as stored: keys HE0..HE29 of whichever section holds them."""
    for keys in profile.values():
        found = {k: v for k, v in keys.items() if k.upper().startswith("HE") and k[2:].isdigit()}
        if found:
            return found
    return {}


make_set(PAIRS)

with Vokra("-lA") as first:
    # Type a word, press Enter: the list opens at it, the first row selected.
    first.type("dog")
    first.press("Return")
    wait_until(lambda: row_of(first.rows(), "dog") == 0, what="dog at the top of the list")
    rows = first.rows()
    check(rows[0][1].strip() == "pes", "dog translates as pes, got %r" % (rows[0],))
    check(row_of(rows, "dogma") == 1 and row_of(rows, "door") == 2, "dictionary order: %r" % rows[:4])
    check(first.selected_row() == 0, "the first row is selected")
    title = first.title()
    check("(EN->CZ)" in title, "title names the languages: %r" % title)
    status = wait_until(lambda: [t for t in first.status_texts() if entry_count(t)] and first.status_texts(),
                        what="the entry count in the status bar")
    count = next(entry_count(t) for t in status if entry_count(t))
    check(count == len(PAIRS), "the entry count pane counts the pairs: %r" % status)
    print("look-up: %r | %r | %r" % (rows[0], title, status))

    # A second start with several instances not allowed hands over and ends.
    second = Vokra("-lA", wait=False)
    check(second.wait_exit(30) == 0, "the second start ended by itself")
    check(first.process.poll() is None, "the first instance still runs")

    # Leave a rectangle and the other direction to be remembered, then close.
    first.move_resize(120, 90, 720, 520)
    wait_until(lambda: first.geometry()[2:] == (720, 520), what="the new window size")
    before = first.geometry()
    first.command("Reverse direction")
    wait_until(lambda: "(CZ->EN)" in first.title(), what="the direction to turn")
    first.retype("pes")
    first.press("Return")
    wait_until(lambda: row_of(first.rows(), "pes") == 0, what="pes at the top of the list")
    direction_title = first.title()
    check(first.close() == 0, "closing ends the program cleanly")

profile = read_profile()
history = history_keys(profile)
check(history.get("HE0", "0") != "0", "closing wrote the history: %r" % profile)

with Vokra("-lA") as again:
    after = again.geometry()
    check(all(abs(a - b) <= 2 for a, b in zip(after, before)),
          "the window reopens where it was: %r, was %r" % (after, before))
    check(again.title() == direction_title, "same dictionary and direction: %r, was %r" %
          (again.title(), direction_title))
    check(again.close() == 0, "the second close ends cleanly")

later = history_keys(read_profile())
check(later == history, "the history survives the restart: %r, was %r" % (later, history))

# The whole set made by vokra-make, left as it is: a user folder of its own
# whose search path names the set's folder.
data = full_set_folder()
if data is None:
    print("SKIP (pronunciation): no English-Czech set made by vokra-make; set VOKRA_E2E_DATA")
else:
    os.environ["XDG_CONFIG_HOME"] = os.path.join(os.environ["VOKRA_E2E_WORK"], "config-full")
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Verbatix")
    os.makedirs(folder)
    with open(os.path.join(folder, "MOSKETA.INI"), "w") as f:
        f.write("[DIRECTORIES]\nPATH=%s\n" % data)
    with Vokra("-lA") as full:
        full.type("dog")
        full.press("Return")
        wait_until(lambda: row_of(full.rows(), "dog") == 0, what="dog at the top of the whole set")
        check(full.rows()[0][1].strip() == "pes", "dog translates as pes first: %r" % (full.rows()[0],))
        status = wait_until(lambda: [t for t in full.status_texts() if "[" in t] and full.status_texts(),
                            what="the pronunciation in the status bar")
        check("[dˈɑːg]" in [t.strip() for t in status], "the pronunciation of dog: %r" % status)
        print("whole set: %r | %r" % (full.rows()[0], status))
        check(full.close() == 0, "closing ends the program cleanly")
print("main window: ok")
