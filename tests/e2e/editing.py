"""Dictionary editing from outside: a pair added through the entry editor is
in the list, survives closing and a new start; deleting it asks first, and
restoring brings it back."""
import sys

import pyatspi

from desktop import press_button
from vokra_driver import Vokra, make_set, wait_until, walk, xdotool

PAIRS = [("cat", "kočka", "N"), ("dog", "pes", "N"), ("door", "dveře", "N"), ("house", "dům", "N")]


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def row_of(rows, headword):
    return next((i for i, r in enumerate(rows) if r and r[0].strip() == headword), -1)


def node_named(vokra, roles, name):
    for node in walk(vokra.app):
        try:
            if node.getRole() in roles and node.name.replace("&", "") == name:
                return node
        except Exception:
            continue
    return None


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1")


def run_command(vokra, name, menu_key="alt+e"):
    """Clicks the tool bar button or menu item of that name, opening the menu when
    the item is not shown. (An accessible action would wait for the dialog the
    command opens to close.)"""
    roles = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM)
    node = node_named(vokra, roles, name)
    if node is None or not node.getState().contains(pyatspi.STATE_SHOWING):
        vokra.press(menu_key)
        node = wait_until(lambda: (lambda n: n if n and n.getState().contains(pyatspi.STATE_SHOWING) else None)(
            node_named(vokra, (pyatspi.ROLE_MENU_ITEM,), name)), what="menu item %r" % name)
    click(node)


def showing_dialog(vokra, title_part):
    """The dialog on the screen whose title holds title_part, else None (a window
    closed a moment ago may linger on the accessibility bus, hidden)."""
    for node in walk(vokra.app):
        if node.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and \
                title_part in (node.name or "") and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def dialog(vokra, title_part):
    return wait_until(lambda: showing_dialog(vokra, title_part), what="a window named %r" % title_part)


def answer(vokra, title_part, button):
    """Presses a button of the question on the screen and waits for it to close."""
    press_button(dialog(vokra, title_part), button)
    wait_until(lambda: showing_dialog(vokra, title_part) is None, what="the question to close")


def field(window, name):
    for node in walk(window):
        if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and node.name == name:
            return node
    raise AssertionError("no field %r" % name)


def look_up(vokra, word):
    vokra.retype(word)
    vokra.press("Return")
    wait_until(lambda: row_of(vokra.rows(), word) == 0, what="%s at the top of the list" % word)


make_set(PAIRS)

with Vokra("-lA") as first:
    look_up(first, "dog")
    run_command(first, "New entry")
    editor = dialog(first, "Entry editor")
    headword = field(editor, "Headword")
    check(headword.queryText().getText(0, -1) == "dog", "a new pair starts with the selected headword")
    headword.queryEditableText().setTextContents("doghouse")
    field(editor, "Translation").queryEditableText().setTextContents("psí bouda")
    field(editor, "Word type").queryEditableText().setTextContents("N")
    press_button(editor, "OK")
    wait_until(lambda: row_of(first.rows(), "doghouse") >= 0, what="doghouse in the list")
    rows = first.rows()
    added = rows[row_of(rows, "doghouse")]
    check(added[1].strip() == "psí bouda" and added[2].strip().lower() == "n", "the pair as entered: %r" % (added,))
    check(first.close() == 0, "closing ends the program cleanly")

with Vokra("-lA") as again:
    look_up(again, "doghouse")
    check(again.rows()[0][1].strip() == "psí bouda", "the new pair is there after a restart: %r" % again.rows()[:2])

    # Delete asks; No keeps the pair, Yes deletes it.
    run_command(again, "Delete the entry")
    answer(again, "Vokra", "No")
    check(row_of(again.rows(), "doghouse") == 0, "No keeps the pair")
    run_command(again, "Delete the entry")
    answer(again, "Vokra", "Yes")
    wait_until(lambda: row_of(again.rows(), "doghouse") < 0, what="doghouse to go")
    check(row_of(again.rows(), "door") == 0, "the list goes on from the next pair: %r" % again.rows()[:4])

    run_command(again, "Restore the deleted entry")
    wait_until(lambda: row_of(again.rows(), "doghouse") >= 0, what="doghouse to come back")
    check(again.close() == 0, "the second close ends cleanly")

with Vokra("-lA") as third:
    look_up(third, "doghouse")
    check(third.rows()[0][1].strip() == "psí bouda", "the restored pair is kept")
    check(third.close() == 0, "the third close ends cleanly")
print("editing: ok")
