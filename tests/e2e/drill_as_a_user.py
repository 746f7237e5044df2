# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The drill end to end, as a student uses it: for every kind of problem and every operation, pick
the operation from the list, type how many numbers, press the problem button, work the problem out
from the text on screen, type the right answer, two wrong ones, the right one again, and press
Print to File. Then close the program by its menu, start it again for one more problem, and read
the two worksheet files from the program's home folder: every question must be the problem that
was shown, and every answer must be the one worked out here and the one the program showed.

Usage (inside an X display with a session bus): drill_as_a_user.py PROGRAM
Exit status 0 when everything held, 1 otherwise."""

import configparser
import math
import os
import re
import shutil
import sys
import tempfile
import time
from dataclasses import dataclass
from fractions import Fraction

from quorvel_session import ScreenError, Session, program_environment, showing, text_of, wait_for
from worked_answers import (SYMBOLS, WORKERS, Worked, expected_terms, mixed_number, number_text,
                            typed)

QUESTIONS = "Quorvel Questions.txt"
ANSWERS = "Quorvel Answers.txt"
PROMPTS = {
    "Addition Only": "How many numbers do you want to add?",
    "Subtraction Only": "How many numbers do you want to subtract?",
    "Add Subtract Combination": "How many numbers do you want work with?",
    "Multiplication Only": "How many numbers do you want work with?",
    "Division Only": "Round decimal answers to the nearest thousandth.",
    "Order of Operations": "How many numbers do you want work with?",
}
KIND_BUTTONS = ("Integer", "Decimal", "Fraction")
SINGLE_SENTENCE = re.compile(r"The correct answer is (?P<number>[ -]\S+)  Check the rules again\.")
FRACTION_SENTENCE = re.compile(r"The correct answer is   (?P<whole> \d+|-\d+|-|)  "
                               r"(?:(?P<num> \d+)/(?P<den> \d+))?  Check the rules again\.")
# 800 x 600 pixels at 96 dots per inch (15 units a pixel): room for every control.
PLACEMENT = {"MainLeft": 0, "MainTop": 0, "MainWidth": 12000, "MainHeight": 9000}

# (kind, operation, count typed). Counts stay where every answer has at most 15 significant
# digits and no fraction problem's common denominator can pass 32767.
CASES = [
    ("Integer", "Addition Only", "4"),
    ("Integer", "Subtraction Only", "3"),
    ("Integer", "Add Subtract Combination", "5"),
    ("Integer", "Multiplication Only", "3"),
    ("Integer", "Division Only", "3"),
    ("Decimal", "Addition Only", "3"),
    ("Decimal", "Subtraction Only", "4"),
    ("Decimal", "Add Subtract Combination", "5"),
    ("Decimal", "Multiplication Only", "3"),
    ("Decimal", "Division Only", "3"),
    ("Fraction", "Addition Only", "3"),
    ("Fraction", "Subtraction Only", "4"),
    ("Fraction", "Add Subtract Combination", "3"),
    ("Fraction", "Multiplication Only", "4"),
    ("Fraction", "Division Only", "4"),
    ("Order of Operations", "Order of Operations", "5"),
]


@dataclass
class Printed:
    """One problem as it was shown and printed."""
    case: tuple
    problem: str
    worked: Worked
    shown_answer: str  # the answer the program showed in its sentence after two misses


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def entries_in(home):
    """How many entries the questions file and the answers file hold."""
    questions = read_bytes(os.path.join(home, QUESTIONS)) or b""
    answers = read_bytes(os.path.join(home, ANSWERS)) or b""
    return questions.count(b"=_______________\r\n"), sum(1 for line in answers.split(b"\r\n") if line)


def fair_number_texts(worked):
    """The answer texts that agree with the worked answer."""
    texts = {number_text(worked.value)}
    if worked.halfway:
        texts |= {number_text(worked.value - Fraction(1, 1000)), number_text(worked.value + Fraction(1, 1000))}
    return texts


def answer_boxes(session, kind):
    if kind == "Fraction":
        return [session.box("Whole part"), session.box("Numerator"), session.box("Denominator")]
    return [session.box("Answer")]


def type_answer(session, boxes, texts, feedback):
    """Types the texts into the boxes and presses Enter. Every answer is chosen so that the
    feedback changes; it is `feedback` unless that is None, and is returned."""
    before = session.feedback()
    for box, text in zip(boxes, texts):
        session.type_into(box, text)
    session.press_enter()
    try:
        wait_for(lambda: session.feedback() != before, "the feedback to change")
    except ScreenError:
        raise Failure(f"typed {texts}: the feedback stayed {before!r}, expected {feedback!r}") from None
    shown = session.feedback()
    if feedback is not None:
        check(shown == feedback, f"typed {texts}: expected {feedback!r}, the program said {shown!r}")
    return shown


def right_and_wrong_texts(kind, value):
    if kind == "Fraction":
        return list(mixed_number(value)), list(mixed_number(value + 1))
    return [typed(value)], [typed(value + 1)]


def shown_answer_agrees(kind, sentence, worked):
    """The answer in the sentence after a second miss; checks it against the worked answer."""
    if kind == "Fraction":
        found = FRACTION_SENTENCE.fullmatch(sentence)
        check(found, f"not an answer sentence of a fraction problem: {sentence!r}")
        whole = found.group("whole")
        value = Fraction(abs(int(whole))) if whole.strip("-") else Fraction(0)
        if found.group("num"):
            num, den = int(found.group("num")), int(found.group("den"))
            check(0 < num < den and math.gcd(num, den) == 1,
                  f"the program showed {sentence!r}: not a proper fraction in lowest terms")
            value += Fraction(num, den)
        value = -value if whole.startswith("-") else value
        check(value == worked.value, f"the program showed {sentence!r}; worked out: {worked.value}")
        return sentence[len("The correct answer is "):-len("  Check the rules again.")]
    found = SINGLE_SENTENCE.fullmatch(sentence)
    check(found, f"not an answer sentence: {sentence!r}")
    check(found.group("number") in fair_number_texts(worked),
          f"the program showed {sentence!r}; worked out: {number_text(worked.value)!r}")
    return found.group("number")


def make_problem(session, kind, operation, count):
    session.choose_operation(operation)
    wait_for(lambda: session.prompt() == PROMPTS[operation], f"the prompt of {operation!r}")
    count_shown = operation != "Division Only"
    check(showing(session.count) == count_shown,
          f"the number box should {'' if count_shown else 'not '}show for {operation!r}")
    for name in KIND_BUTTONS + ("Order of Operations",):
        wanted = (name == "Order of Operations") == (operation == "Order of Operations")
        check(showing(session.button(name)) == wanted,
              f"the {name} button should {'' if wanted else 'not '}show for {operation!r}")
    if count_shown:
        session.type_count(count)
    else:
        count = text_of(session.count_field)  # hidden, but still what the problem buttons read

    session.click(session.button(kind))
    boxes = answer_boxes(session, kind)
    wait_for(lambda: session.feedback() == "" and session.problem() != "" and all(map(showing, boxes)),
             f"a new {kind} problem")
    problem = session.problem()
    worked = WORKERS[kind](problem)
    terms = expected_terms(kind, operation, count)
    check(worked.terms == terms, f"{problem!r} has {worked.terms} numbers, {terms} were asked for")
    if operation in SYMBOLS:
        check(set(worked.operators) <= set(SYMBOLS[operation]),
              f"{problem!r} has operators {worked.operators!r} under {operation!r}")
    return problem, worked, boxes


def drill_one(session, case):
    kind, operation, count = case
    problem, worked, boxes = make_problem(session, kind, operation, count)
    right, wrong = right_and_wrong_texts(kind, worked.value)
    type_answer(session, boxes, right, "Correct")
    type_answer(session, boxes, wrong, "Try Again!")
    sentence = type_answer(session, boxes, wrong, None)
    shown = shown_answer_agrees(kind, sentence, worked)
    type_answer(session, boxes, right, "Correct")
    return Printed(case, problem, worked, shown)


def print_to_file(session, home, entries_before, after_failed_press=False):
    """A press that works leaves the feedback as it was, but for the sentence of a failed press,
    which asked for this one."""
    feedback = "" if after_failed_press else session.feedback()
    session.click(session.button("Print to File"))
    wait_for(lambda: entries_in(home) == (entries_before + 1,) * 2, "the entry in both worksheet files")
    if after_failed_press:
        wait_for(lambda: session.feedback() == "", "the sentence of the failed press taken back")
    check(session.feedback() == feedback, f"Print to File said {session.feedback()!r}")


def print_blocked_then_again(session, home):
    """Print to File while the answers file cannot be made: a clear message, no half entry; once
    the obstacle is gone, the next press writes the entry."""
    obstacle = os.path.join(home, ANSWERS)
    os.mkdir(obstacle)
    session.click(session.button("Print to File"))
    wait_for(lambda: "could not be opened" in session.feedback(), "the message that the file cannot be opened")
    check(obstacle in session.feedback(), f"the message does not name the file: {session.feedback()!r}")
    check(read_bytes(os.path.join(home, QUESTIONS)) is None, "a question was written without its answer")
    os.rmdir(obstacle)
    print_to_file(session, home, 0, after_failed_press=True)


def check_worksheets(home, runs):
    """Both files, entry by entry, against what was shown and worked out."""
    questions = b"".join(f" {n}     {p.problem}=_______________\r\n\r\n\r\n\r\n".encode("ascii")
                         for run in runs for n, p in enumerate(run, 1))
    check(read_bytes(os.path.join(home, QUESTIONS)) == questions,
          f"the questions file is not the problems shown:\n{read_bytes(os.path.join(home, QUESTIONS))!r}\n"
          f"expected:\n{questions!r}")

    answers = read_bytes(os.path.join(home, ANSWERS))
    check(answers is not None and answers.endswith(b"\r\n\r\n"), f"the answers file ends badly: {answers!r}")
    lines = answers.decode("ascii").split("\r\n")
    printed = [(n, p) for run in runs for n, p in enumerate(run, 1)]
    check(len(lines) == 2 * len(printed) + 1, f"the answers file has {len(lines)} lines: {answers!r}")
    for (n, p), line, empty in zip(printed, lines[0::2], lines[1::2]):
        found = re.fullmatch(r" (\d+) {6}([ -]\S+)", line)
        check(found and empty == "", f"answer entry {n} reads {line!r}, {empty!r}")
        check(int(found.group(1)) == n, f"answer entry {n} is numbered {found.group(1)}")
        written = found.group(2)
        kind = p.case[0]
        if kind == "Fraction":
            # The text of the Double nearest the exact fraction (float() rounds a Fraction correctly).
            value = float(p.worked.value)
            check(written == number_text(value),
                  f"entry {n} ({p.problem!r}) has the answer {written!r}; worked out: {number_text(value)!r}")
        else:
            check(written in fair_number_texts(p.worked),
                  f"entry {n} ({p.problem!r}) has the answer {written!r}; worked out: {number_text(p.worked.value)!r}")
            check(written == p.shown_answer, f"entry {n}: written {written!r}, shown {p.shown_answer!r}")


def write_placement(home):
    folder = os.path.join(home, ".config", "Quorvel")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Quorvel.ini"), "w") as f:
        f.write("[Settings]\n" + "".join(f"{k}={v}\n" for k, v in PLACEMENT.items()))


def stored_placement(home):
    store = configparser.ConfigParser()
    store.optionxform = str
    store.read(os.path.join(home, ".config", "Quorvel", "Quorvel.ini"))
    return {k: int(store["Settings"][k]) for k in PLACEMENT}


def end_cleanly(session, home):
    """Closes by File > Exit: the program ends well and stores where its window was."""
    placement = session.placement()
    status, errors = session.close_by_menu()
    check(status == 0 and "Sanitizer" not in errors and "runtime error" not in errors,
          f"the program ended with status {status}:\n{errors}")
    stored = stored_placement(home)
    check(tuple(round(stored[k] / 15) for k in PLACEMENT) == placement,
          f"stored placement {stored}, the window was at {placement}")
    return placement


def run(program):
    home = tempfile.mkdtemp(prefix="quorvel-e2e-")
    env = program_environment(home)
    write_placement(home)
    session = None
    started = time.monotonic()
    try:
        session = Session(program, env, os.path.join(home, "stderr-1.txt"))
        first_run = []
        for case in CASES:
            first_run.append(drill_one(session, case))
            if len(first_run) == 1:
                print_blocked_then_again(session, home)
            else:
                print_to_file(session, home, len(first_run) - 1)
            print(f"ok   {case[0]:<20} {case[1]:<25} {first_run[-1].problem!r} = {first_run[-1].shown_answer.strip()}")
        closed_at = end_cleanly(session, home)

        # A next start: the window where it was closed, numbering from 1 again, appended.
        session = Session(program, env, os.path.join(home, "stderr-2.txt"))
        check(session.placement() == closed_at, f"the window opened at {session.placement()}, closed at {closed_at}")
        second_run = [drill_one(session, ("Integer", "Addition Only", "2"))]
        print_to_file(session, home, len(first_run))
        print(f"ok   second start: {second_run[0].problem!r}")
        end_cleanly(session, home)

        check_worksheets(home, [first_run, second_run])
        print(f"ok   worksheet files: {len(first_run) + len(second_run)} entries agree "
              f"({time.monotonic() - started:.1f} s)")
        shutil.rmtree(home)
        return 0
    except AssertionError as failure:  # a check, a wait, or a problem text that does not read
        print(f"FAIL {failure}", file=sys.stderr)
        if session is not None:
            try:
                print(f"     on screen: problem {session.problem()!r}, feedback {session.feedback()!r}",
                      file=sys.stderr)
            except Exception:  # the program is gone
                pass
            session.kill()
        for name in sorted(os.listdir(home)):
            if name.startswith("stderr"):
                with open(os.path.join(home, name), errors="replace") as errors:
                    print(f"     the program's {name}:\n{errors.read()}", file=sys.stderr)
        print(f"     files kept in {home}", file=sys.stderr)
        return 1
    finally:
        if session is not None:
            session.kill()


def main():
    # The accessibility bus is started by the session bus on the first request for it.
    return run(sys.argv[1])


if __name__ == "__main__":
    sys.exit(main())
