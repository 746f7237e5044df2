# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""One session from the keyboard alone, as a student who uses no mouse works: Tab round the main
window, pick an operation and a number from the combo boxes' lists, make a problem of each kind
and answer it, print it (a focused button pressed by Space or by Return, turn about), open and
close every help window from the Help menu, and leave by File > Exit. A window manager runs, as on every desktop; the mouse is never touched.

Usage (inside an X display with a session bus): keyboard_session.py PROGRAM
Exit status 0 when everything held, 1 otherwise."""

import os
import shutil
import sys
import tempfile

from drill_as_a_user import PROMPTS, answer_boxes, check, entries_in, right_and_wrong_texts
from quorvel_session import (ScreenError, Session, descendants, extents, has_focus, program_environment,
                             report_failure, showing, start_window_manager, stop, text_of, wait_for)
from worked_answers import WORKERS

# The main window's order of Tab with no answer box showing, from the first control.
TAB_ROUND = ["combo box Operation", "push button 'Print to File'", "push button 'Check'",
             "combo box How many numbers", "push button 'Fraction'", "push button 'Decimal'",
             "push button 'Integer'"]
# The Help menu's items in order, and a heading that only that window shows.
HELP = [("Questions", "For Decimal Questions:"), ("Addition and Subtraction Rules", "Subtraction"),
        ("Multiplication and Division Rules", "Division"), ("Order of Operations", "Aunt Sally")]


def spoken_name(session, node):
    """A control as a screen reader names it: role and accessible name (a combo box by the name
    the program gives it, not by its current text)."""
    if node.getRoleName() == "combo box":
        return "combo box " + ("Operation" if extents(node) == extents(session.operation) else "How many numbers")
    return f"{node.getRoleName()} {node.name!r}"


def tab_round(session):
    """Tab from the first control until it comes back; the controls met on the way."""
    met = [spoken_name(session, session.focused())]
    for _ in range(len(TAB_ROUND) + 5):
        before = session.focus_name()
        session.key("Tab")
        wait_for(lambda: session.focus_name() != before, "Tab to move the focus")
        if has_focus(session.operation):
            return met
        met.append(spoken_name(session, session.focused()))
    raise ScreenError(f"Tab never came back to the operation box; met {met}")


def solve(session, kind, reached, by_check_button=False, press="space"):
    """Presses the problem button from the keyboard with `press` (Space or Return), works the
    problem out and types the right answer into the boxes in their Tab order; Enter checks it,
    or `press` on the Check button."""
    before = session.problem()
    button = session.button(kind)
    session.tab_to(button)
    reached.add(spoken_name(session, button))
    session.key(press)
    boxes = answer_boxes(session, kind)
    wait_for(lambda: session.problem() != before and session.feedback() == "" and has_focus(boxes[0]),
             f"a new {kind} problem with the focus in its first answer box")
    right, _ = right_and_wrong_texts(kind, WORKERS[kind](session.problem()).value)
    # Whole part, then denominator, then numerator: the Tab order of the fraction boxes.
    order = [0, 2, 1] if kind == "Fraction" else [0]
    for step, i in enumerate(order):
        if step:
            session.key("Tab")
            wait_for(lambda: has_focus(boxes[i]), f"Tab to reach the {boxes[i].name} box")
        reached.add(spoken_name(session, boxes[i]))
        session.type_here(boxes[i], right[i])
    if by_check_button:
        session.tab_to(session.button("Check"))
        reached.add("push button 'Check'")
    session.key(press if by_check_button else "Return")
    wait_for(lambda: session.feedback() == "Correct", f"'Correct' for {right} in {session.problem()!r}")
    print(f"ok   {kind:<20} {session.problem()!r} = {' '.join(right)}: Correct")


def print_it(session, home, reached, press="space"):
    before = entries_in(home)[0]
    session.tab_to(session.button("Print to File"))
    reached.add("push button 'Print to File'")
    session.key(press)
    wait_for(lambda: entries_in(home) == (before + 1,) * 2, "the entry in both worksheet files")


def help_window(session, index, item, heading, close_key):
    """Help > item from the keyboard; the window that opens has the focus on Close Rules, and
    `close_key` there hides it and gives the focus back to the main window."""
    menu_bar = session._first("menu bar", within=session.frame)
    session.key("alt+h")
    items = [session._first("menu item", name, within=menu_bar) for name, _ in HELP]
    wait_for(lambda: has_focus(items[0]), "Alt+H to open the Help menu at its first item")
    for i in range(index):
        session.key("Down")
        wait_for(lambda: has_focus(items[i + 1]), f"Down to reach {HELP[i + 1][0]!r}")
    session.key("Return")

    def opened():
        for i in range(session.app.childCount):
            window = session.app.getChildAtIndex(i)
            if window is not None and window.name == "Rules" and showing(window):
                close = session._first("push button", "Close Rules", within=window)
                if close is not None and has_focus(close):
                    return window, close
        return None

    window, close = wait_for(opened, f"the {item!r} window to open with the focus on Close Rules")
    labels = [n.name for n in descendants(window) if n.getRoleName() == "label"]
    check(heading in labels, f"Help > {item} opened a window without {heading!r}: {labels}")
    session.key(close_key)
    wait_for(lambda: not showing(window) and session.focused() is not None
             and session.focused() != close, f"Close Rules to hide the {item!r} window")
    print(f"ok   Help > {item}: opened, Close Rules had the focus, {close_key} closed it; "
          f"the focus went back to {spoken_name(session, session.focused())}")


def run(program):
    home = tempfile.mkdtemp(prefix="quorvel-keyboard-")
    env = program_environment(home)
    session = manager = None
    try:
        manager = start_window_manager(env)
        session = Session(program, env, os.path.join(home, "stderr.txt"))
        wait_for(lambda: has_focus(session.operation), "the focus to start in the operation box")
        reached = set()

        met = tab_round(session)
        check(met == TAB_ROUND, f"Tab met {met}, expected {TAB_ROUND}")
        reached.update(met)
        print(f"ok   Tab round: {', '.join(met)}")

        # The operation from its open list; the number from the other box's list.
        session.tab_to(session.operation)
        session.pick_from_list(session.operation, "Multiplication Only")
        wait_for(lambda: session.prompt() == PROMPTS["Multiplication Only"], "the prompt of Multiplication Only")
        session.tab_to(session.count)
        session.pick_from_list(session.count, "3")
        wait_for(lambda: text_of(session.count_field) == "3", "3 to stand in the number box")
        print("ok   picked Multiplication Only and 3 from the lists")

        for kind, press in (("Fraction", "space"), ("Decimal", "Return"), ("Integer", "KP_Enter")):
            solve(session, kind, reached, by_check_button=kind == "Decimal", press=press)
            print_it(session, home, reached, press)

        # Stepping through the operations with the arrow keys picks each in turn.
        session.tab_to(session.operation)
        while session.operation.name != "Order of Operations":
            before = session.operation.name
            session.key("Down")
            wait_for(lambda: session.operation.name != before, f"Down to step on from {before!r}")
        wait_for(lambda: showing(session.button("Order of Operations"))
                 and not showing(session.button("Integer")), "the Order of Operations button alone")
        solve(session, "Order of Operations", reached, press="Return")
        print_it(session, home, reached, "Return")
        check(entries_in(home) == (4, 4), f"the worksheet files hold {entries_in(home)} entries, expected 4")

        for index, (item, heading) in enumerate(HELP):
            help_window(session, index, item, heading, "Return" if index % 2 else "space")
            reached.add(f"menu item {item!r}")
        reached.update(["menu 'Help'", "push button 'Close Rules'"])

        menu_bar = session._first("menu bar", within=session.frame)
        exit_item = session._first("menu item", "Exit", within=menu_bar)
        session.key("alt+f")
        wait_for(lambda: has_focus(exit_item), "Alt+F to open the File menu at Exit")
        reached.update(["menu 'File'", "menu item 'Exit'"])
        session.key("Return")
        status, errors = session.wait_for_end()
        check(status == 0 and "Sanitizer" not in errors and "runtime error" not in errors,
              f"the program ended with status {status}:\n{errors}")
        print("ok   File > Exit from the keyboard ended the program")
        print(f"ok   reached from the keyboard alone: {', '.join(sorted(reached))}")
        shutil.rmtree(home)
        return 0
    except AssertionError as failure:
        report_failure(failure, session, home)
        return 1
    finally:
        if session is not None:
            session.kill()
        stop(manager)

if __name__ == "__main__":
    sys.exit(run(sys.argv[1]))
