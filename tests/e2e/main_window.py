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
    status = first.status_texts()
    check(len(status) >= 3, "the status bar has its panes: %r" % status)
    counts = [t for t in status if t.split()[:1] and t.split()[0].isdigit()]
    if counts:
        print("status bar: entry count %r" % counts[0])
    else:
        # A label with an accessible name exposes that name, not the text it shows.
        print("NOTE: the status bar panes expose only their names, not their texts: %r" % status)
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
print("main window: ok")
