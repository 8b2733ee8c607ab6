"""Drives the real vokra from outside: AT-SPI for reading and focusing,
xdotool for keys, an X client message for closing the window the way a
window manager would. Used by the end-to-end scripts that run_e2e.sh starts
(DISPLAY, XDG_CONFIG_HOME and the accessibility bus are set up there)."""
import os
import subprocess
import time

import pyatspi
from Xlib import X, display as xdisplay, protocol

VOKRA = os.environ.get("VOKRA_BIN", "vokra")
VOKRA_MAKE = os.environ.get("VOKRA_MAKE", "vokra-make")
WORK = os.environ.get("VOKRA_E2E_WORK", "/tmp")
# How long any wait for a state may take before it counts as a hang. Long on
# purpose: a shared, busy machine (a sanitizer build beside a parallel build)
# can be ten times slower than a quiet one, and a test must not fail on that.
# What the program's speed should be is for the benchmarks, not for these waits.
PATIENCE = float(os.environ.get("VOKRA_E2E_PATIENCE", "60"))
# An AT-SPI call waits for the program's answer as long as a state does (its
# own bound is under a second): a sanitizer build on a busy machine answers
# slowly, not never.
pyatspi.setTimeout(int(PATIENCE * 1000), int(PATIENCE * 1000))


def start_action(node):
    """Starts a node's action without waiting for the program to finish it: a
    command that opens a modal window answers only when the window closes, and
    a call blocked that long would hold every other AT-SPI call of the test."""
    action = node.queryAction()
    pyatspi.setTimeout(800, -1)  # -1: the bound holds from the program's start on
    try:
        action.doAction(0)
    except Exception:  # no answer while the modal window is open
        pass
    finally:
        pyatspi.setTimeout(int(PATIENCE * 1000), int(PATIENCE * 1000))


def user_folder():
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Verbatix")
    os.makedirs(folder, exist_ok=True)
    return folder


def make_set(pairs, folder=None, name="ENCZ.DBF"):
    """Builds the set `name` (ENCZ.DBF, DECZ.DBF) from (foreign, czech, type[, label])
    pairs with vokra-make --pairs."""
    folder = folder or user_folder()
    path = os.path.join(WORK, "pairs.txt")
    with open(path, "w", encoding="utf-8") as f:
        for pair in pairs:
            f.write("\t".join(pair) + "\n")
    subprocess.run([VOKRA_MAKE, "--pairs", path, "--set", name, "--out", folder], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return os.path.join(folder, name)


def profile_path():
    """The settings file the program writes in the user folder (the *.ini that is
    not the search-path file MOSKETA.INI)."""
    folder = user_folder()
    for name in sorted(os.listdir(folder)):
        if name.lower().endswith(".ini") and name.upper() != "MOSKETA.INI":
            return os.path.join(folder, name)
    return None


def read_profile():
    """The settings file as {section: {key: value}} (keys as written)."""
    sections, current = {}, None
    path = profile_path()
    if not path:
        return sections
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                current = sections.setdefault(line[1:-1], {})
            elif "=" in line and current is not None:
                key, value = line.split("=", 1)
                current[key.strip()] = value.strip()
    return sections


def wait_until(condition, timeout=None, step=0.1, what="condition"):
    """Polls condition until it gives a true value and returns that value. Only a
    hang reaches the bound (PATIENCE unless a longer one is given); the error then
    says what was awaited (what, or what() when it is callable), for how long, and
    what the last poll saw."""
    timeout = max(timeout or 0, PATIENCE)
    started = time.monotonic()
    last = None
    while True:
        try:
            value = condition()
        except AssertionError:  # the program ended: waiting longer cannot help
            raise
        except Exception as error:  # the accessibility tree changes under us
            value, last = None, error
        else:
            last = value
        if value:
            return value
        if time.monotonic() - started > timeout:
            if callable(what):  # a description that reads the state at the end
                try:
                    what = what()
                except Exception as error:
                    what = "condition (%r)" % error
            raise AssertionError("timed out after %.0f s waiting for %s (last seen: %.200r)"
                                 % (timeout, what, last))
        time.sleep(step)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def walk(node, depth=0, limit=40):
    """Every accessible below node, depth first; tables are not entered (see rows())."""
    if node is None or depth > limit:
        return
    yield node
    if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE) and node.childCount > 200:
        return
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1, limit)


class Vokra:
    """One started vokra process and its accessible application."""

    def __init__(self, *args, wait=True):
        self.log = open(os.path.join(WORK, "vokra-%d.log" % time.monotonic_ns()), "w")
        self.process = subprocess.Popen([VOKRA, *args], stdout=self.log, stderr=subprocess.STDOUT)
        self.app = None
        self.window = None
        self._polled = False
        if wait:
            self.wait_ready()

    # --- finding things -------------------------------------------------
    def wait_ready(self, timeout=None):
        self.window = wait_until(self._x_window, timeout, what="the main window to map")
        self.app = wait_until(self._find_app, timeout, what="vokra on the accessibility bus")
        wait_until(self.input_box, timeout, what="the input box")
        return self

    def _x_window(self):
        if self.process.poll() is not None:
            raise AssertionError("vokra ended with %s" % self.process.returncode)
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             capture_output=True, text=True).stdout.split()
        return out[0] if out else None

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                continue
        return None

    def find_all(self, role):
        return [n for n in walk(self.app) if n.getRole() == role]

    def find(self, role, name=None):
        for node in walk(self.app):
            if node.getRole() == role and (name is None or node.name == name):
                return node
        return None

    def frame(self):
        return self.find(pyatspi.ROLE_FRAME) or self.find(pyatspi.ROLE_DIALOG)

    def input_box(self):
        for node in walk(self.app):
            if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and \
                    node.getState().contains(pyatspi.STATE_EDITABLE):
                return node
        return None

    # --- reading ---------------------------------------------------------
    def title(self):
        return xdotool("getwindowname", self.window).strip()

    def input_text(self):
        box = self.input_box()
        text = box.queryText()
        return text.getText(0, text.characterCount)

    def rows(self):
        """The word list as a list of row tuples (headword, translation, type, label)."""
        table = self.find(pyatspi.ROLE_TABLE) or self.find(pyatspi.ROLE_TREE_TABLE)
        if table is not None:
            t = table.queryTable()
            return [tuple((t.getAccessibleAt(r, c).name or "") for c in range(t.nColumns))
                    for r in range(t.nRows)]
        # Four lists moved together: column c's items are row texts.
        columns = []
        for lst in self.find_all(pyatspi.ROLE_LIST):
            columns.append([lst.getChildAtIndex(i).name or "" for i in range(lst.childCount)])
        return list(zip(*columns))

    def selected_row(self):
        table = self.find(pyatspi.ROLE_TABLE) or self.find(pyatspi.ROLE_TREE_TABLE)
        if table is not None:
            rows = table.queryTable().getSelectedRows()
            return rows[0] if rows else -1
        lst = self.find(pyatspi.ROLE_LIST)
        for i in range(lst.childCount):
            if lst.getChildAtIndex(i).getState().contains(pyatspi.STATE_SELECTED):
                return i
        return -1

    def status_texts(self):
        """The text each pane of the status bar shows, as AT-SPI gives it: the Text
        interface when there is one, else the description, else the name."""
        bar = self.find(pyatspi.ROLE_STATUS_BAR)
        if bar is None:
            return []
        texts = []
        for node in walk(bar):
            if node is bar or node.getRole() != pyatspi.ROLE_LABEL:
                continue
            value = ""
            if "Text" in pyatspi.listInterfaces(node):
                t = node.queryText()
                value = t.getText(0, t.characterCount)
            texts.append(value or node.description or node.name or "")
        return texts

    # --- acting ----------------------------------------------------------
    def focus_input(self):
        xdotool("windowfocus", "--sync", self.window)
        self.input_box().queryComponent().grabFocus()
        wait_until(lambda: self.input_box().getState().contains(pyatspi.STATE_FOCUSED),
                   what="the input box to take the focus")

    def wait_first_poll(self):
        """Typing starts after the first input poll, which selects the whole input
        text: keys typed before it would be replaced by the next one."""
        if not self._polled:
            wait_until(self.first_poll_done, what="the first input poll")
            self._polled = True

    def type(self, text, delay_ms=30):
        """Types text into the input box key by key, as a user would."""
        self.wait_first_poll()
        self.focus_input()
        xdotool("type", "--delay", str(delay_ms), text)
        wait_until(lambda: self.input_text().endswith(text),
                   what=lambda: "%r typed (the input box holds %r)" % (text, self.input_text()))

    def retype(self, text):
        """Empties the input box with keys and types text, checking both took."""
        self.wait_first_poll()
        self.focus_input()
        xdotool("key", "--delay", "40", "ctrl+a", "BackSpace")
        wait_until(lambda: self.input_text() == "",
                   what=lambda: "an empty input box (it holds %r)" % self.input_text())
        xdotool("type", "--delay", "30", text)
        wait_until(lambda: self.input_text() == text,
                   what=lambda: "%r in the input box (it holds %r)" % (text, self.input_text()))

    def first_poll_done(self):
        """The first input poll after a start selects the input text (typing before
        it would be replaced by the next key); the entry count it puts in the status
        bar shows that it has run."""
        return any(t.split() and t.split()[0].isdigit() for t in self.status_texts())

    def set_input(self, text):
        """Replaces the input box text at once (no key events)."""
        self.input_box().queryEditableText().setTextContents(text)

    def command(self, name):
        """Runs the command shown by the tool bar button or menu item of that name."""
        for node in walk(self.app):
            if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM,
                                  pyatspi.ROLE_TOGGLE_BUTTON) and node.name == name:
                node.queryAction().doAction(0)
                return
        raise AssertionError("no command %r" % name)

    def press(self, *keys):
        xdotool("windowfocus", "--sync", self.window)
        xdotool("key", "--delay", "40", *keys)

    def geometry(self):
        """(x, y, width, height) of the main window on the screen."""
        out = xdotool("getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def move_resize(self, x, y, width, height):
        xdotool("windowsize", "--sync", self.window, str(width), str(height))
        xdotool("windowmove", "--sync", self.window, str(x), str(y))

    def close(self, timeout=None):
        """Asks the window to close (WM_DELETE_WINDOW) and waits for the process to end.
        A request that arrives while the program is still starting may be lost, so it
        is sent again every few seconds, as a user would click again."""
        deadline = time.monotonic() + max(timeout or 0, PATIENCE)
        while True:
            self._send_delete()
            try:
                return self.process.wait(min(3.0, max(0.1, deadline - time.monotonic())))
            except subprocess.TimeoutExpired:
                if time.monotonic() >= deadline:
                    return self.wait_exit(0.1, "after the window was asked to close for %.0f s"
                                          % max(timeout or 0, PATIENCE))

    def _send_delete(self):
        d = xdisplay.Display()
        window = d.create_resource_object("window", int(self.window))
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        d.flush()
        d.close()

    def wait_exit(self, timeout=None, when=None):
        timeout = timeout if when else max(timeout or 0, PATIENCE)
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            windows = []
            try:
                windows = [(c.getRoleName(), c.name) for c in
                           (self.app.getChildAtIndex(i) for i in range(self.app.childCount))]
            except Exception:
                pass
            self.kill()
            raise AssertionError("vokra did not end %s; its windows: %r"
                                 % (when or "within %.0f s" % timeout, windows))

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        self.kill()
        self.log.close()
        if kind is not None:
            # What the program printed (a failed assertion, a sanitizer's
            # report) says more than the time-out it caused.
            with open(self.log.name, errors="replace") as log:
                tail = log.read()[-4000:]
            if tail.strip():
                print("---- the end of vokra's output:\n" + tail)
