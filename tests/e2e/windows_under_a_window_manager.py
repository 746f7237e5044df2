# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program's windows under a real window manager, which frames them and may place a window
anew each time it is shown: a help window hidden with "Close Rules" and chosen again from the Help
menu must come back where the student had dragged it, and the main window's stored placement,
which counts the frame, must still bring the window back where it was closed.

Usage (inside an X display with a window manager and a session bus): windows_under_a_window_manager.py PROGRAM
Exit status 0 when everything held, 1 otherwise."""

import os
import shutil
import sys
import tempfile

from drill_as_a_user import PLACEMENT, stored_placement, write_placement
from quorvel_session import (ScreenError, Session, extents, program_environment, showing, start_window_manager, stop,
                             wait_for, xdotool)

HELP_ITEM = "Addition and Subtraction Rules"


def check(condition, message):
    if not condition:
        raise ScreenError(message)


def stored_frame(home):
    """The stored placement in pixels (15 units a pixel): left, top, width, height."""
    stored = stored_placement(home)
    return tuple(round(stored[k] / 15) for k in PLACEMENT)


def framed(client, frame):
    """The window's inside lies within the frame, below a title bar."""
    x, y, w, h = client
    fx, fy, fw, fh = frame
    return fx <= x and fy < y and x + w <= fx + fw and y + h <= fy + fh


def help_frame(session):
    """The rules window while it shows: a top-level window of the program captioned "Rules"."""
    windows = [n for n in session._children(session.app) if n is not None and n.name == "Rules" and showing(n)]
    return windows[0] if len(windows) == 1 else None


def open_help(session):
    menu_bar = session._first("menu bar", within=session.frame)
    session.click(session._first("menu item", "Help", within=menu_bar))
    item = session._first("menu item", HELP_ITEM, within=menu_bar)
    wait_for(lambda: showing(item), "the Help menu to open")
    session.click(item)
    return wait_for(lambda: help_frame(session), "the rules window to show")


def drag_until_moved(frame, dx, dy):
    """Drags the window by its title bar until it has moved, and gives where it then stands. On a
    loaded machine the window manager may not have framed a window that has just appeared when the
    first drag comes, so a drag that moved nothing is tried again."""
    before = extents(frame)
    for attempt in range(1, 11):
        drag_by_title_bar(frame, dx, dy)
        try:
            return wait_for(lambda: extents(frame)[:2] != before[:2] and extents(frame),
                            "the rules window to move", timeout=10)
        except ScreenError:
            print(f"     drag {attempt} moved nothing; the window stands at {extents(frame)}")
    raise ScreenError(f"ten drags by the title bar did not move the rules window from {before}")


def drag_by_title_bar(frame, dx, dy):
    """Drags the window by its title bar, a few pixels above the top of its inside."""
    x, y, w, _ = extents(frame)
    xdotool("mousemove", x + w // 2, y - 8, "mousedown", "1",
            "mousemove", "--sync", x + w // 2 + dx // 2, y - 8 + dy // 2,
            "mousemove", "--sync", x + w // 2 + dx, y - 8 + dy, "mouseup", "1")


def run(program):
    home = tempfile.mkdtemp(prefix="quorvel-wm-")
    env = program_environment(home)
    write_placement(home)
    session = manager = None
    try:
        manager = start_window_manager(env)
        session = Session(program, env, os.path.join(home, "stderr-1.txt"))
        client = wait_for(lambda: framed(extents(session.frame), stored_frame(home)) and extents(session.frame),
                          "the main window to stand inside its stored frame")
        print(f"ok   main window at {client}, stored frame {stored_frame(home)}")

        # A help window, dragged elsewhere, hidden with "Close Rules" and chosen again.
        rules = open_help(session)
        before = extents(rules)
        moved = drag_until_moved(rules, 120, 90)
        close = session._first("push button", "Close Rules", within=rules)
        session.click(close)
        wait_for(lambda: help_frame(session) is None, "the rules window to hide")
        again = open_help(session)
        check(again == rules, "choosing the item again made another window")
        try:
            wait_for(lambda: extents(again) == moved, "the rules window to come back")
        except ScreenError:
            raise ScreenError(f"the rules window came back at {extents(again)}, it was at {moved}")
        print(f"ok   rules window dragged from {before} to {moved}, came back there")
        session.click(session._first("push button", "Close Rules", within=again))

        # Close, then start again: the window comes back where it was, its frame stored.
        closed_at = extents(session.frame)
        status, errors = session.close_by_menu()
        check(status == 0, f"the program ended with status {status}:\n{errors}")
        check(framed(closed_at, stored_frame(home)),
              f"stored frame {stored_frame(home)} does not hold the window closed at {closed_at}")
        session = Session(program, env, os.path.join(home, "stderr-2.txt"))
        reopened = wait_for(lambda: extents(session.frame) == closed_at and closed_at,
                            f"the window to open where it closed, {closed_at}")
        print(f"ok   closed at {closed_at}, stored frame {stored_frame(home)}, opened again at {reopened}")
        status, errors = session.close_by_menu()
        check(status == 0, f"the program ended with status {status}:\n{errors}")
        shutil.rmtree(home)
        return 0
    except AssertionError as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        if session is not None:
            try:
                print(f"     main window at {extents(session.frame)}, stored {stored_frame(home)}", file=sys.stderr)
                print("     windows: " + ", ".join(f"{n.name!r} at {extents(n)}" for n in session._children(session.app)
                                                  if n is not None), file=sys.stderr)
            except Exception:  # the program is gone
                pass
            session.kill()
        print(f"     files kept in {home}", file=sys.stderr)
        return 1
    finally:
        if session is not None:
            session.kill()
        stop(manager)


if __name__ == "__main__":
    sys.exit(run(sys.argv[1]))
