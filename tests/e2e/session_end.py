"""Ends that are not a close: SIGTERM (logout, kill), SIGINT (Ctrl+C), SIGHUP
and the session manager's logout (XSMP: a save request, then the order to
end) end vokra as a close does: the settings written (the window rectangle,
which only a close writes) and the hand-over socket removed. An option chosen in
the window is in the settings file at once, before any end; the always-on-top
flag of the command line (-t1) holds for its run only."""
import os
import signal
import subprocess
import sys

from vokra_driver import Vokra, make_set, read_profile, wait_until

SOCKET = os.path.join(os.environ["XDG_RUNTIME_DIR"], "RESTART_VOKRA")
ALWAYS_ON_TOP, BEEP_ON_MISMATCH = 0x2, 0x8


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def options_word():
    return int(read_profile().get("Options", {}).get("Flags", "0"))


def stored_size():
    layout = read_profile().get("Screen Layout", {})
    return int(layout.get("MainW", "0")), int(layout.get("MainH", "0"))


make_set([("cat", "kočka", "N"), ("dog", "pes", "N")])

for number, size in ((signal.SIGTERM, (700, 500)), (signal.SIGINT, (660, 470)), (signal.SIGHUP, (720, 530))):
    name = signal.Signals(number).name
    before = options_word()
    with Vokra("-lA") as vokra:
        wait_until(lambda: os.path.exists(SOCKET), what="the hand-over socket")
        vokra.command("Beep when the word is missing")
        # Written when chosen: a kill -9 now would not lose it.
        wait_until(lambda: options_word() == before ^ BEEP_ON_MISMATCH, what="the option in the settings file")
        vokra.move_resize(100, 80, *size)
        wait_until(lambda: vokra.geometry()[2:] == size, what="the new window size")
        vokra.process.send_signal(number)
        code = vokra.wait_exit(30)
    check(code == 0, "%s: vokra ended with %s" % (name, code))
    check(not os.path.exists(SOCKET), "%s: the hand-over socket is removed" % name)
    check(stored_size() == size, "%s: the window size is written: %r" % (name, stored_size()))
    print("%s: ended cleanly, settings written, socket removed" % name)

# A logout through the session manager: the save request writes the settings
# while the program still runs, the order to end then ends it as a close.
manager = subprocess.Popen([os.environ["VOKRA_SESSION_MANAGER"], "120"], stdin=subprocess.PIPE,
                           stdout=subprocess.PIPE, text=True)
try:
    said = manager.stdout.readline().split()
    check(said[:1] == ["listening"], "the session manager listens: %r" % said)
    os.environ["SESSION_MANAGER"] = said[1]
    with Vokra("-lA") as vokra:
        check(manager.stdout.readline().strip() == "registered", "vokra registers with the session manager")
        wait_until(lambda: os.path.exists(SOCKET), what="the hand-over socket")
        size = (640, 450)
        vokra.move_resize(100, 80, *size)
        wait_until(lambda: vokra.geometry()[2:] == size, what="the new window size")
        manager.stdin.write("logout\n")
        manager.stdin.flush()
        check(manager.stdout.readline().strip() == "saved 1", "vokra answers the save request: saved")
        check(stored_size() == size, "the save request writes the window size: %r" % (stored_size(),))
        code = vokra.wait_exit(30)
    check(code == 0, "the session manager's end: vokra ended with %s" % code)
    check(not os.path.exists(SOCKET), "the session manager's end: the hand-over socket is removed")
    check(manager.stdout.readline().strip() == "closed", "vokra hangs up on the session manager")
    check(manager.wait(30) == 0, "the session manager saw every step")
    print("session manager: saved on request, ended cleanly, socket removed")
finally:
    os.environ.pop("SESSION_MANAGER", None)
    if manager.poll() is None:
        manager.kill()
        manager.wait()

# -t1 puts the window on top for this run; the stored option stays off.
check(not options_word() & ALWAYS_ON_TOP, "always on top starts off")
with Vokra("-lA", "-t1") as vokra:
    vokra.command("Search as you type")
    vokra.process.send_signal(signal.SIGTERM)
    check(vokra.wait_exit(30) == 0, "-t1 run ends cleanly")
check(not options_word() & ALWAYS_ON_TOP, "-t1 is not stored: %#x" % options_word())
with Vokra("-lA") as vokra:
    vokra.command("Always on top")
    wait_until(lambda: options_word() & ALWAYS_ON_TOP, what="the menu toggle to be stored")
    # (The window is made again on top, under another X id: a signal ends it.)
    vokra.process.send_signal(signal.SIGTERM)
    check(vokra.wait_exit(30) == 0, "the last run ends cleanly")
check(options_word() & ALWAYS_ON_TOP, "the menu toggle stays stored")
print("session end: ok")
