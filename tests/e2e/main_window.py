"""The main window from outside: a look-up typed into the input box, the word
list, title and status bar it gives; a second start handing over to the
running one; closing writes the settings, and the next start reopens on the
same dictionary, direction, window rectangle and history."""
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


def settings_section(profile):
    """The section holding the history keys (H<letter><slot>)."""
    for name, keys in profile.items():
        if any(k.upper().startswith("HE") and k[2:].isdigit() for k in keys):
            return keys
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
    status = first.status_texts()
    check(any("6" in t for t in status), "the status bar shows the entry count: %r" % status)
    print("look-up: %r | %r | %r" % (rows[0], title, status))

    # A second start with several instances not allowed hands over and ends.
    second = Vokra("-lA", wait=False)
    check(second.wait_exit(20) == 0, "the second start ended by itself")
    check(first.process.poll() is None, "the first instance still runs")

    # Leave a rectangle and the other direction to be remembered, then close.
    first.move_resize(120, 90, 720, 520)
    wait_until(lambda: first.geometry()[2:] == (720, 520), what="the new window size")
    before = first.geometry()
    first.press("ctrl+a")
    first.type("pes")
    first.press("Return")
    wait_until(lambda: "(EN->CZ)" in first.title() or "(CZ->EN)" in first.title(), what="a title")
    direction_title = first.title()
    check(first.close() == 0, "closing ends the program cleanly")

profile = read_profile()
history = settings_section(profile)
check(history, "closing wrote the history: %r" % profile)

with Vokra("-lA") as again:
    after = again.geometry()
    check(all(abs(a - b) <= 2 for a, b in zip(after, before)),
          "the window reopens where it was: %r, was %r" % (after, before))
    check(again.title() == direction_title, "same dictionary and direction: %r, was %r" %
          (again.title(), direction_title))
    check(again.close() == 0, "the second close ends cleanly")

check(settings_section(read_profile()) == history, "the history survives the restart")
print("main window: ok")
