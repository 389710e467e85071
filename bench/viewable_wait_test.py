#!/usr/bin/python3
"""While report.py waits for a program's window to appear, it sleeps on the X connection
between its looks instead of spinning, which would take a core from the program it times
and from the X server. Here the connection is a stand-in on which nothing happens, and
the program ends after half a second without a window: the measure says so, having
looked at most 200 times a second (a spin looks hundreds of thousands of times).

Usage: viewable_wait_test.py
"""
import os
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ among the sources
import report  # noqa: E402  (beside this script, the first place Python looks)

MOST_LOOKS_A_SECOND = 200


class QuietConnection:
    """An X connection whose socket never has anything to read: a pipe whose writing end
    stays open and silent."""

    def __init__(self):
        self.read_end, self.write_end = os.pipe()
        self.looks = 0

    def fileno(self):
        return self.read_end

    def pending_events(self):
        self.looks += 1
        return 0


def main():
    connection = QuietConnection()
    started = time.monotonic()
    try:
        report.start_to_viewable(["sh", "-c", "sleep 0.5"], connection)
    except SystemExit as ended:
        message = str(ended)
    else:
        sys.exit("the measure returned for a program that showed no window")
    seconds = time.monotonic() - started
    if message != "sleep 0.5 ended before its window was mapped":
        sys.exit(f"the measure ended with {message!r}")
    if connection.looks > MOST_LOOKS_A_SECOND * seconds + 1:
        sys.exit(f"the measure looked for the window {connection.looks} times in "
                 f"{seconds:.2f} s: it spins instead of waiting on the connection")
    print(f"{connection.looks} looks in {seconds:.2f} s while the program ran")


main()
