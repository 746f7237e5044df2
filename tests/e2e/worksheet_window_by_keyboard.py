# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The worksheets' window from the keyboard alone, as a teacher who uses no mouse works, under a
window manager: a frame on the accessibility bus with a menu bar, its icon given to the window
manager, started with --title, which titles the sheet and leaves the title bar alone, set a
fraction sheet of 3 numbers and 12 problems in two versions, see the preview change, save the PDF
through the File menu and the file dialog, and compare it with the file of the command the window shows (the same
bytes, and the same words read back with pdftotext). Ctrl+Q closes it.

Usage (inside an X display with a session bus): worksheet_window_by_keyboard.py PROGRAM
Exit status 0 when everything held, 1 otherwise."""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

from quorvel_session import (ScreenError, application_of, descendants, has_focus, program_environment,
                             showing, start_window_manager, stop, text_of, wait_for, xdotool)


def check(condition, what):
    if not condition:
        raise ScreenError(what)


class WindowSession:
    def __init__(self, program, env, stderr_path, options):
        self.stderr_path = stderr_path
        with open(stderr_path, "wb") as stderr:
            self.process = subprocess.Popen([program, "--window", "--seed", "31", *options], env=env,
                                            stdin=subprocess.DEVNULL, stderr=stderr)
        self.app = wait_for(lambda: application_of(self.process), "the window to appear")
        wait_for(lambda: self.named("text", "The command that makes this sheet again"), "the form to show")

    def named(self, role, name):
        for node in descendants(self.app):
            if node is not None and node.getRoleName() == role and node.name == name and showing(node):
                return node
        return None

    def focused(self):
        for node in descendants(self.app):
            if node is not None and has_focus(node) and showing(node):
                return node
        return None

    def command(self):
        return text_of(self.named("text", "The command that makes this sheet again"))

    def page_count(self):
        labels = [n.name for n in descendants(self.app)
                  if n is not None and n.getRoleName() == "label" and " of problems" in (n.name or "")]
        return labels[0] if labels else ""

    @staticmethod
    def key(*keys):
        xdotool("key", "--delay", "1", *keys)

    def set_number(self, mnemonic, name, value):
        """Alt+letter to the labelled box, then the number typed over what it held."""
        self.key(f"alt+{mnemonic}")
        wait_for(lambda: (f := self.focused()) is not None and f.name == name, f"Alt+{mnemonic.upper()} to reach {name!r}")
        self.key("ctrl+a", "BackSpace")
        xdotool("type", "--delay", "1", "--", str(value))


def run(program):
    home = tempfile.mkdtemp(prefix="quorvel-worksheet-window-")
    env = program_environment(home)
    session = manager = None
    try:
        manager = start_window_manager(env)
        session = WindowSession(program, env, os.path.join(home, "stderr.txt"), ["--title", "Week 3 quiz"])
        wait_for(lambda: session.focused() is not None, "a control of the window to have the focus")
        # On X11 Qt would take --title for the title bar; it belongs to the sheet.
        shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(session.process.pid)],
                               env=env, capture_output=True, text=True).stdout.split()
        names = [subprocess.run(["xdotool", "getwindowname", w], env=env, capture_output=True,
                                text=True).stdout.strip() for w in shown]
        check(names == ["Quorvel Worksheets"], f"the title bar reads {names!r}")
        # A screen reader announces a frame as a window; a filler is not announced at all.
        windows = [w for w in (session.app.getChildAtIndex(i) for i in range(session.app.childCount)) if w is not None]
        frames = [w for w in windows if w.getRoleName() == "frame"]
        check(len(frames) == 1 and frames[0].name == "Quorvel Worksheets",
              f"the window reaches the accessibility bus as {[w.getRoleName() for w in windows]!r}")
        check(any(n is not None and n.getRoleName() == "menu bar" for n in descendants(frames[0])),
              "the window has no menu bar")
        print("ok   a frame with a menu bar on the accessibility bus")
        # The icon, given to the window manager as _NET_WM_ICON, which xprop draws size by size.
        icon = subprocess.run(["xprop", "-id", shown[0], "_NET_WM_ICON"], env=env, capture_output=True,
                              text=True).stdout
        sizes = sorted({int(w) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", icon) if w == h})
        check(16 in sizes and sizes[-1] >= 48, f"no icon for the window manager: {icon[:200]!r}")
        print(f"ok   _NET_WM_ICON holds the icon at {sizes}")
        check(text_of(session.named("text", "Title")) == "Week 3 quiz", "the form's title is not --title's")
        print("ok   --title beside --window titles the sheet, not the window")
        before_command, before_count = session.command(), session.page_count()

        # Kind: Alt+K, then Down to Fractions (Integers, Decimals, Fractions).
        session.key("alt+k")
        wait_for(lambda: (f := session.focused()) is not None and f.getRoleName() == "combo box",
                 "Alt+K to reach the kind")
        session.key("Down", "Down")
        wait_for(lambda: "--kind fraction" in session.command(), "fractions in the command")
        session.set_number("n", "Numbers in a problem", 3)
        wait_for(lambda: "--numbers 3" in session.command(), "3 numbers in the command")
        session.set_number("r", "Problems", 12)
        wait_for(lambda: "--problems 12" in session.command(), "12 problems in the command")
        session.set_number("s", "Versions (A, B, ...)", 2)
        wait_for(lambda: "--versions 2" in session.command(), "2 versions in the command")
        check(session.command() != before_command, "the command did not change")
        wait_for(lambda: session.page_count() not in ("", before_count), "the preview's page count to change")
        print(f"ok   set from the keyboard: {session.command()}")
        print(f"ok   the preview changed: {before_count!r} -> {session.page_count()!r}")

        # File, then Save PDF... (Alt+F, S), the file's name typed into the dialog's name field, Return.
        saved = os.path.join(home, "fractions quiz.pdf")
        session.key("alt+f")
        wait_for(lambda: any(n is not None and n.getRoleName() == "menu item" and n.name == "Save PDF…"
                             and showing(n) for n in descendants(session.app)), "the File menu to open")
        session.key("s")
        dialog = wait_for(lambda: next((n for n in descendants(session.app) if n is not None
                                        and n.getRoleName() == "dialog" and showing(n)), None),
                          "the file dialog to open")
        wait_for(lambda: (f := session.focused()) is not None and f.getRoleName() == "text",
                 "the focus in the dialog's file name")
        session.key("ctrl+a", "BackSpace")
        xdotool("type", "--delay", "1", "--", saved)
        session.key("Return")
        wait_for(lambda: not showing(dialog), "the file dialog to close")
        wait_for(lambda: os.path.exists(saved), "the PDF to be saved")
        print(f"ok   saved through the file dialog: {saved}")

        # The command the window shows, run as a teacher would run it, to another file.
        words = shlex.split(session.command())
        check(words[0] == "quorvel-worksheet" and words[-2] == "-o", f"an unexpected command: {words}")
        again = os.path.join(home, "again.pdf")
        made = subprocess.run([program, *words[1:-1], again], env=env, capture_output=True, text=True)
        check(made.returncode == 0, f"the command failed: {made.stderr}")
        with open(saved, "rb") as a, open(again, "rb") as b:
            check(a.read() == b.read(), "the window's PDF and the command line's differ")
        texts = [subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True, check=True).stdout
                 for path in (saved, again)]
        check(texts[0] == texts[1] and "Version B" in texts[0] and "12." in texts[0],
              "the PDFs read back differently, or without version B or problem 12")
        print("ok   the saved PDF is the command line's file byte for byte, and reads back the same")

        # On X11 Qt takes --title for a window's title; the command line's sheet keeps it.
        titled = os.path.join(home, "titled.pdf")
        made = subprocess.run([program, "--title", "Tuesday warm-up", "--seed", "5", "-o", titled], env=env,
                              capture_output=True, text=True)
        check(made.returncode == 0, f"--title on X11 failed: {made.stderr}")
        text = subprocess.run(["pdftotext", titled, "-"], capture_output=True, text=True, check=True).stdout
        check("Tuesday warm-up" in text, "--title on X11 did not reach the sheet")
        print("ok   --title reaches the sheet on X11 too")

        session.key("ctrl+q")
        status = session.process.wait(timeout=60)
        check(status == 0, f"the window ended with status {status}")
        with open(os.path.join(home, ".config", "Quorvel", "Worksheets.ini")) as settings:
            check("Problems=12" in settings.read(), "the settings were not kept")
        print("ok   Ctrl+Q closed the window and its options were kept")
        shutil.rmtree(home)
        return 0
    except (AssertionError, subprocess.TimeoutExpired) as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        if session is not None:
            stop(session.process)
            with open(session.stderr_path, errors="replace") as errors:
                print(f"     the program's stderr:\n{errors.read()}", file=sys.stderr)
        print(f"     files kept in {home}", file=sys.stderr)
        return 1
    finally:
        if session is not None:
            stop(session.process)
        stop(manager)


if __name__ == "__main__":
    sys.exit(run(sys.argv[1]))
