"""What the capture's end-to-end tests share: openbox as the window manager,
xclip as the other program on the clipboard, a small Qt window with a
selected line as the program a word is taken from, and checks of the look-up."""
import os
import subprocess
import sys

import pyatspi
from Xlib import Xatom, display as xdisplay

from vokra_driver import wait_until, walk, xdotool

TEXT_WINDOW = os.environ.get("VOKRA_TEXT_WINDOW", "")
PAIRS = [("cat", "kočka", "N"), ("dog", "pes", "N"), ("horse", "kůň", "N"),
         ("house", "dům", "N"), ("tree", "strom", "N")]


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)
    print("ok:", message)


def start_openbox():
    process = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    d = xdisplay.Display()
    check_atom = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    wait_until(lambda: d.screen().root.get_full_property(check_atom, Xatom.WINDOW),
               what="openbox to manage the screen")
    d.close()
    return process


def clip_put(data, mime="text/plain"):
    """Another program copies: xclip owns the clipboard until the next owner."""
    subprocess.run(["xclip", "-selection", "clipboard", "-t", mime], input=data,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=10)


def clip_get(mime=None):
    args = ["xclip", "-o", "-selection", "clipboard"] + (["-t", mime] if mime else [])
    result = subprocess.run(args, capture_output=True, timeout=10)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


class TextWindow:
    """The other program: a window with a selected line of text."""

    def __init__(self, text, deaf=False):
        self.process = subprocess.Popen([TEXT_WINDOW] + (["--deaf"] if deaf else []) + [text])
        self.window = wait_until(self._window, what="the text window to map")

    def _window(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             capture_output=True, text=True).stdout.split()
        return out[0] if out else None

    def activate(self, vokra):
        """Makes this window the active one and waits until vokra knows it is not."""
        xdotool("windowactivate", "--sync", self.window)
        wait_until(lambda: not vokra.frame().getState().contains(pyatspi.STATE_ACTIVE),
                   what="vokra to lose the activation")

    def close(self):
        self.process.kill()
        self.process.wait()


def active_window():
    return xdotool("getactivewindow").strip()


def headword_row(vokra, word):
    rows = vokra.rows()
    return next((i for i, r in enumerate(rows) if r and r[0].strip() == word), -1)


def looked_up(vokra, word):
    """The input box holds the word and the list shows it selected."""
    wait_until(lambda: vokra.input_text() == word, what="%r in the input box" % word)
    wait_until(lambda: headword_row(vokra, word) == vokra.selected_row() >= 0,
               what="%r selected in the list" % word)
    return True


def message_box(vokra):
    for node in walk(vokra.app, limit=8):
        if node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            return node
    return None




def require_desktop():
    """Skips the test (exit 77) when the text window, openbox or xclip is missing."""
    if not TEXT_WINDOW or not os.access(TEXT_WINDOW, os.X_OK):
        print("SKIP: the text window helper is not built")
        sys.exit(77)
    for tool in ("openbox", "xclip"):
        if subprocess.run(["sh", "-c", "command -v " + tool], capture_output=True).returncode != 0:
            print("SKIP: %s is missing" % tool)
            sys.exit(77)


def open_dialog(vokra, item, menu_key, title):
    """Opens a dialog from its menu item with a click (an accessible action would
    wait for the dialog to close) and answers the dialog's accessible node."""
    vokra.press(menu_key)
    node = wait_until(lambda: next((n for n in walk(vokra.app) if n.getRole() == pyatspi.ROLE_MENU_ITEM and
                                    n.name == item and n.getState().contains(pyatspi.STATE_SHOWING)), None),
                      what="menu item %r" % item)
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1")
    return wait_until(lambda: next((n for n in walk(vokra.app) if n.getRole() in
                                    (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and title in (n.name or "")), None),
                      what="a window named %r" % title)


def press_button(window, name):
    for node in walk(window):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.replace("&", "") == name:
            node.queryAction().doAction(0)
            return
    raise AssertionError("no button %r in %r" % (name, window.name))


def screenshot(name):
    """With VOKRA_E2E_SHOTS naming a folder, a picture of the screen as NAME.png there."""
    folder = os.environ.get("VOKRA_E2E_SHOTS")
    if folder:
        shot = os.path.join(folder, name + ".png")
        subprocess.run("xwd -root | /usr/bin/convert xwd:- png:'%s'" % shot, shell=True, check=True)
