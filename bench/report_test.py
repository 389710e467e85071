#!/usr/bin/python3
"""report.py's table of start-up to the window on the screen, from stand-in measures
instead of programs on an X display: each program's median time and memory, and the
medians of the rounds' ratio and differences, for one round and for three.

Usage: report_test.py
"""
import contextlib
import io
import sys

sys.dont_write_bytecode = True  # no __pycache__ among the sources
import report  # noqa: E402  (beside this script, the first place Python looks)
from Xlib import display  # noqa: E402


class Display:
    """An X connection that does what viewable() asks of it, and nothing."""

    def screen(self):
        return self

    @property
    def root(self):
        return self

    def change_attributes(self, **_):
        pass

    def sync(self):
        pass


# Each round's measures, program by program: milliseconds, and KiB of each figure.
ROUNDS = [
    {"startup_project1": (130.0, {"peak RSS": 40960, "PSS": 20480}),
     "startup_uic_window": (100.0, {"peak RSS": 30720, "PSS": 10240})},
    {"startup_project1": (110.0, {"peak RSS": 43008, "PSS": 21504}),
     "startup_uic_window": (100.0, {"peak RSS": 30720, "PSS": 10240})},
    {"startup_project1": (120.0, {"peak RSS": 41984, "PSS": 20480}),
     "startup_uic_window": (80.0, {"peak RSS": 31744, "PSS": 11264})},
]

CASES = [
    (1, """
Start-up to the window on the screen, Xvfb, median of 1 interleaved rounds

| program | time (ms) | peak RSS (MiB) | PSS (MiB) |
| --- | ---: | ---: | ---: |
| project1 | 130.0 | 40.00 | 20.00 |
| uic-built window | 100.0 | 30.00 | 10.00 |

project1 against the uic-built window, the medians of the rounds' ratio and differences: \
1.300 × its time; peak RSS +10240 KiB; PSS +10240 KiB
"""),
    (3, """
Start-up to the window on the screen, Xvfb, median of 3 interleaved rounds

| program | time (ms) | peak RSS (MiB) | PSS (MiB) |
| --- | ---: | ---: | ---: |
| project1 | 120.0 | 41.00 | 20.00 |
| uic-built window | 100.0 | 30.00 | 10.00 |

project1 against the uic-built window, the medians of the rounds' ratio and differences: \
1.300 × its time; peak RSS +10240 KiB; PSS +10240 KiB
"""),
]


def table(runs):
    measures = iter(program for round_ in ROUNDS for program in round_.items())

    def start_to_viewable(command, _connection):
        program, measure = next(measures)
        if not command[-1].endswith("/bench/" + program):
            sys.exit(f"{command} started where {program} was due")
        return measure

    report.start_to_viewable = start_to_viewable
    printed = io.StringIO()
    with contextlib.redirect_stdout(printed):
        report.viewable("build", runs, [])
    return printed.getvalue()


def main():
    report.SETTLE_SECONDS = 0
    display.Display = Display
    for runs, expected in CASES:
        printed = table(runs)
        if printed != expected:
            sys.exit(f"the table of {runs} rounds is\n{printed}\nnot\n{expected}")
    print("the tables of 1 and 3 rounds hold the medians of the measures")


main()
