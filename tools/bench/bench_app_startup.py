#!/usr/bin/python3
"""Start-up benchmark of the desktop program against QStarDict and GoldenDict.

Each program is started several times on its own Xvfb display, with the same
English-Czech data (ours: the set vokra-make built; the peers: the same
FreeDict source converted to StarDict with stardict-tools' dictd2dic), and
watched from outside through the X server:

  to window   process start until its main window is mapped (MapNotify);
  to result   process start until the window shows the word given on the
              command line and stops repainting (last XDamage report before
              a quiet second; a blinking text cursor is not counted);
  keystroke   one key typed into the input box (XTest) until the window's
              repaint burst ends;
  memory      resident set (the process and its children) after start and
              after 50 look-ups typed into the input box.

Medians over the runs are printed, then the ratios ours/peer. A peer is left
out when it is not installed (apt-get install qstardict goldendict
stardict-tools by hand; the project does not install them). Before a ratio is
printed, both sides are checked to have done the same work: the word is in
both data sets, and every look-up and keystroke repainted the window.
"""
import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest  # noqa: F401  (registers the extensions)

QUIET_S = 1.0          # no repaint for this long: the window has settled
BURST_QUIET_S = 0.15   # the end of a keystroke's repaint burst
CARET_MAX_PX = 3       # a repaint this thin is a blinking text cursor
WORDS = ("house water time people year way day man thing woman life child world school "
         "state family student group country problem hand part place case week company "
         "system program question work government number night point home room mother area "
         "money story fact month lot right study book eye job word business issue side kind "
         "head").split()[:50]


def start_xvfb():
    r, w = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x800x24",
                             "-nolisten", "tcp"], pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(r)
    return proc, ":" + number.decode().strip()


def resident_kib(pid):
    """VmRSS of pid and all its descendants, in KiB."""
    total, todo = 0, [pid]
    while todo:
        p = todo.pop()
        try:
            with open("/proc/%d/status" % p) as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        total += int(line.split()[1])
            with open("/proc/%d/task/%d/children" % (p, p)) as f:
                todo += [int(c) for c in f.read().split()]
        except OSError:
            pass
    return total


class Screen:
    """The X server seen from outside: top-level maps and repaints, XTest keys."""

    def __init__(self, name):
        self.d = display.Display(name)
        if not self.d.has_extension("DAMAGE") or not self.d.has_extension("XTEST"):
            raise SystemExit("the X server lacks DAMAGE or XTEST")
        self.d.damage_query_version()
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.pid_atom = self.d.intern_atom("_NET_WM_PID")
        self.type_atom = self.d.intern_atom("_NET_WM_WINDOW_TYPE")
        self.normal_atom = self.d.intern_atom("_NET_WM_WINDOW_TYPE_NORMAL")
        # Damage reports asked for windows that cannot have them (input-only) fail
        # harmlessly; so does a window gone before it is asked about.
        self.d.set_error_handler(lambda *args: None)
        self.d.sync()

    def events(self, timeout):
        """Yields (time, event) until timeout seconds pass without one."""
        while True:
            if not self.d.pending_events():
                ready, _, _ = select.select([self.d.fileno()], [], [], timeout)
                if not ready:
                    return
            event = self.d.next_event()
            yield time.monotonic(), event

    def window_pid(self, window):
        try:
            prop = window.get_full_property(self.pid_atom, X.AnyPropertyType)
            return prop.value[0] if prop else None
        except Exception:
            return None

    def is_normal(self, window):
        """A main window, not a pop-up (QStarDict shows its look-up in one too)."""
        try:
            prop = window.get_full_property(self.type_atom, X.AnyPropertyType)
            return prop is None or self.normal_atom in prop.value
        except Exception:
            return False

    def wait_main_window(self, pid, timeout=30.0):
        """Creates damage reporting on every new top-level; returns (time, window) of
        the first big window of pid that maps."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for at, ev in self.events(0.5):
                if ev.type == X.CreateNotify and ev.parent == self.root:
                    try:
                        ev.window.damage_create(damage.DamageReportRawRectangles)
                    except Exception:
                        pass
                elif ev.type == X.MapNotify and self.window_pid(ev.window) == pid \
                        and self.is_normal(ev.window):
                    g = ev.window.get_geometry()
                    if g.width >= 200 and g.height >= 120:
                        return at, ev.window
                if time.monotonic() > end:
                    break
        raise RuntimeError("no main window of %d" % pid)

    def last_paint(self, window, quiet, limit=20.0, first_within=None):
        """The time of the last repaint of window before `quiet` seconds without one
        (thin repaints, a text cursor, do not count); None when nothing repainted.
        The first repaint is waited for up to first_within seconds (default: quiet)."""
        last, end = None, time.monotonic() + limit
        while time.monotonic() < end:
            wait = quiet if last is not None or first_within is None else first_within
            got = False
            for at, ev in self.events(wait):
                if getattr(ev, "drawable", None) is not None and ev.drawable.id == window.id \
                        and ev.area.width > CARET_MAX_PX and ev.area.height > CARET_MAX_PX:
                    last, got = at, True
                    break
            if not got:
                return last
        return last

    def focus(self, window):
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.d.sync()

    def key(self, name, modifiers=()):
        codes = [self.d.keysym_to_keycode(XK.string_to_keysym(m)) for m in modifiers]
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        for c in codes:
            xtest.fake_input(self.d, X.KeyPress, c)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        for c in reversed(codes):
            xtest.fake_input(self.d, X.KeyRelease, c)
        self.d.sync()
        return time.monotonic()

    def type_text(self, text):
        for ch in text:
            self.key(ch)


class Subject:
    """A program to start: argv(word) is its command line looking the word up."""

    def __init__(self, name, argv, env):
        self.name, self.argv, self.env = name, argv, env


def run_once(screen, subject, word, measure_typing, linger=0.0):
    t0 = time.monotonic()
    proc = subprocess.Popen(subject.argv(word), env=subject.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        mapped_at, window = screen.wait_main_window(proc.pid)
        settled = screen.last_paint(window, QUIET_S) or mapped_at
        result = {"window": (mapped_at - t0) * 1000, "result": (settled - t0) * 1000,
                  "rss_start": resident_kib(proc.pid)}
        if measure_typing:
            screen.focus(window)
            latencies, silent = [], 0
            for ch in "house":
                sent = screen.key(ch)
                painted = screen.last_paint(window, BURST_QUIET_S, limit=5, first_within=2)
                if painted is None:
                    silent += 1
                else:
                    latencies.append((painted - sent) * 1000)
            result["keystroke"] = statistics.median(latencies) if latencies else None
            result["silent_keys"] = silent
            unpainted = 0
            for w in WORDS:
                screen.focus(window)  # a peer's pop-up may have taken the focus
                screen.key("a", ("Control_L",))
                screen.type_text(w)
                screen.key("Return")
                if screen.last_paint(window, BURST_QUIET_S, limit=5, first_within=3) is None:
                    unpainted += 1
            screen.last_paint(window, QUIET_S)
            result["rss_after"] = resident_kib(proc.pid)
            result["unpainted_lookups"] = unpainted
        time.sleep(linger)
        return result
    finally:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def make_stardict(folder):
    """FreeDict English-Czech as the StarDict dictionary fd-eng-ces (dictd2dic writes
    each offset and size into an 8-byte slot, 4-byte big-endian value first; the
    StarDict readers take 4-byte fields, so each slot is cut back)."""
    tool = "/usr/lib/stardict-tools/dictd2dic"
    if not os.path.exists(tool):
        return None
    os.makedirs(folder, exist_ok=True)
    shutil.copy("/usr/share/dictd/freedict-eng-ces.index", os.path.join(folder, "fd.index"))
    with open(os.path.join(folder, "fd.dict"), "wb") as out:
        subprocess.run(["zcat", "/usr/share/dictd/freedict-eng-ces.dict.dz"], stdout=out, check=True)
    subprocess.run([tool, "fd"], cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True)
    base = os.path.join(folder, "dictd_freedict2_fd")
    wide = open(base + ".idx", "rb").read()
    narrow, at = bytearray(), 0
    while at < len(wide):
        end = wide.index(b"\0", at)
        offset, size = wide[end + 1:end + 9], wide[end + 9:end + 17]
        if offset[4:] != b"\0" * 4 or size[4:] != b"\0" * 4:
            raise SystemExit("dictd2dic wrote an index of another layout")
        narrow += wide[at:end + 1] + offset[:4] + size[:4]
        at = end + 17
    info = open(base + ".ifo").read().replace("idxfilesize=%d" % len(wide),
                                               "idxfilesize=%d" % len(narrow))
    info = info.replace("bookname=fd", "bookname=FreeDict English-Czech")
    dic = os.path.join(folder, "dic", "fd-eng-ces")
    os.makedirs(dic, exist_ok=True)
    open(os.path.join(dic, "fd-eng-ces.idx"), "wb").write(narrow)
    open(os.path.join(dic, "fd-eng-ces.ifo"), "w").write(info)
    shutil.move(base + ".dict.dz", os.path.join(dic, "fd-eng-ces.dict.dz"))
    words = set()
    at = 0
    while at < len(narrow):
        end = narrow.index(b"\0", at)
        words.add(narrow[at:end].decode("utf-8", "replace").lower())
        at = end + 9
    return os.path.join(folder, "dic"), words


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--vokra", required=True)
    parser.add_argument("--cli", required=True, help="vokra-cli, to check the word is in our set")
    parser.add_argument("--data", required=True, help="the folder with ENCZ.DBF (vokra-make --out)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--word", default="dog")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="vokra-bench-")
    xvfb, name = start_xvfb()
    try:
        os.environ["DISPLAY"] = name
        screen = Screen(name)
        base_env = dict(os.environ, DISPLAY=name, QT_ACCESSIBILITY="0",
                        XDG_RUNTIME_DIR=os.path.join(work, "run"))
        os.makedirs(base_env["XDG_RUNTIME_DIR"], mode=0o700)

        # Ours: a fresh settings folder whose data files are the built set's.
        ours_home = os.path.join(work, "ours")
        verbatix = os.path.join(ours_home, "config", "Verbatix")
        os.makedirs(verbatix)
        for f in os.listdir(args.data):
            if not f.lower().endswith((".ini", ".cfg", ".stamp")):
                os.symlink(os.path.join(os.path.abspath(args.data), f), os.path.join(verbatix, f))
        with open(os.path.join(verbatix, "MOSKETA.INI"), "w") as f:  # the program's search list
            f.write("[DIRECTORIES]\nPATH=%s\n" % verbatix)
        found = subprocess.run([args.cli, "lookup", os.path.join(args.data, "ENCZ.DBF"), "--rows", "1",
                                args.word], capture_output=True, text=True).stdout
        if not found.startswith("found\t1"):
            raise SystemExit("the word %r is not in our set" % args.word)
        subjects = [Subject("vokra", lambda w: [args.vokra, "-w" + w],
                            dict(base_env, HOME=ours_home,
                                 XDG_CONFIG_HOME=os.path.join(ours_home, "config")))]

        made = make_stardict(os.path.join(work, "stardict"))
        peer_words = made[1] if made else set()
        if made and args.word not in peer_words:
            raise SystemExit("the word %r is not in the StarDict data" % args.word)
        if made and shutil.which("qstardict"):
            home = os.path.join(work, "qstardict")
            os.makedirs(os.path.join(home, ".stardict"))
            os.symlink(made[0], os.path.join(home, ".stardict", "dic"))
            subjects.append(Subject("QStarDict", lambda w: ["qstardict", w], dict(base_env, HOME=home,
                                    XDG_CONFIG_HOME=os.path.join(home, ".config"))))
        if made and shutil.which("goldendict"):
            home = os.path.join(work, "goldendict")
            os.makedirs(os.path.join(home, ".goldendict"))
            with open(os.path.join(home, ".goldendict", "config"), "w") as f:
                f.write('<config><paths><path recursive="1">%s</path></paths>'
                        '<preferences><enableTrayIcon>0</enableTrayIcon>'
                        '<checkForNewReleases>0</checkForNewReleases></preferences></config>\n'
                        % made[0])
            subjects.append(Subject("GoldenDict", lambda w: ["goldendict", w], dict(base_env, HOME=home,
                                    XDG_CONFIG_HOME=os.path.join(home, ".config"))))

        results = {}
        for s in subjects:  # a first start each, untimed: caches, indexes, first-run set-up
            run_once(screen, s, args.word, measure_typing=False, linger=15.0)
        for run in range(args.runs):  # rounds alternate the programs
            for s in subjects:
                results.setdefault(s.name, []).append(run_once(screen, s, args.word, run == 0))

        def med(name, key):
            values = [r[key] for r in results[name] if r.get(key) is not None]
            return statistics.median(values) if values else None

        print("median of %d starts, word %r, data: ours %s, peers FreeDict eng-ces via dictd2dic"
              % (args.runs, args.word, args.data))
        print("%-11s %10s %10s %10s %12s %12s" % ("", "to window", "to result", "keystroke",
                                                  "RSS start", "RSS 50 look"))
        for s in subjects:
            first = results[s.name][0]
            print("%-11s %8.0f ms %8.0f ms %7s ms %9.1f MB %9.1f MB" % (
                s.name, med(s.name, "window"), med(s.name, "result"),
                "%.1f" % first["keystroke"] if first.get("keystroke") is not None else "-",
                med(s.name, "rss_start") / 1024, first["rss_after"] / 1024))
            if first.get("unpainted_lookups") or first.get("silent_keys"):
                print("  %s: %d look-ups and %d keys did not repaint" % (
                    s.name, first["unpainted_lookups"], first["silent_keys"]))
        ours = results["vokra"][0]
        for s in subjects[1:]:
            peer = results[s.name][0]
            line = "ratio vokra/%s: to window %.2fx, to result %.2fx, RSS start %.2fx" % (
                s.name, med("vokra", "window") / med(s.name, "window"),
                med("vokra", "result") / med(s.name, "result"),
                med("vokra", "rss_start") / med(s.name, "rss_start"))
            if ours["unpainted_lookups"] or peer["unpainted_lookups"]:
                line += "; RSS after look-ups not compared: a side did not repaint every look-up"
            else:
                line += ", RSS after 50 look-ups %.2fx" % (ours["rss_after"] / peer["rss_after"])
            if ours.get("keystroke") and peer.get("keystroke") and not peer.get("silent_keys"):
                line += ", keystroke %.2fx" % (ours["keystroke"] / peer["keystroke"])
            print(line)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
