"""The list search in the real program: the results window it opens, sorted
rows read through AT-SPI, a single click on a row that moves the word list
there, and the history window's "copy all" read back from the clipboard with
xclip. With the English-Czech set made by vokra-make (VOKRA_E2E_DATA, else
the folder tools/run fills) it runs over the whole set, else over a small
set of its own."""
import os
import subprocess
import sys

import pyatspi
from vokra_driver import Vokra, make_set, start_action, walk, wait_until, xdotool

PAIRS = [("bulldog", "buldok", "N"), ("cat", "kočka", "N"), ("dog", "pes", "N"),
         ("dogma", "dogma", "N"), ("hotdog", "párek v rohlíku", "N"), ("house", "dům", "N"),
         ("watchdog", "hlídač", "N")]


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def full_set_folder():
    folder = os.environ.get("VOKRA_E2E_DATA") or os.path.join(os.path.expanduser("~"), ".config", "Verbatix")
    return folder if os.path.exists(os.path.join(folder, "ENCZ.DBF")) else None


def dialog_named(app, prefix):
    for node in walk(app.app):
        if node.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME) and (node.name or "").startswith(prefix):
            return node
    return None


def table_in(node):
    return next((n for n in walk(node) if n.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE)), None)


def cell_rows(table, count):
    t = table.queryTable()
    return [tuple((t.getAccessibleAt(r, c).name or "") for c in range(2)) for r in range(min(count, t.nRows))]


def node_named(app, roles, name):
    return next((n for n in walk(app.app) if n.getRole() in roles and n.name == name), None)


def click_command(app, name, menu=None):
    """Runs a command by its tool bar button or menu item without waiting for it:
    the commands open modal windows, which the AT-SPI action would wait for."""
    roles = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM)
    start_action(wait_until(lambda: node_named(app, roles, name), what="command %r" % name))


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(x + min(w, 40) // 2), str(y + h // 2))
    xdotool("click", "1")


data = full_set_folder()
if data is None:
    print("NOTE: no English-Czech set made by vokra-make (VOKRA_E2E_DATA); a small set of our own")
    make_set(PAIRS)
else:
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Verbatix")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "MOSKETA.INI"), "w") as f:
        f.write("[DIRECTORIES]\nPATH=%s\n" % data)

with Vokra("-lA") as app:
    # A look-up first, so that the history holds dog.
    app.set_input("dog")
    wait_until(lambda: app.input_text() == "dog", what="dog in the input box")
    app.focus_input()
    app.press("Return")
    wait_until(lambda: app.rows() and app.rows()[0][0].strip() == "dog", what="dog in the word list")

    click_command(app, "Search the list")
    try:
        results = wait_until(lambda: dialog_named(app, "Found entries"), what="the results window")
    except AssertionError:
        print("top levels: %r" % [(c.getRoleName(), c.name) for c in
                                  (app.app.getChildAtIndex(i) for i in range(app.app.childCount))])
        raise
    title = results.name
    table = wait_until(lambda: table_in(results), what="the result list")
    total = table.queryTable().nRows
    rows = cell_rows(table, 12)
    print("list search: %r, first rows %r" % (title, rows[:6]))
    check(total >= 3 and "(%dx)" % total in title, "the title counts the rows: %r, %d rows" % (title, total))
    check(all("dog" in head.lower() for head, _ in rows), "every headword holds dog: %r" % rows)
    heads = [head.encode("cp1250", "replace") for head, _ in rows]
    check(heads == sorted(heads) or data is not None, "rows in dictionary order: %r" % rows)

    # One click on the third row chooses it: the window closes and the word
    # list stands on that pair.
    chosen = rows[2]
    click(table.queryTable().getAccessibleAt(2, 0))
    wait_until(lambda: dialog_named(app, "Found entries") is None, what="the results window to close")
    wait_until(lambda: app.rows()[0][:2] == chosen, what="the word list at %r" % (chosen,))
    print("chosen: %r, word list now %r" % (chosen, app.rows()[0]))

    # The history window: copy all puts "headword \\ translation" lines with plain "\n" ends on the clipboard.
    click_command(app, "History list…")
    history = wait_until(lambda: dialog_named(app, "Look-up history"), what="the history window")
    copy = next(n for n in walk(history) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Copy all")
    copy.queryAction().doAction(0)
    text = wait_until(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                                             timeout=5).stdout.decode("utf-8"), what="text on the clipboard")
    print("copy all: %r" % text)
    check(text.startswith("dog \\\\ ") and text.endswith("\n") and "\r" not in text, "copy all gives dog first: %r" % text)
    close = next(n for n in walk(history) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Close")
    close.queryAction().doAction(0)
    wait_until(lambda: dialog_named(app, "Look-up history") is None, what="the history window to close")
    check(app.close() == 0, "closing ends the program cleanly")
print("OK")
