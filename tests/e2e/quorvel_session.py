"""One run of the real program, seen and handled as a student would: what is on screen is read
through the accessibility interface (AT-SPI), and everything done to the program is done with the
mouse and keyboard of the X display (xdotool). Nothing reaches inside the program."""

import os
import subprocess
import time

import pyatspi

# How long a wait may take before the test fails, in seconds. Generous, for the program built with
# the sanitizers on a loaded machine: a wait ends as soon as the screen is right, so only a failure
# waits this long. QUORVEL_E2E_WAIT_SECONDS sets another.
TIMEOUT = float(os.environ.get("QUORVEL_E2E_WAIT_SECONDS", "90"))


class ScreenError(AssertionError):
    """The screen did not become what was expected."""


def wait_for(condition, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise ScreenError(f"timed out waiting for {what}")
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
    return node.getState().contains(pyatspi.STATE_SHOWING) and extents(node)[2] > 0


def only(nodes):
    """The one node of the window that fits."""
    found = list(nodes)
    if len(found) != 1:
        raise ScreenError(f"expected one control to fit, found {len(found)}")
    return found[0]


def text_of(node):
    """The text of an edit field."""
    return node.queryText().getText(0, -1)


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
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                    return app
            except Exception:  # an application that went away while the desktop was listed
                continue
        if self.process.poll() is not None:
            raise ScreenError(f"the program ended at start with status {self.process.returncode}")
        return None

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
