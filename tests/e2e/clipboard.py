"""The clipboard and the capture against other programs, under openbox:
a list word copied out is read back by xclip with its Czech letters; with
watching on, plain text and HTML that xclip puts on the clipboard are looked
up; the capture command brings the word selected in another window into the
input box and the word list, and leaves the clipboard empty; a program that
never answers the copy keys gives no look-up; bad clipboard content (10 MB
of text, HTML the converter refuses, binary data) gives a clear result and
the window keeps working; without a window manager the capture takes the
primary selection."""
import os
import subprocess
import sys
import time

import pyatspi
from Xlib import X, Xatom, display as xdisplay

from vokra_driver import Vokra, make_set, wait_until, walk, xdotool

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
        wait_until(lambda: not vokra.frame().getState().contains(pyatspi.STATE_ACTIVE), 10,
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
    wait_until(lambda: vokra.input_text() == word, 15, what="%r in the input box" % word)
    wait_until(lambda: headword_row(vokra, word) == vokra.selected_row() >= 0, 15,
               what="%r selected in the list" % word)
    return True


def message_box(vokra):
    for node in walk(vokra.app, limit=8):
        if node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            return node
    return None


def capture(vokra):
    xdotool("windowactivate", "--sync", vokra.window)
    vokra.command("Take a word from another application")


if not TEXT_WINDOW or not os.access(TEXT_WINDOW, os.X_OK):
    print("SKIP: the text window helper is not built")
    sys.exit(77)
for tool in ("openbox", "xclip"):
    if subprocess.run(["sh", "-c", "command -v " + tool], capture_output=True).returncode != 0:
        print("SKIP: %s is missing" % tool)
        sys.exit(77)

wm = start_openbox()
make_set(PAIRS)
other = None
try:
    with Vokra("-lA") as vokra:
        # A list word leaves with its Czech letters.
        vokra.type("horse")
        vokra.press("Return")
        wait_until(lambda: headword_row(vokra, "horse") == 0, what="horse at the top")
        vokra.command("Copy the entry (Czech side)")
        wait_until(lambda: clip_get() == "kůň", 10, what="kůň on the clipboard")
        check(clip_get() == "kůň", "the Czech side of horse read back by xclip: %r" % clip_get())
        vokra.command("Copy the entry (foreign side)")
        wait_until(lambda: clip_get() == "horse", 10, what="horse on the clipboard")
        check(True, "the foreign side read back by xclip")

        # Capture: the word selected in the other window is looked up.
        other = TextWindow("house")
        capture(vokra)
        check(looked_up(vokra, "house"), "capture brought 'house' into the input box and the list")
        if os.environ.get("VOKRA_E2E_SHOTS"):
            # A picture of the screen right after the capture, for the documentation.
            shot = os.path.join(os.environ["VOKRA_E2E_SHOTS"], "capture.png")
            subprocess.run("xwd -root | /usr/bin/convert xwd:- png:'%s'" % shot, shell=True, check=True)
        wait_until(lambda: not clip_get(), 10, what="an empty clipboard after the capture")
        check(True, "the clipboard is empty after the capture")
        wait_until(lambda: active_window() == other.window, 10, what="the other window to get the focus back")
        check(True, "the other window has the focus again")
        other.close()

        # A program that never answers the copy keys: nothing is looked up.
        other = TextWindow("tree", deaf=True)
        clip_put(b"cat")
        capture(vokra)
        time.sleep(3)
        check(vokra.input_text() == "", "no answer to the copy keys leaves the input box empty: %r"
              % vokra.input_text())
        check(headword_row(vokra, "tree") != vokra.selected_row(), "and looks nothing up")
        other.close()

        # Watching: what xclip copies while another window is active is looked up.
        other = TextWindow("elsewhere")
        vokra.command("Watch the clipboard")
        other.activate(vokra)
        clip_put("  dog\r\n".encode())
        check(looked_up(vokra, "dog"), "watched plain text 'dog' looked up")
        vokra.command("Convert HTML when pasting")
        other.activate(vokra)
        clip_put("<meta charset='utf-8'><p><b>kočka</b></p>".encode(), "text/html")
        wait_until(lambda: vokra.input_text() == "kočka", 15,
                   what="the HTML's text in the input box (%r, clipboard %r)" % (vokra.input_text(), clip_get()))
        check(True, "watched HTML arrives as its text 'kočka'")
        check(clip_get("text/rtf") is not None and clip_get("text/rtf").startswith("{\\rtf1"),
              "the converted rich text is on the clipboard")
        other.activate(vokra)
        clip_put("<p>cat</p>".encode(), "text/html")
        check(looked_up(vokra, "cat"), "watched HTML 'cat' looked up")

        # Bad input.
        other.activate(vokra)
        clip_put(b"tree " + b"x" * (10 * 1024 * 1024))
        wait_until(lambda: vokra.input_text().startswith("tree x"), 30, what="the start of 10 MB of text")
        check(len(vokra.input_text()) == 240, "10 MB of text: as much as the input box holds (%d)"
              % len(vokra.input_text()))
        other.activate(vokra)
        clip_put(b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 64, "image/png")
        time.sleep(2)
        check(vokra.input_text() == "", "binary data empties the input box: %r" % vokra.input_text()[:20])
        other.activate(vokra)
        clip_put(b"<p>" + b"y" * 310000, "text/html")
        box = wait_until(lambda: message_box(vokra), 20, what="the converter's refusal")
        check(True, "HTML over 300,000 characters: the refusal %r" % box.name)
        xdotool("key", "--delay", "100", "Return")
        wait_until(lambda: message_box(vokra) is None, 10, what="the refusal to close")
        check(vokra.input_text() == "", "refused HTML pastes nothing")
        check(clip_get("text/html") is not None, "and the user's HTML stays on the clipboard")

        # The window still works.
        vokra.retype("horse")
        vokra.press("Return")
        wait_until(lambda: headword_row(vokra, "horse") == 0, what="a typed look-up after all that")

        # Without a window manager no window can be switched to: the capture
        # takes the primary selection and leaves the clipboard alone.
        vokra.command("Watch the clipboard")
        wm.kill()
        wm.wait()
        clip_put(b"cat")
        subprocess.run(["xclip", "-selection", "primary"], input=b" tree\n", check=True, timeout=10,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        vokra.command("Take a word from another application")
        check(looked_up(vokra, "tree"), "without a window manager the primary selection 'tree' is looked up")
        check(clip_get() == "cat", "and the clipboard keeps what it had: %r" % clip_get())
        check(vokra.close() == 0, "closing ends the program cleanly")
finally:
    if other:
        other.close()
    wm.kill()
    wm.wait()
print("clipboard: ok")
