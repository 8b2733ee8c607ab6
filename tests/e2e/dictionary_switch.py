"""Switching between the English-Czech and the German-Czech set in the real
window: -lG opens the German interface with the German set, the Dictionary
menu lists both sets, a choice opens the other set with its title and its
look-ups, and the next start reopens the set chosen last."""
import os
import sys

import pyatspi
from desktop import screenshot
from vokra_driver import Vokra, make_set, wait_until, walk, xdotool

ENGLISH = [("dog", "pes", "N"), ("house", "dům", "N"), ("run", "běžet", "V")]
GERMAN = [("Haus", "dům", "N", "s"), ("Hund", "pes", "N", "r"), ("gehen", "jít", "V"),
          ("groß", "velký", "A"), ("Straße", "ulice", "N", "e")]


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def first_row(vokra):
    rows = vokra.rows()
    return tuple(cell.strip() for cell in rows[0][:2]) if rows else ()


def choose(vokra, *names):
    """Runs the first of the commands named (in the interface languages a start may have)."""
    for name in names[:-1]:
        try:
            return vokra.command(name)
        except AssertionError:
            pass
    return vokra.command(names[-1])


GERMAN_SET = ("Wörterbuch Deutsch-Tschechisch", "German-Czech dictionary", "Německo-český slovník")


def look_up(vokra, word, expected):
    # Words with ß are put in whole: xdotool has no key for it on the test
    # server's layout.
    if "ß" in word:
        vokra.set_input(word)
    else:
        vokra.retype(word)
    vokra.press("Return")
    wait_until(lambda: first_row(vokra) == expected, what="%s -> %s at the top" % (word, expected))


make_set(ENGLISH)
make_set(GERMAN, name="DECZ.DBF")

with Vokra("-lG") as vokra:
    # The German interface opens the German set.
    wait_until(lambda: "(DE->CZ)" in vokra.title(), what="the German set's title")
    look_up(vokra, "Haus", ("Haus", "dům"))
    look_up(vokra, "Straße", ("Straße", "ulice"))  # ß kept
    look_up(vokra, "groß", ("groß", "velký"))
    german_title = vokra.title()

    vokra.command("Wörterbuch Englisch-Tschechisch")
    wait_until(lambda: "(EN->CZ)" in vokra.title(), what="the English set")
    look_up(vokra, "dog", ("dog", "pes"))
    check(vokra.close() == 0, "closing ends the program cleanly")

with Vokra() as again:
    # The set chosen last, in the interface chosen last.
    wait_until(lambda: "(EN->CZ)" in again.title(), what="the English set reopened")
    look_up(again, "house", ("house", "dům"))
    choose(again, *GERMAN_SET)
    wait_until(lambda: "(DE->CZ)" in again.title(), what="the German set again")
    look_up(again, "Hund", ("Hund", "pes"))
    check(again.close() == 0, "the second close ends cleanly")

with Vokra() as last:
    check(last.title() == german_title, "the German set reopens: %r, was %r" % (last.title(), german_title))
    look_up(last, "gehen", ("gehen", "jít"))
    check(last.close() == 0, "the third close ends cleanly")

# With VOKRA_FIND_DATA naming the folder of the sets vokra-make builds: the
# whole German set in the German interface, a look-up and the found-sentence
# window over its phrase tables (a picture of the look-up with VOKRA_E2E_SHOTS).
full = os.environ.get("VOKRA_FIND_DATA", "")
if full and os.path.exists(os.path.join(full, "DECSTCX.DBF")):
    os.environ["VOKRADIR"] = full
    os.environ["XDG_CONFIG_HOME"] = os.path.join(os.environ["VOKRA_E2E_WORK"], "config-full")
    with Vokra("-lG") as vokra:
        wait_until(lambda: "(DE->CZ)" in vokra.title(), what="the whole German set")
        vokra.move_resize(0, 0, 1200, 700)
        wait_until(lambda: vokra.geometry()[2] >= 1100, what="the wider window")
        look_up(vokra, "Haus", ("Haus", "dům"))
        screenshot("vokra-DE-german-set")
        vokra.retype("Haus")
        for node in walk(vokra.app):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Wendungen und Sätze suchen":
                x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2))
                xdotool("click", "1")
                break
        view = wait_until(lambda: next((n for n in walk(vokra.app) if n.name == "Gefundene Sätze und Wendungen"
                                        and "Text" in pyatspi.listInterfaces(n)), None),
                          what="the found-sentence window")
        text = wait_until(lambda: view.queryText().getText(0, view.queryText().characterCount),
                          what="text in the view")
        check("Haus" in text, "German phrases with Haus: %r" % text[:200])
        xdotool("key", "Escape")
        check(vokra.close() == 0, "closing ends the program cleanly")
print("dictionary switch: %r" % german_title)
