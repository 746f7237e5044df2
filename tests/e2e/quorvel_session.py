# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""One run of the real program, seen and handled as a student would: what is on screen is read
through the accessibility interface (AT-SPI), and everything done to the program is done with the
mouse and keyboard of the X display (xdotool). Nothing reaches inside the program."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# How long a wait may take before the test fails, in seconds. Generous, for the program built with
# the sanitizers on a loaded machine: a wait ends as soon as the screen is right, so only a failure
# waits this long. QUORVEL_E2E_WAIT_SECONDS sets another.
TIMEOUT = float(os.environ.get("QUORVEL_E2E_WAIT_SECONDS", "90"))


class ScreenError(AssertionError):
    """The screen did not become what was expected."""


def wait_for(condition, what, timeout=TIMEOUT):
    """Asks the condition until it holds. A window that closes while the condition walks its
    controls makes AT-SPI raise for the objects already gone; that only means "not yet", so the
    condition is asked again, and the last such error is told if the wait times out."""
    deadline = time.monotonic() + timeout
    gone = None
    while True:
        try:
            result = condition()
        except GLib.GError as error:
            result, gone = None, error
        if result:
            return result
        if time.monotonic() > deadline:
            raise ScreenError(f"timed out waiting for {what}" + (f" (last: {gone})" if gone else ""))
        time.sleep(0.02)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def descendants(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def showing(node):
    """Whether the node is on screen. A node whose object the program has already destroyed (a
    dialog that just closed) is not: asking it anything raises, and that answers the question."""
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING) and extents(node)[2] > 0
    except GLib.GError:
        return False


def application_of(process):
    """The accessible application of a started process once it has a window, else None; raises
    if the process has ended."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == process.pid and app.childCount > 0:
                return app
        except Exception:  # an application that went away while the desktop was listed
            continue
    if process.poll() is not None:
        raise ScreenError(f"the program ended at start with status {process.returncode}")
    return None


def only(nodes):
    """The one node of the window that fits."""
    found = list(nodes)
    if len(found) != 1:
        raise ScreenError(f"expected one control to fit, found {len(found)}")
    return found[0]


def text_of(node):
    """The text of an edit field."""
    return node.queryText().getText(0, -1)


def has_focus(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def stop(process):
    """Ends a process the run started, if it did start one."""
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def report_failure(failure, session, home):
    """What a failed run prints: the failure, what was on screen, the program's stderr and the
    folder whose files are kept."""
    print(f"FAIL {failure}", file=sys.stderr)
    if session is not None:
        try:
            print(f"     on screen: problem {session.problem()!r}, feedback {session.feedback()!r}, "
                  f"focus on {session.focus_name()}", file=sys.stderr)
        except Exception:  # the program is gone
            pass
        session.kill()
        with open(session.stderr_path, errors="replace") as errors:
            print(f"     the program's stderr:\n{errors.read()}", file=sys.stderr)
    print(f"     files kept in {home}", file=sys.stderr)


def window_manager_running(env):
    found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True, text=True)
    return "window id" in found.stdout


def start_window_manager(env):
    """A window manager on the display, as every desktop has one: it gives the keyboard focus to a
    window that opens and back to the one below when a window goes, which a session from the
    keyboard alone relies on. Started before the program; returns its process."""
    # openbox's own configuration: it focuses new windows and moves a window dragged by its title bar.
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def running():
        if manager.poll() is not None:
            raise ScreenError(f"the window manager ended with status {manager.returncode}")
        return window_manager_running(env)

    wait_for(running, "the window manager to start")
    return manager


class Session:
    def __init__(self, program, env, stderr_path):
        self.stderr_path = stderr_path
        with open(stderr_path, "wb") as stderr:
            self.process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stderr=stderr)
        try:
            self._find_controls()
        except BaseException:
            self.kill()
            raise

    def _find_controls(self):
        self.app = wait_for(self._application, "the program's window to appear")
        self.frame = wait_for(lambda: self._first("frame", showing_only=True), "the main window to show")
        self.client = only(n for n in self._children(self.frame) if n.getRoleName() == "filler")
        # The controls stay the same objects for the whole run. The two combo boxes are told apart
        # by their lists, the labels by where they stand.
        combos = self._all("combo box")
        self.operation = only(c for c in combos if self._has_item(c, "Order of Operations"))
        self.count = only(c for c in combos if self._has_item(c, "10"))
        self.count_field = self._first("text", within=self.count)
        self.buttons = {n.name: n for n in self._children(self.client) if n.getRoleName() == "push button"}
        self.boxes = {n.name: n for n in self._children(self.client) if n.getRoleName() == "text"}
        labels = [n for n in self._children(self.client) if n.getRoleName() == "label"]
        ex, ey, _, _ = extents(only(label for label in labels if label.name == "="))
        self.problem_label = only(  # the label that ends left of the "=" on its row
            label for label in labels
            if extents(label)[0] + extents(label)[2] <= ex and extents(label)[1] <= ey < sum(extents(label)[1::2]))
        _, py, _, ph = extents(self.button("Print to File"))
        self.feedback_label = only(label for label in labels if extents(label)[1] >= py + ph)
        self.prompt_label = min(labels, key=lambda label: extents(label)[1])

    # --- reading the screen ---

    def _application(self):
        return application_of(self.process)

    @staticmethod
    def _children(node):
        return [node.getChildAtIndex(i) for i in range(node.childCount)]

    @staticmethod
    def _has_item(node, name):
        return any(n.getRoleName() == "list item" and n.name == name for n in descendants(node))

    def _all(self, role, name=None, within=None):
        return [n for n in descendants(within or self.app)
                if n.getRoleName() == role and (name is None or n.name == name)]

    def _first(self, role, name=None, within=None, showing_only=False):
        for node in self._all(role, name, within):
            if not showing_only or showing(node):
                return node
        return None

    def button(self, name):
        if name not in self.buttons:
            raise ScreenError(f"no button is called {name!r}")
        return self.buttons[name]

    def box(self, name):
        """An answer box, by the name a screen reader speaks for it."""
        if name not in self.boxes:
            raise ScreenError(f"no box is called {name!r}")
        return self.boxes[name]

    def problem(self):
        return self.problem_label.name

    def feedback(self):
        return self.feedback_label.name

    def prompt(self):
        return self.prompt_label.name

    def placement(self):
        return extents(self.frame)

    # --- acting as the student ---

    @staticmethod
    def _click_steps(node, right_inset=None):
        x, y, width, height = extents(node)
        return ["mousemove", x + (width - right_inset if right_inset else width // 2), y + height // 2,
                "click", "--delay", "1", "1"]

    def click(self, node, right_inset=None):
        xdotool(*self._click_steps(node, right_inset))

    def type_into(self, field, text):
        """Clicks into the field, selects what it holds and types over it."""
        steps = self._click_steps(field) + ["key", "--delay", "1", "ctrl+a", "BackSpace"]
        xdotool(*steps, *(["type", "--delay", "1", "--", text] if text else []))
        wait_for(lambda: text_of(field) == text, f"{text!r} to stand in the box")

    def press_enter(self):
        xdotool("key", "--delay", "1", "Return")

    def choose_operation(self, name):
        """Opens the operation list with the mouse and picks the entry."""
        self.click(self.operation, right_inset=10)
        listing = self._first("list", within=self.operation)
        wait_for(lambda: showing(listing), "the operation list to open")
        self.click(self._first("list item", name, within=listing))
        wait_for(lambda: not showing(listing), "the operation list to close")

    def type_count(self, text):
        self.type_into(self.count_field, text)

    # --- the keyboard alone ---

    def key(self, *keys):
        xdotool("key", "--delay", "1", *keys)

    def focused(self):
        """The control of the program's showing windows that has the keyboard focus (a combo box,
        not the edit field inside it), or None."""
        def search(node):  # only through what shows: a closed list keeps its focused entry
            if node is None or not node.getState().contains(pyatspi.STATE_SHOWING):
                return None
            if has_focus(node):
                return node
            for i in range(node.childCount):
                found = search(node.getChildAtIndex(i))
                if found is not None:
                    return found
            return None

        for i in range(self.app.childCount):
            found = search(self.app.getChildAtIndex(i))
            if found is not None:
                return found
        return None

    def focus_name(self):
        """What has the focus, told apart from any other control: role, name and place."""
        node = self.focused()
        return f"{node.getRoleName()} {node.name!r} at {extents(node)}" if node is not None else "nothing"

    def tab_to(self, node, backwards=False, limit=30):
        """Presses Tab (or Shift+Tab) until `node` has the focus; returns the names of the
        controls the focus passed on the way, `node` last."""
        passed = []
        for _ in range(limit):
            if has_focus(node):
                return passed
            before = self.focus_name()
            self.key("shift+Tab" if backwards else "Tab")
            wait_for(lambda: self.focus_name() != before, f"Tab to move the focus from {before}")
            passed.append(self.focus_name())
        raise ScreenError(f"{limit} presses of Tab did not reach {node.name!r}; passed {passed}")

    def type_here(self, field, text):
        """Types over what the focused field holds."""
        if not has_focus(field):
            raise ScreenError(f"{field.name!r} does not have the focus but {self.focus_name()}")
        self.key("ctrl+a", "BackSpace")
        if text:
            xdotool("type", "--delay", "1", "--", text)
        wait_for(lambda: text_of(field) == text, f"{text!r} to stand in the box")

    def pick_from_list(self, combo, entry):
        """Opens the combo box's list with Alt+Down, moves to the entry with the arrow keys and
        picks it with Return."""
        listing = self._first("list", within=combo)
        self.key("alt+Down")
        wait_for(lambda: showing(listing), "the list to open")
        names = [n.name for n in descendants(listing) if n.getRoleName() == "list item"]

        def current():
            return next((n.name for n in descendants(listing)
                         if n.getRoleName() == "list item" and has_focus(n)), None)

        wait_for(current, "an entry of the open list to have the focus")
        while current() != entry:
            at = current()
            self.key("Down" if names.index(at) < names.index(entry) else "Up")
            wait_for(lambda: current() != at, f"the arrow key to move on from {at!r}")
        self.key("Return")
        wait_for(lambda: not showing(listing), "the list to close")

    def close_by_menu(self):
        """File > Exit with the mouse; the exit status and what the program wrote to stderr."""
        menu_bar = self._first("menu bar", within=self.frame)
        self.click(self._first("menu item", "File", within=menu_bar))
        exit_item = self._first("menu item", "Exit", within=menu_bar)
        wait_for(lambda: showing(exit_item), "the File menu to open")
        self.click(exit_item)
        return self.wait_for_end()

    def wait_for_end(self):
        try:
            status = self.process.wait(timeout=TIMEOUT * 3)
        except subprocess.TimeoutExpired:
            self.process.kill()
            status = self.process.wait()
            raise ScreenError("the program did not end after File > Exit")
        with open(self.stderr_path, "rb") as stderr:
            return status, stderr.read().decode("utf-8", "replace")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def program_environment(home):
    """The program's environment: a home and configuration of its own, the X display, and the
    accessibility bridge switched on."""
    env = dict(os.environ)
    runtime = os.path.join(home, ".runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=runtime,
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # Read only by a program built with the sanitizers: what the system's X libraries do.
    here = os.path.dirname(os.path.abspath(__file__))
    for name, suffix in (("ASAN_OPTIONS", "asan"), ("LSAN_OPTIONS", "lsan")):
        suppressions = os.path.join(here, f"sanitizer_suppressions.{suffix}")
        if os.path.exists(suppressions):
            env[name] = ":".join(filter(None, [env.get(name, ""), f"suppressions={suppressions}"]))
    return env
