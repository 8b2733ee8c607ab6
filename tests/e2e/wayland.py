"""The window under a Wayland compositor (weston's headless back end, Qt's
wayland platform, no X display for vokra): it opens natively, shows on the
accessibility bus and looks a word up; the capture command, which cannot
make another program copy there, takes the primary selection and the window
stays usable. Skipped (77) when weston or Qt's wayland platform is missing."""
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


make_set([("cat", "kočka", "N"), ("dog", "pes", "N"), ("horse", "kůň", "N")])
socket = "vokra-e2e-wayland"
weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--socket=" + socket,
                           "--width=1280", "--height=900", "--idle-time=0"],
                          stdout=open(os.path.join(WORK, "weston.log"), "w"), stderr=subprocess.STDOUT)
try:
    wait_until(lambda: os.path.exists(os.path.join(os.environ["XDG_RUNTIME_DIR"], socket)), 30,
               what="weston's socket")
    os.environ.pop("DISPLAY", None)
    os.environ.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
    with WaylandVokra("-lA", "-wdog") as vokra:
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
        vokra.process.terminate()
        check(vokra.wait_exit(30) == 0, "vokra ends cleanly on SIGTERM")
finally:
    weston.terminate()
    weston.wait()
print("wayland: ok")
