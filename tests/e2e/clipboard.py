"""The clipboard and the capture against other programs, under openbox:
a list word copied out is read back by xclip with its Czech letters; with
watching on, plain text and HTML that xclip puts on the clipboard are looked
up; the capture command brings the word selected in another window into the
input box and the word list, and leaves the clipboard empty; a program that
never answers the copy keys gives no look-up; bad clipboard content (10 MB
of text, HTML the converter refuses, binary data) gives a clear result and
the window keeps working; a clipboard owner that never answers holds the
window only for a short wait; without a window manager the capture takes the
primary selection."""
import subprocess
import time

from Xlib import X, display as xdisplay

from desktop import (PAIRS, TextWindow, active_window, check, clip_get, clip_put, headword_row, looked_up,
                     message_box, require_desktop, screenshot, start_openbox)
from vokra_driver import Vokra, make_set, wait_until, xdotool


def hung_owner():
    """A program that takes the clipboard and then never answers a request for it
    (the connection is kept open and its events are never read)."""
    d = xdisplay.Display()
    window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    window.set_selection_owner(d.intern_atom("CLIPBOARD"), X.CurrentTime)
    d.sync()
    return d


def answer_time(vokra):
    """Seconds until the window answers a question through its event loop."""
    started = time.time()
    vokra.input_text()
    return time.time() - started


def capture(vokra):
    xdotool("windowactivate", "--sync", vokra.window)
    vokra.command("Take a word from another application")


require_desktop()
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
        wait_until(lambda: clip_get() == "kůň", what="kůň on the clipboard")
        check(clip_get() == "kůň", "the Czech side of horse read back by xclip: %r" % clip_get())
        vokra.command("Copy the entry (foreign side)")
        wait_until(lambda: clip_get() == "horse", what="horse on the clipboard")
        check(True, "the foreign side read back by xclip")

        # Capture: the word selected in the other window is looked up.
        other = TextWindow("house")
        capture(vokra)
        check(looked_up(vokra, "house"), "capture brought 'house' into the input box and the list")
        screenshot("capture")
        wait_until(lambda: not clip_get(), what="an empty clipboard after the capture")
        check(True, "the clipboard is empty after the capture")
        wait_until(lambda: active_window() == other.window, what="the other window to get the focus back")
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
        wait_until(lambda: vokra.input_text() == "kočka",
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
        wait_until(lambda: vokra.input_text().startswith("tree x"), what="the start of 10 MB of text")
        check(len(vokra.input_text()) == 240, "10 MB of text: as much as the input box holds (%d)"
              % len(vokra.input_text()))
        other.activate(vokra)
        clip_put(b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 64, "image/png")
        wait_until(lambda: vokra.input_text() == "", what="binary data to empty the input box (%r)"
                   % vokra.input_text()[:20])
        check(True, "binary data empties the input box")
        other.activate(vokra)
        clip_put(b"<p>" + b"y" * 310000, "text/html")
        box = wait_until(lambda: message_box(vokra), what="the converter's refusal")
        check(True, "HTML over 300,000 characters: the refusal %r" % box.name)
        xdotool("key", "--delay", "100", "Return")
        wait_until(lambda: message_box(vokra) is None, what="the refusal to close")
        check(vokra.input_text() == "", "refused HTML pastes nothing")
        check(clip_get("text/html") is not None, "and the user's HTML stays on the clipboard")

        # A clipboard owner that never answers holds the window only for a
        # short wait (one second; the toolkit alone would wait five seconds per
        # read, several reads in a row), and once: a paste from the same owner
        # does not wait again. Measured against how long the window takes to
        # answer right now, so a busy machine does not read as a long wait.
        other.activate(vokra)
        usual = max(answer_time(vokra) for _ in range(3))
        silent = hung_owner()
        time.sleep(0.3)
        waited = answer_time(vokra)
        check(waited - usual < 4, "an owner that never answers holds the window %.1f s (usual answer %.1f s)"
              % (waited, usual))
        check(vokra.input_text() == "", "and nothing is pasted")
        vokra.press("ctrl+v")
        waited = answer_time(vokra)
        check(waited - usual < 0.9, "a paste from it answers in %.1f s (usual answer %.1f s)" % (waited, usual))
        silent.close()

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
