#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Records what quorvel-worksheet makes for a table of command lines: its exit status, the SHA-256
of its standard output and standard error, and of every file it leaves. Writes them as sheet_fingerprints.inc, which test_sheet_fingerprints
compares every later build against.

Run only when a change to the sheets is meant:
    record_sheet_fingerprints.py build/x/worksheet_window/quorvel-worksheet > sheet_fingerprints.inc
and, to read what each command line said on standard error:
    record_sheet_fingerprints.py build/x/worksheet_window/quorvel-worksheet --sentences
"""

import hashlib
import os
import subprocess
import shlex
import sys
import tempfile

LONG_TITLE = "A title far too long for the top of any page " * 4

# (name, arguments). Every sheet has its seed, so the bytes are the same on every run. These are
# 1.1.0's command lines: each runs with --draws drill added (DRILL_DRAWS), which makes the drill's
# own problems as 1.1.0 made them.
CASES = [
    ("integers to ten", ["--kind", "integer", "--operation", "add", "--largest", "10", "--seed", "1"]),
    ("fraction quiz, keys apart", ["--kind", "fraction", "--operation", "mixed", "--numbers", "3", "--versions",
                                   "3", "--key", "keys.pdf", "-o", "quiz.pdf", "--seed", "2"]),
    ("order, one column, large room", ["--kind", "order", "--numbers", "5", "--problems", "10", "--columns", "1",
                                       "--space", "large", "--seed", "3"]),
    ("decimal products on letter", ["--kind", "decimal", "--operation", "multiply", "--numbers", "3", "--problems",
                                    "30", "--paper", "letter", "--seed", "4"]),
    ("whole quotients, four columns", ["--kind", "integer", "--operation", "divide", "--whole-quotients",
                                       "--problems", "40", "--columns", "4", "--seed", "5"]),
    ("fraction division, no key", ["--kind", "fraction", "--operation", "divide", "--no-key", "--seed", "6"]),
    ("any operation, title and instructions", ["--kind", "integer", "--operation", "any", "--versions", "2",
                                               "--title", "Quiz: signs", "--instructions", "Show your work.",
                                               "--seed", "7"]),
    ("ten decimals, small room", ["--kind", "decimal", "--operation", "subtract", "--numbers", "10", "--columns",
                                  "3", "--space", "small", "--seed", "8"]),
    ("order of eleven", ["--kind", "order", "--numbers", "11", "--problems", "15", "--largest", "5", "--paper",
                         "a4", "--seed", "9"]),
    ("a class set", ["--kind", "integer", "--operation", "mixed", "--numbers", "4", "--problems", "300", "--seed",
                     "10"]),
    ("text files", ["--format", "text", "--kind", "fraction", "--operation", "multiply", "--seed", "11"]),
    ("text files named", ["--format", "text", "--kind", "integer", "--operation", "divide", "--problems", "7", "-o",
                          "q.txt", "--answers", "a.txt", "--seed", "12"]),
    ("a title the shell must not read", ["--kind", "fraction", "--operation", "multiply", "--title",
                                         "It's \"$(x)\" `y` & z", "--seed", "13"]),
    ("the drill's operation name", ["--operation", "Division Only", "--seed", "14"]),
    ("thirty long products", ["--kind", "integer", "--operation", "multiply", "--numbers", "10", "--largest", "9",
                              "--seed", "105", "--columns", "1", "--problems", "30"]),
    ("equals signs", ["--kind=decimal", "--operation=mixed", "--numbers=6", "--seed=16", "--output=eq.pdf"]),
    ("version", ["--version"]),
    ("help", ["--help"]),
    # Refusals.
    ("unknown option", ["--color"]),
    ("unknown kind", ["--kind", "complex"]),
    ("unknown operation", ["--operation", "power"]),
    ("too many problems", ["--problems", "5000"]),
    ("negative count", ["--numbers", "-2"]),
    ("count not a number", ["--numbers", "two"]),
    ("problem longer than a page", ["--numbers", "2000"]),
    ("product too large", ["--kind", "decimal", "--operation", "multiply", "--numbers", "400"]),
    ("paper", ["--paper", "legal"]),
    ("answers over questions", ["--format", "text", "-o", "one.txt", "--answers", "one.txt"]),
    ("whole quotients of decimals", ["--kind", "decimal", "--whole-quotients"]),
    ("text with versions and columns", ["--format", "text", "--versions", "2", "--columns", "3"]),
    ("no key and a key", ["--no-key", "--key", "k.pdf"]),
    ("answers of a PDF", ["--answers", "a.txt"]),
    ("negative seed", ["--seed", "-1"]),
    ("largest of fractions", ["--kind", "fraction", "--largest", "0"]),
    ("order with adding", ["--kind", "order", "--operation", "add"]),
    ("title too long", ["--title", LONG_TITLE]),
    ("a word that is no option", ["stray"]),
    ("many wrongs at once", ["--columns", "9", "--versions", "30", "--problems", "0"]),
    ("force with a PDF", ["--force"]),
    ("key with no name", ["--key", ""]),
    ("format", ["--format", "docx"]),
    ("space", ["--space", "huge"]),
    ("one number for order", ["--kind", "order", "--numbers", "2"]),
    ("numbers of fraction products", ["--kind", "fraction", "--operation", "multiply", "--numbers", "3"]),
    ("key onto the sheet", ["--key", "worksheet.pdf"]),
    ("kind without its value", ["--kind", "-o", "out.pdf"]),
]


# The command lines of the program as a whole, which take no --draws.
WITHOUT_DRAWS = {"version", "help"}


def with_draws(name, arguments):
    return arguments if name in WITHOUT_DRAWS else arguments + ["--draws", "drill"]


def sha(data):
    return hashlib.sha256(data).hexdigest()


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def record(program, name, arguments):
    with tempfile.TemporaryDirectory() as folder:
        environment = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", QT_QPA_PLATFORM="offscreen")
        environment.pop("XDG_RUNTIME_DIR", None)
        run = subprocess.run([program] + arguments, cwd=folder, env=environment, capture_output=True, check=False)
        files = []
        for file in sorted(os.listdir(folder)):
            path = os.path.join(folder, file)
            with open(path, "rb") as handle:
                data = handle.read()
            files.append((file, sha(data)))
    # The help's first line names the program as it was started: here, by its name alone.
    stdout = run.stdout.replace(program.encode(), b"quorvel-worksheet")
    out = ["    {" + literal(name) + ",", "     {" + ", ".join(literal(a) for a in arguments) + "},",
           "     %d, %s, %s," % (run.returncode, literal(sha(stdout)), literal(sha(run.stderr))),
           "     {" + ", ".join("{%s, %s}" % (literal(f), literal(b)) for f, b in files) + "}},"]
    return "\n".join(out)


def main():
    program = sys.argv[1]
    if len(sys.argv) > 2 and sys.argv[2] == "--sentences":  # what each line says, to read and compare
        for name, arguments in CASES:
            arguments = with_draws(name, arguments)
            with tempfile.TemporaryDirectory() as folder:
                run = subprocess.run([program] + arguments, capture_output=True, check=False, cwd=folder,
                                     env=dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen"))
            print("## %s: %s -> %d\n%s" % (name, shlex.join(arguments), run.returncode, run.stderr.decode()))
        return
    print("// SPDX-FileCopyrightText: The Quorvel authors")
    print("// SPDX-License-Identifier: GPL-3.0-or-later")
    print()
    print("// Made by record_sheet_fingerprints.py: what quorvel-worksheet made for each command line.")
    print("// {name, {arguments}, exit status, SHA-256 of standard output, of standard error,")
    print("//  {{file, SHA-256 of its bytes}}}")
    for name, arguments in CASES:
        print(record(program, name, with_draws(name, arguments)))


if __name__ == "__main__":
    main()
