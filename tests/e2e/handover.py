"""A second start hands over to the running window and ends: with a word
(-wWORD, as a desktop shortcut or a script gives it) the running window looks
the word up and comes forward; without one it only comes forward (under
openbox, a window manager that brings windows forward)."""
import sys

import pyatspi

from desktop import TextWindow, start_openbox
from vokra_driver import Vokra, make_set, wait_until

PAIRS = [("cat", "kočka", "N"), ("dog", "pes", "N"), ("horse", "kůň", "N"), ("žluťoučký", "yellow", "A")]


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def selected_headword(vokra):
    row = vokra.selected_row()
    rows = vokra.rows()
    return rows[row][0].strip() if 0 <= row < len(rows) else None


def active(vokra):
    return vokra.frame().getState().contains(pyatspi.STATE_ACTIVE)


make_set(PAIRS)
openbox = start_openbox()
with Vokra("-lA") as first:
    first.type("cat")
    first.press("Return")
    wait_until(lambda: selected_headword(first) == "cat", what="cat selected")
    other = TextWindow("elsewhere")
    other.activate(first)

    second = Vokra("-lA", "-whorse", wait=False)
    check(second.wait_exit(30) == 0, "the second start with a word ends by itself")
    wait_until(lambda: first.input_text() == "horse", what="the handed word in the input box, got %r" %
               first.input_text())
    wait_until(lambda: selected_headword(first) == "horse", what="horse selected in the running window")
    wait_until(lambda: active(first), what="the running window to come forward")
    print("hand-over with a word: horse looked up, the window in front")

    other.activate(first)
    third = Vokra("-lA", wait=False)
    check(third.wait_exit(30) == 0, "the start without a word ends by itself")
    wait_until(lambda: active(first), what="the running window to come forward")
    check(first.input_text() == "horse", "without a word nothing is looked up: %r" % first.input_text())

    # A word in the home language, UTF-8 as a script passes it.
    fourth = Vokra("-lA", "-wžluťoučký", wait=False)
    check(fourth.wait_exit(30) == 0, "the start with a Czech word ends by itself")
    wait_until(lambda: first.input_text() == "žluťoučký", what="the Czech word handed over, got %r" %
               first.input_text())
    other.close()
    check(first.close() == 0, "closing ends cleanly")
openbox.kill()
print("hand-over: ok")
