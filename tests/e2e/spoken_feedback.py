# SPDX-FileCopyrightText: The Quorvel authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader says while a student works from the keyboard: the real program with the
Orca screen reader, whose speech goes through speech-dispatcher to an output module that writes
every text it is given to a file instead of a sound card. The student makes a problem, misses it
twice (pressing Check, then Enter), answers it right, and on the way asks for a problem with a
negative number of numbers; each new problem, each verdict and the refusal must be in what was
spoken, each after the key press that caused it.

Usage (inside an X display with a session bus): spoken_feedback.py PROGRAM
Exit status 0 when everything held, 1 otherwise, 77 when the speech server's parts are missing."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

from drill_as_a_user import right_and_wrong_texts
from quorvel_session import (ScreenError, Session, has_focus, program_environment, report_failure,
                             start_window_manager, stop, wait_for)
from worked_answers import WORKERS

GENERIC_MODULE = "/usr/lib/speech-dispatcher-modules/sd_generic"
# Orca starts slowly on two busy cores, and speech passes three processes.
SPEECH_TIMEOUT = 90.0


def missing_parts():
    missing = []
    if not os.access(GENERIC_MODULE, os.X_OK):
        missing.append(GENERIC_MODULE)
    if subprocess.run(["/usr/bin/python3", "-c", "import speechd"], capture_output=True).returncode != 0:
        missing.append("python3-speechd")
    return missing


class Speech:
    """speech-dispatcher with one output module, which appends every text to a file, and the
    screen reader speaking through it."""

    def __init__(self, home, env):
        self.log = os.path.join(home, "spoken.txt")
        self.heard = 0  # how much of the log earlier steps have matched
        config = os.path.join(home, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            # The modules want an audio output even when they play nothing: libao's null driver.
            f.write('AddModule "log" "sd_generic" "log.conf"\nDefaultModule log\nAudioOutputMethod "libao"\n')
        with open(os.path.join(config, "modules", "log.conf"), "w") as f:
            f.write("GenericExecuteSynth \"printf '%%s\\\\n' \\'$DATA\\' >> %s\"\n" % self.log)
            f.write('GenericMaxChunkLength 100000\nAddVoice "en" "MALE1" "log"\n')
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speechd.sock")
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self.server = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
             "--communication-method", "unix_socket", "--socket-path", socket],
            env=env, stdin=subprocess.DEVNULL, stdout=open(os.path.join(home, "speech-dispatcher.txt"), "w"),
            stderr=subprocess.STDOUT)
        wait_for(lambda: os.path.exists(socket) or self._ended(self.server, "speech-dispatcher"),
                 "speech-dispatcher to listen", SPEECH_TIMEOUT)
        self.reader = None
        self.debug = os.path.join(home, "orca-debug.txt")
        self.env = env
        self.home = home

    @staticmethod
    def _ended(process, name):
        if process.poll() is not None:
            raise ScreenError(f"{name} ended with status {process.returncode}")
        return False

    def start_reader(self):
        """Starts Orca with settings of its own and waits until it has spoken its greeting, which it
        does once it listens to the programs."""
        self.reader = subprocess.Popen(
            ["orca", "--user-prefs", os.path.join(self.home, "orca"), "--debug-file", self.debug],
            env=self.env, stdin=subprocess.DEVNULL, stdout=open(os.path.join(self.home, "orca.txt"), "w"),
            stderr=subprocess.STDOUT)
        wait_for(lambda: self.spoken() or self._ended(self.reader, "Orca"), "Orca to start speaking", SPEECH_TIMEOUT)
        self.heard = len(self.spoken())

    def spoken(self):
        """Everything spoken so far, the module's pieces joined back and blanks folded."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return re.sub(r"\s+", " ", f.read().replace("\n", ""))
        except FileNotFoundError:
            return ""

    def lines(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return [line.rstrip("\n") for line in f]
        except FileNotFoundError:
            return []

    def expect(self, text):
        """Waits until `text` is spoken after what earlier steps heard."""
        wanted = re.sub(r"\s+", " ", text).strip()

        def found():
            at = self.spoken().find(wanted, self.heard)
            return at + len(wanted) if at >= 0 else None

        try:
            self.heard = wait_for(found, f"{text!r} to be spoken", SPEECH_TIMEOUT)
        except ScreenError:
            raise ScreenError(f"{text!r} was not spoken; after the last step Orca said "
                              f"{self.spoken()[self.heard:]!r}") from None


def new_problem(session, count):
    session.tab_to(session.count)
    session.type_here(session.count_field, count)
    before = session.problem()
    session.tab_to(session.button("Integer"))
    session.key("space")
    return before


def run(program):
    missing = missing_parts()
    if missing:
        print(f"skipped: {', '.join(missing)} missing (scripts/lib.sh installs them)")
        return 77
    home = tempfile.mkdtemp(prefix="quorvel-spoken-")
    env = program_environment(home)
    session = manager = speech = None
    try:
        speech = Speech(home, env)
        manager = start_window_manager(env)
        session = Session(program, env, os.path.join(home, "stderr.txt"))
        wait_for(lambda: has_focus(session.operation), "the focus to start in the operation box")
        speech.start_reader()
        answer = session.box("Answer")

        # A refusal is spoken too, and the focus stays on the button.
        new_problem(session, "-3")
        refusal = "The number of numbers cannot be negative; pick a number from the list."
        wait_for(lambda: session.feedback() == refusal, "the refusal of -3 numbers")
        speech.expect(refusal)
        check_focus(session, session.button("Integer"))

        before = new_problem(session, "2")
        wait_for(lambda: session.problem() != before and has_focus(answer), "a new problem, the focus in the answer box")
        problem = session.problem()
        speech.expect(problem)
        right, wrong = right_and_wrong_texts("Integer", WORKERS["Integer"](problem).value)

        session.type_here(answer, wrong[0])
        session.tab_to(session.button("Check"))
        session.key("space")
        wait_for(lambda: session.feedback() == "Try Again!", "Try Again! on screen")
        speech.expect("Try Again!")

        session.tab_to(answer)
        session.type_here(answer, wrong[0])
        session.key("Return")
        wait_for(lambda: session.feedback().startswith("The correct answer is"), "the answer sentence on screen")
        speech.expect(session.feedback())
        check_focus(session, answer)

        session.type_here(answer, right[0])
        session.key("Return")
        wait_for(lambda: session.feedback() == "Correct", "Correct on screen")
        speech.expect("Correct")

        print("ok   what the speech server was given, line by line:")
        for line in speech.lines():
            print(f"       {line!r}")
        shutil.rmtree(home)
        return 0
    except AssertionError as failure:
        report_failure(failure, session, home)
        return 1
    finally:
        if speech is not None:
            stop(speech.reader)
            stop(speech.server)
        if session is not None:
            session.kill()
        stop(manager)

def check_focus(session, node):
    if not has_focus(node):
        raise ScreenError(f"the focus moved to {session.focus_name()}, expected {node.name!r}")


if __name__ == "__main__":
    sys.exit(run(sys.argv[1]))
