"""Orca 43 for the screen-reader tests, and what it speaks, read from its debug log.

Orca runs with its messages in Spanish and its debug log written line by line, so the
log can be followed while Orca runs; each "SPEECH OUTPUT:" line is one utterance. The
run's Orca holds the lock of these tests (orca-session.sh takes it), handed on through
ORCA_TEST_LOCK_FD, so the next test starts its Orca only once this one has gone.

    Orca(LOG_DIR)                 start() -> time stamp; spoken_since(stamp); stop()
    Listening                     a TestCase with the helpers that send keys by xdotool
                                  and match what Orca spoke after them
    notification(TEXT)            how Orca speaks a notification: its role, then TEXT

Run as `orca_session.py --launch-orca DEBUG_FILE` it is Orca itself.
"""

import builtins
import datetime
import os
import re
import runpy
import signal
import subprocess
import sys
import time
import unittest

# Orca writes its debug log through a buffered file; written line by line, the log can be
# followed while Orca runs.
if __name__ == "__main__" and len(sys.argv) == 3 and sys.argv[1] == "--launch-orca":
    debug_file = sys.argv[2]
    plain_open = builtins.open

    def line_buffered_open(file, mode="r", *args, **kwargs):
        if file == debug_file and "w" in mode:
            return plain_open(file, mode, buffering=1, encoding="utf-8")
        return plain_open(file, mode, *args, **kwargs)

    builtins.open = line_buffered_open
    sys.argv = ["orca", "--debug-file", debug_file]
    runpy.run_path("/usr/bin/orca", run_name="__main__")
    sys.exit(0)

SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*?)'(?: |\{|$)")


def now():
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


def wait_until(check, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if check():
            return True
        time.sleep(0.05)
    return False


def notification(text):
    """How Orca speaks a notification: its role, then its text."""
    return re.compile(r"^notificación " + re.escape(text) + r"\.?$")


def stop_processes(processes):
    """Ends the processes, the last started first, by their ids. An Orca in a namespace of
    its own is ended with the namespace: unshare, which holds SIGTERM off, is killed, and
    the kernel kills what runs inside."""
    for process in reversed(processes):
        if process.poll() is None:
            ends_with_namespace = getattr(process, "ends_with_namespace", False)
            process.send_signal(signal.SIGKILL if ends_with_namespace else signal.SIGTERM)
    for process in reversed(processes):
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Orca:
    """One Orca, its debug log in LOG_DIR/orca.log."""

    def __init__(self, logs):
        self.logs = logs
        self.log = os.path.join(logs, "orca.log")
        self.process = None

    def spoken_since(self, stamp):
        """What Orca has spoken since the time stamp, one utterance a line, in order."""
        lines = []
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                for line in log:
                    match = SPOKEN.match(line)
                    if match and match.group(1) >= stamp:
                        lines.append(match.group(2))
        except FileNotFoundError:
            pass
        return lines

    def start(self):
        stamp = now()
        # Orca's messages in Spanish (gettext reads LANGUAGE); the C library's locale is
        # one every machine has, and speech-dispatcher needs a locale that exists.
        env = dict(os.environ, LANGUAGE="es", LANG="C.UTF-8")
        env.pop("LC_ALL", None)
        out = open(os.path.join(self.logs, "orca.out"), "w")
        # Orca holds the tests' lock as long as it lives (orca-session.sh).
        lock = os.environ.get("ORCA_TEST_LOCK_FD", "")
        command = [sys.executable, os.path.abspath(__file__), "--launch-orca", self.log]
        own_processes = bool(os.environ.get("ORCA_TEST_OWN_PROCESSES"))
        if own_processes:
            # A namespace of its own, where Orca sees no other Orca (orca-session.sh).
            command = ["unshare", "--user", "--map-current-user", "--pid", "--mount-proc",
                       "--kill-child", *command]
        self.process = subprocess.Popen(
            command, env=env, stdout=out, stderr=out,
            pass_fds=(int(lock),) if lock.isdigit() else ())
        self.process.ends_with_namespace = own_processes
        if not wait_until(lambda: "Lector de pantalla activado." in self.spoken_since(stamp), 30):
            raise AssertionError(f"Orca did not start; see {self.log}")
        return stamp

    def stop(self):
        if self.process is not None:
            stop_processes([self.process])


class Listening(unittest.TestCase):
    """Keys sent as a user's, and what Orca spoke after them. A subclass sets orca."""

    orca = None

    def key(self, *keys, until, settle=0.5, timeout=8.0):
        """Sends the keys and gives what Orca spoke after them: until the expected text (a
        regular expression, or a list of them, heard in that order) is heard, and then
        for a while longer, so that anything spoken twice is heard too."""
        stamp = now()
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)
        patterns = [re.compile(p) if isinstance(p, str) else p
                    for p in (until if isinstance(until, list) else [until])]

        def heard_in_order():
            lines = self.orca.spoken_since(stamp)
            at = 0
            for pattern in patterns:
                while at < len(lines) and not pattern.search(lines[at]):
                    at += 1
                if at == len(lines):
                    return False
                at += 1
            return True

        self.assertTrue(wait_until(heard_in_order, timeout),
                        f"after {' '.join(keys)}: not heard {[p.pattern for p in patterns]} in "
                        f"{self.orca.spoken_since(stamp)}")
        time.sleep(settle)
        return self.orca.spoken_since(stamp)

    def heard_once(self, lines, pattern):
        found = [line for line in lines if pattern.search(line)]
        self.assertEqual(len(found), 1, f"{pattern.pattern!r} in {lines}")

    def not_heard(self, lines, pattern):
        self.assertFalse([line for line in lines if pattern.search(line)],
                         f"{pattern.pattern!r} in {lines}")
