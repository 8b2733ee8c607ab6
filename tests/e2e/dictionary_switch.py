"""Switching between the English-Czech and the German-Czech set in the real
window: -lG opens the German interface with the German set, the Dictionary
menu lists both sets, a choice opens the other set with its title and its
look-ups, and the next start reopens the set chosen last."""
import sys

from vokra_driver import Vokra, make_set, wait_until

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
print("dictionary switch: %r" % german_title)
