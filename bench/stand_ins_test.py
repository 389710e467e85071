#!/usr/bin/python3
"""The start-up benchmark's floor is uic's code for LAYOUT, the file as it is, so that
whatever Qt Designer saves builds it, with a stock widget for each of the toolkit's
controls: STAND_INS holds, at the path of each control's header, a header that names the
stock widget. Fails when uic's code includes a header of the project that has no stand-in
there, as a control new to the layout would: the floor would then take the toolkit's own.

Usage: stand_ins_test.py UIC LAYOUT STAND_INS
"""
import os
import re
import subprocess
import sys


def main(uic, layout, stand_ins):
    code = subprocess.run([uic, layout], check=True, capture_output=True, text=True).stdout
    headers = re.findall(r'^#include "(.*)"$', code, re.M)
    missing = [header for header in headers
               if not os.path.exists(os.path.join(stand_ins, header))]
    if not headers or missing:
        sys.exit(f"uic's code for {layout} includes {headers}; no stand-in in {stand_ins} for "
                 f"{missing}")


if __name__ == "__main__":
    main(*sys.argv[1:])
