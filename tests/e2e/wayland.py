"""The window under a Wayland compositor (weston, Qt's wayland platform, no X
display for vokra). Under weston's headless back end it opens natively, shows
on the accessibility bus and looks a word up; the capture command, which
cannot make another program copy there, takes the primary selection and the
window stays usable. The headless back end has no seat, and without one no
Wayland client has a clipboard; the clipboard is tried under weston's X11
back end (a seat with a keyboard, inside this test's Xvfb): what vokra copies
is read by wl-paste.
Skipped (77) when weston or Qt's wayland platform is missing; the clipboard
part is skipped when wl-clipboard is missing."""
import contextlib
import glob
import os
import shutil
import subprocess
import sys
import time

from vokra_driver import Vokra, WORK, make_set, wait_until

if not shutil.which("weston"):
    print("SKIP: weston is missing")
    sys.exit(77)
if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
    print("SKIP: Qt's wayland platform is missing (qt6-wayland)")
    sys.exit(77)


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


class WaylandVokra(Vokra):
    """vokra as a Wayland client: found on the accessibility bus, not through X."""

    def wait_ready(self, timeout=30.0):
        self.app = wait_until(self._alive_app, timeout, what="vokra on the accessibility bus")
        wait_until(self.input_box, timeout, what="the input box")
        return self

    def _alive_app(self):
        if self.process.poll() is not None:
            raise AssertionError("vokra ended with %s" % self.process.returncode)
        return self._find_app()


def selected_headword(vokra):
    row = vokra.selected_row()
    rows = vokra.rows()
    return rows[row][0].strip() if 0 <= row < len(rows) else None


@contextlib.contextmanager
def weston_session(socket, *backend):
    """A weston on that socket; inside, this process (and vokra, started from
    it) is a Wayland client of it without X. Yields the client's environment."""
    weston = subprocess.Popen(["weston", *backend, "--socket=" + socket, "--width=1280", "--height=900",
                               "--idle-time=0"],
                              stdout=open(os.path.join(WORK, socket + ".log"), "w"), stderr=subprocess.STDOUT)
    saved = dict(os.environ)
    client = dict(os.environ, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
    client.pop("DISPLAY", None)
    try:
        wait_until(lambda: os.path.exists(os.path.join(os.environ["XDG_RUNTIME_DIR"], socket)), 30,
                   what="weston's socket " + socket)
        os.environ.clear()
        os.environ.update(client)
        yield client
    finally:
        os.environ.clear()
        os.environ.update(saved)
        weston.terminate()
        weston.wait()


def end_by_signal(vokra):
    vokra.process.terminate()
    check(vokra.wait_exit(30) == 0, "vokra ends cleanly on SIGTERM")


def window_and_capture():
    with weston_session("vokra-e2e-wayland", "--backend=headless-backend.so"), \
            WaylandVokra("-lA", "-wdog") as vokra:
        wait_until(lambda: selected_headword(vokra) == "dog", what="dog looked up at start")
        check(vokra.rows()[vokra.selected_row()][1].strip() == "pes", "dog translates as pes")
        print("window: dog -> pes under Wayland")

        vokra.set_input("horse")
        vokra.command("Look up")
        wait_until(lambda: selected_headword(vokra) == "horse", what="horse looked up from the menu")

        # No keys reach other programs here: the capture takes the primary
        # selection (empty: nothing is looked up) and the window stays.
        vokra.command("Take a word from another application")
        time.sleep(1)
        check(vokra.process.poll() is None, "the capture leaves the window running")
        check(selected_headword(vokra) == "horse", "an empty selection looks nothing up")
        end_by_signal(vokra)


def wl_paste(env):
    result = subprocess.run(["wl-paste", "--no-newline"], env=env, capture_output=True, timeout=30)
    return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None


def clipboard():
    if not (shutil.which("wl-copy") and shutil.which("wl-paste")):
        print("SKIP (clipboard part): wl-copy/wl-paste missing (wl-clipboard)")
        return
    # weston's X11 back end: a window of this test's Xvfb, with a seat.
    with weston_session("vokra-e2e-wayland-seat", "--backend=x11-backend.so") as client, \
            WaylandVokra("-lA", "-wdog") as vokra:
        wait_until(lambda: selected_headword(vokra) == "dog", what="dog looked up at start")
        vokra.command("Copy the entry (Czech side)")
        wait_until(lambda: wl_paste(client) == "pes",
                   what=lambda: "pes read back by wl-paste (it reads %r)" % wl_paste(client))
        print("clipboard: vokra's copy read by another Wayland client")
        end_by_signal(vokra)


make_set([("cat", "kočka", "N"), ("dog", "pes", "N"), ("horse", "kůň", "N")])
window_and_capture()
clipboard()
print("wayland: ok")
