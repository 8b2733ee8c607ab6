"""The keyboard from outside, on an X display with the layouts us, cz and de
(XKB groups 0, 1, 2): with system layouts followed and the languages
assigned, switching the dictionary or the direction locks the display to the
assigned group while the program is active, and another program that
becomes active gets the user's group back; with remapping on, the program
chooses the English layout, and keys typed with xdotool reach the input
box as the layout of the dictionary's language puts them (a Czech keyboard
for English, a German one for German), accent keys included. With both on, a side with its own layout types with
that layout and a side without one is remapped (one of the two acts on a
key: the accent key twice then e gives "é")."""
import ctypes
import os
import shutil
import subprocess
import sys

from Xlib import Xatom
from Xlib.display import Display as Xdisplay

from desktop import TextWindow
from vokra_driver import Vokra, make_set, user_folder, wait_until, xdotool

PAIRS = [("cat", "kočka", "N"), ("dog", "pes", "N"), ("house", "dům", "N")]


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


class Xkb:
    """The display's keyboard group through libX11's XKB calls."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XkbGetState.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_void_p]
        self.x.XkbLockGroup.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = self.x.XOpenDisplay(None)
        check(self.display, "the test opens the display")

    def group(self):
        state = (ctypes.c_ubyte * 32)()  # XkbStateRec: the group is its first byte
        self.x.XkbGetState(self.display, 0x100, state)
        return state[0]

    def group_count(self):
        """The groups of the keymap the server holds, as xkbcomp reads it back."""
        keymap = subprocess.run(["xkbcomp", os.environ["DISPLAY"], "-"], capture_output=True, text=True).stdout
        return sum(1 for line in keymap.splitlines() if line.strip().startswith("name[group"))

    def lock(self, group):
        self.x.XkbLockGroup(self.display, 0x100, group)
        self.x.XSync(self.display, 0)


def write_profile(settings, layouts=None):
    lines = ["[Settings]"] + ["%s=%d" % kv for kv in settings.items()]
    if layouts:
        lines += ["[Layouts]"] + ["%s=%d" % kv for kv in layouts.items()]
    with open(os.path.join(user_folder(), "vokra.INI"), "w") as f:
        f.write("\n".join(lines) + "\n")


def german_copy(folder):
    """The English-Czech set copied as a German-Czech one (DECZ.DBF and its indexes)."""
    for source, target in (("ENCZ.DBF", "DECZ.DBF"), ("ENCZ.CDX", "DECZ.CDX"), ("CZEN.CDX", "CZDE.CDX"),
                           ("ENCZ2.DBF", "DECZ2.DBF")):
        if os.path.exists(os.path.join(folder, source)):
            shutil.copy(os.path.join(folder, source), os.path.join(folder, target))


if not shutil.which("setxkbmap") or not shutil.which("xkbcomp"):
    print("SKIP: setxkbmap or xkbcomp is missing (x11-xkb-utils)")
    sys.exit(77)
# The test's own connection comes first: an X server that loses its last
# client resets and reloads its default keymap, which would undo setxkbmap.
xkb = Xkb()
subprocess.run(["setxkbmap", "-layout", "us,cz,de"], check=True)
check(xkb.group_count() == 3, "setxkbmap installs three groups, the display has %d" % xkb.group_count())
folder = os.path.dirname(make_set(PAIRS))
german_copy(folder)

# System layouts: Czech typed with cz, English with us, German with de.
write_profile({"Type": 0, "System": 1}, {"CZ": 0x0405, "EN": 0x0409, "DE": 0x0407})
xkb.lock(1)
with Vokra("-lA", "-d0") as app:
    app.focus_input()  # layouts follow only while the program is the active one
    wait_until(lambda: xkb.group() == 0, what="the English layout at start (group 0), group %d" % xkb.group())
    wait_until(lambda: "Keyboard: system layouts" in app.status_texts(),
               what="the keyboard pane, status bar %r" % app.status_texts())
    app.command("German-Czech dictionary")
    wait_until(lambda: "DE" in app.title(), what="the German-Czech dictionary, title %r" % app.title())
    wait_until(lambda: xkb.group() == 2, what="the German layout after the switch, group %d" % xkb.group())
    app.command("Czech headwords")
    wait_until(lambda: xkb.group() == 1, what="the Czech layout for Czech headwords, group %d" % xkb.group())
    app.command("Foreign headwords")
    wait_until(lambda: xkb.group() == 2, what="the German layout again, group %d" % xkb.group())
    app.command("English-Czech dictionary")
    wait_until(lambda: xkb.group() == 0, what="the English layout again, group %d" % xkb.group())
    print("system layouts: EN -> group 0, DE -> group 2, Czech headwords -> group 1")
    # The group is the whole display's: another program that becomes active
    # types with the user's group again, and the program's own comes back
    # with the program.
    other = TextWindow("elsewhere")
    xdotool("windowfocus", "--sync", other.window)
    wait_until(lambda: xkb.group() == 1, what="the user's group for the other program, group %d" % xkb.group())
    app.focus_input()
    wait_until(lambda: xkb.group() == 0, what="the program's group again, group %d" % xkb.group())
    other.close()
    app.close()
check(xkb.group() == 1, "the program's end puts the user's group back, group %d" % xkb.group())
print("system layouts: the user's group for other programs and after the end")

# Remapping: an English layout is chosen at start, then it types and the
# program remaps. xdotool picks keys by key symbol from any group (the German
# group's Shift+0 for "="), so the typing runs over a US keymap alone.
xkb.lock(1)
write_profile({"Type": 1, "System": 0, "QWERTY": 1})
with Vokra("-lA", "-d0") as app:
    app.focus_input()
    wait_until(lambda: xkb.group() == 0, what="the English layout chosen at start, group %d" % xkb.group())
    wait_until(lambda: "Keyboard: remapping" in app.status_texts(),
               what="the keyboard pane, status bar %r" % app.status_texts())
    subprocess.run(["setxkbmap", "-layout", "us"], check=True)
    app.wait_first_poll()
    app.focus_input()
    app.set_input("")
    # English side: the Czech table; "=" is the acute accent key, Shift+"=" the caron.
    subprocess.run(["xdotool", "key", "--delay", "60", "2", "3", "equal", "e", "plus", "c", "y"], check=True)
    wait_until(lambda: app.input_text() == "ěšéčy", what="remapped Czech letters, got %r" % app.input_text())
    app.command("German-Czech dictionary")
    app.focus_input()
    app.set_input("")
    subprocess.run(["xdotool", "key", "--delay", "60", "bracketleft", "semicolon", "apostrophe", "minus",
                    "shift+bracketleft"], check=True)
    wait_until(lambda: app.input_text() == "üöäßÜ", what="remapped German letters, got %r" % app.input_text())
    print("remapping: %r" % app.input_text())
    app.close()
# Layout names the program does not know (the rules names rewritten): the
# groups have no language, so no assigned layout is found and the group the
# user chose stays.
subprocess.run(["setxkbmap", "-layout", "us,cz,de"], check=True)
x = Xdisplay()
x.screen().root.change_property(x.intern_atom("_XKB_RULES_NAMES"), Xatom.STRING, 8,
                                b"evdev\0pc105\0xx,yy,zz\0\0\0")
x.sync()
xkb.lock(1)
write_profile({"Type": 0, "System": 1}, {"CZ": 0x0405, "EN": 0x0409, "DE": 0x0407})
with Vokra("-lA", "-d0") as app:
    app.focus_input()
    app.command("German-Czech dictionary")
    wait_until(lambda: "DE" in app.title(), what="the German-Czech dictionary, title %r" % app.title())
    app.command("Czech headwords")
    app.command("English-Czech dictionary")
    wait_until(lambda: "EN" in app.title(), what="the English-Czech dictionary, title %r" % app.title())
    check(xkb.group() == 1, "unknown layout names leave the group, group %d" % xkb.group())
    app.close()

# Remapping and system layouts both on: English has its layout (us) and types
# with it alone; Czech has none installed here and is remapped. (A US keymap
# alone: xdotool would take "=" from any group.)
subprocess.run(["setxkbmap", "-layout", "us"], check=True)
xkb.lock(0)
write_profile({"Type": 1, "System": 1, "QWERTY": 1}, {"CZ": 0x0405, "EN": 0x0409, "DE": 0x0407})
with Vokra("-lA", "-d0") as app:
    app.wait_first_poll()
    app.focus_input()
    app.set_input("")
    subprocess.run(["xdotool", "key", "--delay", "60", "2", "3", "equal", "e"], check=True)
    wait_until(lambda: app.input_text() == "23=e", what="the English layout's own keys, got %r" % app.input_text())
    app.command("Czech headwords")
    app.focus_input()
    app.set_input("")
    subprocess.run(["xdotool", "key", "--delay", "60", "2", "3", "equal", "equal", "e"], check=True)
    wait_until(lambda: app.input_text() == "ěšé", what="remapped Czech, the accent key twice: got %r" % app.input_text())
    print("both on: English typed with its layout %r, Czech remapped %r" % ("23=e", app.input_text()))
    app.close()
print("keyboard e2e: ok")
