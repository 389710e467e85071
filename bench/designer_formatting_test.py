#!/usr/bin/python3
"""The start-up benchmark's floor is uic's code for LAYOUT with a stock widget, from
STAND_INS, for each of the toolkit's controls. Fails when uic builds other code from
LAYOUT laid out as Qt Designer saves it (each element on a line of its own, indented by
one blank a level) than from LAYOUT as it is, or when that code includes a control's
header that has no stand-in in STAND_INS.

Usage: designer_formatting_test.py UIC LAYOUT STAND_INS
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def compiled(uic, layout):
    return subprocess.run([uic, layout], check=True, capture_output=True, text=True).stdout


def main(uic, layout, stand_ins):
    tree = ElementTree.parse(layout)
    ElementTree.indent(tree, space=" ")
    with tempfile.TemporaryDirectory() as folder:
        # The same file name, which uic writes into its code.
        saved = os.path.join(folder, os.path.basename(layout))
        tree.write(saved, encoding="UTF-8", xml_declaration=True)
        with open(saved, encoding="utf-8") as text:
            if "<customwidget>\n" not in text.read():
                sys.exit(f"{layout} laid out as Designer saves it still holds its custom widgets "
                         "on one line: the test no longer tries Designer's layout")
        as_it_is, as_saved = compiled(uic, layout), compiled(uic, saved)
    if as_it_is != as_saved:
        lines = zip(as_it_is.splitlines(), as_saved.splitlines())
        first = next((pair for pair in lines if pair[0] != pair[1]), ("(end)", "(end)"))
        sys.exit(f"uic builds other code from {layout} as Designer saves it; the first "
                 f"difference:\n  as it is: {first[0]}\n  as saved: {first[1]}")
    headers = re.findall(r'^#include "(.*)"$', as_it_is, re.M)
    missing = [header for header in headers
               if not os.path.exists(os.path.join(stand_ins, header))]
    if not headers or missing:
        sys.exit(f"uic's code for {layout} includes {headers}; no stand-in in {stand_ins} for "
                 f"{missing}")


if __name__ == "__main__":
    main(*sys.argv[1:])
