"""The found-sentence window from outside: a word typed into the input box,
the phrase search command, the window with its text read back through
AT-SPI and, after a drag over it, through the clipboard; Escape closes it and
the input box has the focus again.

On a set made from a word list (no phrase tables) the window shows the typed
word and its translations. With VOKRA_FIND_DATA naming the folder of a full
English-Czech set made by vokra-make, the same is done there over its phrase
tables, for an English and a Czech query."""
import os
import shutil
import subprocess
import sys
import time

import pyatspi
from vokra_driver import WORK, Vokra, make_set, wait_until, walk, xdotool

PAIRS = [("dog", "pes", "N"), ("dog", "pronásledovat", "V"), ("door", "dveře", "N")]
SEARCH = "Search phrases and sentences"  # command 32877 in the English catalog
VIEW = "Found sentences and phrases"


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def find_view(vokra):
    for node in walk(vokra.app):
        if node.name == VIEW and "Text" in pyatspi.listInterfaces(node):
            return node
    return None


def click_command(vokra, name):
    """Clicks the tool bar button of a command. (Its accessible action would wait
    for the modal window it opens to close.)"""
    for node in walk(vokra.app):
        if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON) and node.name == name:
            x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2))
            xdotool("click", "1")
            return
    raise AssertionError("no button %r" % name)


def view_text(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def clipboard():
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True)
    return out.stdout if out.returncode == 0 else ""


def search_and_read(vokra, word):
    """Types word, runs the phrase search, returns (text, copied, view extents)."""
    if vokra.geometry()[2] < 1100:  # room for every tool bar button
        vokra.move_resize(0, 0, 1200, 700)
        wait_until(lambda: vokra.geometry()[2] >= 1100, what="the wider window")
    vokra.retype(word)
    click_command(vokra, SEARCH)
    view = wait_until(lambda: find_view(vokra), what="the found-sentence window")
    text = wait_until(lambda: view_text(view), what="text in the view")
    x, y, w, h = view.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    copied = ""
    if shutil.which("xclip"):
        # Drag over the first two lines of the view and copy with Ctrl+C.
        xdotool("mousemove", "--sync", str(x + 3), str(y + 4))
        xdotool("mousedown", "1")
        xdotool("mousemove", "--sync", str(x + w - 40), str(y + 30))
        xdotool("mouseup", "1")
        xdotool("key", "ctrl+c")
        copied = wait_until(clipboard, what="the copied selection")
    xdotool("key", "Escape")
    wait_until(lambda: find_view(vokra) is None, what="the window to close")
    wait_until(lambda: vokra.input_box().getState().contains(pyatspi.STATE_FOCUSED),
               what="the focus back in the input box")
    return text, copied, (x, y, w, h)


make_set(PAIRS)
with Vokra("-lA") as vokra:
    text, copied, extents = search_and_read(vokra, "dog")
    print("pair display: %r, copied %r" % (text, copied))
    check(text.split("\n")[0].strip() == "dog", "the query heads the window: %r" % text)
    check("pes" in text and "pronásledovat" in text, "the translations under dog follow: %r" % text)
    check(extents[2] > 100 and extents[3] > 100, "the view has a size: %r" % (extents,))
    if copied:
        check("dog" in copied, "the drag copied the text: %r" % copied)
    check(vokra.close() == 0, "closing ends the program cleanly")

full = os.environ.get("VOKRA_FIND_DATA", "")
if full and os.path.exists(os.path.join(full, "ENCZ.DBF")):
    data = os.path.join(WORK, "full-set")
    shutil.copytree(full, data)
    os.environ["VOKRADIR"] = data
    os.environ["XDG_CONFIG_HOME"] = os.path.join(WORK, "config-full")  # not the small set's folder
    with Vokra("-lA") as vokra:
        started = time.monotonic()
        text, copied, _ = search_and_read(vokra, "house")
        lines = text.split("\n")
        print("house: %d blocks in %.1f s, first %r, copied %r" %
              (len(lines), time.monotonic() - started, lines[:2], copied[:80]))
        check(len(lines) > 5 and all("house" in l.lower() for l in lines[:5]),
              "example sentences with house: %r" % lines[:5])
        vokra.command("Reverse direction")
        wait_until(lambda: "(CZ->EN)" in vokra.title(), what="the direction to turn")
        text, copied, _ = search_and_read(vokra, "dům")
        lines = text.split("\n")
        print("dům: %d blocks, first %r" % (len(lines), lines[:2]))
        check(len(lines) > 2 and "dům" in text, "example sentences with dům: %r" % lines[:5])
        check(vokra.close() == 0, "closing ends the program cleanly")
else:
    print("NOTE: VOKRA_FIND_DATA names no full set; the phrase-table search was not run")
print("find window: ok")
