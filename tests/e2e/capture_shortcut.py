"""The global capture shortcut under openbox: switched on in its dialog, the
key combination (Ctrl+Alt+W) takes the word selected in the active program
into Vokra's input box and list without switching to Vokra first, and gives
that program the focus back; switched off, the combination is free for other
programs again; a combination another program holds is refused with a
message and the shortcut stays off."""
import pyatspi
from Xlib import X, XK, error, display as xdisplay

from desktop import (PAIRS, TextWindow, active_window, check, clip_get, looked_up, message_box, open_dialog,
                     press_button, require_desktop, screenshot, start_openbox)
from vokra_driver import Vokra, make_set, read_profile, wait_until, walk, xdotool

ITEM, TITLE = "Global capture shortcut…", "Global capture shortcut"


def grab_combination(d):
    """Tries to grab Ctrl+Alt+W for this test as another program would; True
    when the server grants it (nobody else holds it)."""
    keycode = d.keysym_to_keycode(XK.string_to_keysym("w"))
    refused = error.CatchError(error.BadAccess)
    d.screen().root.grab_key(keycode, X.ControlMask | X.Mod1Mask, True, X.GrabModeAsync, X.GrabModeAsync,
                             onerror=refused)
    d.sync()
    return refused.get_error() is None


def set_shortcut(vokra, on, shot=None):
    box = open_dialog(vokra, ITEM, "alt+o", TITLE)
    if shot:
        screenshot(shot)
    switch = next(n for n in walk(box) if n.getRole() == pyatspi.ROLE_CHECK_BOX)
    if switch.getState().contains(pyatspi.STATE_CHECKED) != on:
        switch.queryAction().doAction(0)
    wait_until(lambda: switch.getState().contains(pyatspi.STATE_CHECKED) == on, what="the switch set")
    press_button(box, "OK")


def shortcut_setting():
    return read_profile().get("Capture", {}).get("GlobalShortcut")


require_desktop()
wm = start_openbox()
make_set(PAIRS)
probe = xdisplay.Display()
other = None
try:
    with Vokra("-lA") as vokra:
        set_shortcut(vokra, True, "capture-shortcut-dialog")
        wait_until(lambda: shortcut_setting() == "1", what="the setting stored")
        check(not grab_combination(probe), "switched on, Vokra holds Ctrl+Alt+W")

        other = TextWindow("house")
        other.activate(vokra)
        xdotool("key", "ctrl+alt+w")
        check(looked_up(vokra, "house"), "the shortcut in the other window looked up 'house'")
        screenshot("capture-shortcut")
        wait_until(lambda: not clip_get(), what="an empty clipboard after the capture")
        wait_until(lambda: active_window() == other.window, what="the other window to get the focus back")
        check(True, "the other window has the focus again and the clipboard is empty")

        set_shortcut(vokra, False)
        wait_until(lambda: shortcut_setting() == "0", what="the setting stored")
        check(grab_combination(probe), "switched off, the combination is free for other programs")

        # The test now holds the combination: switching on is refused.
        set_shortcut(vokra, True)
        refusal = wait_until(lambda: next((n.name for n in walk(vokra.app) if "used by another program" in
                                           (n.name or "")), None), 10, what="the refusal")
        check("Ctrl+Alt+W" in refusal, "the refusal names the combination: %r" % refusal)
        xdotool("key", "--delay", "100", "Return")
        wait_until(lambda: message_box(vokra) is None, what="the refusal to close")
        check(shortcut_setting() == "0", "and the shortcut stays off")
        check(vokra.close() == 0, "closing ends the program cleanly")
finally:
    if other:
        other.close()
    probe.close()
    wm.kill()
    wm.wait()
print("capture_shortcut: ok")
