#!/usr/bin/env python3
"""The Qt strictness the project's code is compiled with is in force, in
standard C++ without GNU's dialect: each of the constructs they forbid fails
to compile, and each name they free for use compiles, with the very command
BUILD-DIR compiles SOURCE with (from its compile_commands.json).

Usage: qt_strictness_test.py BUILD-DIR SOURCE
"""

import concurrent.futures
import json
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

build, source = sys.argv[1:]

HEADERS = "".join(f"#include <{header}>\n" for header in (
    "QByteArray", "QDoubleSpinBox", "QList", "QSlider", "QString", "QStringBuilder", "QUrl",
    "type_traits"))

# (what the case shows, whether it compiles, the code in a function's body)
CASES = [
    ("the headers alone compile", True, ""),
    ("no QString from 8-bit text (QT_NO_CAST_FROM_ASCII)", False, 'QString s = "text";'),
    ("no 8-bit text from a QString's concatenation (QT_NO_CAST_TO_ASCII)", False,
     "QByteArray b; QString s; b += s % s;"),
    ("no 8-bit pointer from a QByteArray (QT_NO_CAST_FROM_BYTEARRAY)", False,
     "QByteArray b; const char *p = b; (void)p;"),
    ("emit, signals, slots and foreach are free names (QT_NO_KEYWORDS)", True,
     "int emit = 0, signals = 0, slots = 0, foreach = 0; (void)(emit + signals + slots + foreach);"),
    ("no Q_FOREACH (QT_NO_FOREACH)", False, "QList<int> l; Q_FOREACH (int i, l) { (void)i; }"),
    ("no QUrl from a mere string (QT_NO_URL_CAST_FROM_STRING)", False, "QUrl u = QString();"),
    ("no narrowing conversion in a connection (QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)", False,
     "QDoubleSpinBox spin; QSlider slider;"
     " QObject::connect(&spin, &QDoubleSpinBox::valueChanged, &slider, &QSlider::setValue);"),
    ("concatenation builds a QStringBuilder (QT_USE_QSTRINGBUILDER)", True,
     "QString a, b; static_assert(!std::is_same_v<std::decay_t<decltype(a + b)>, QString>);"),
    ("no GNU keyword typeof (CMAKE_CXX_EXTENSIONS OFF)", False, "int i = 0; typeof(i) j = i; (void)j;"),
    ("unix and linux are free names, no GNU macros (CMAKE_CXX_EXTENSIONS OFF)", True,
     "int unix = 0, linux = 0; (void)(unix + linux);"),
]


def compile_command():
    """SOURCE's compile command, without its output and input files."""
    with open(Path(build) / "compile_commands.json", encoding="utf-8") as commands:
        entry = next((e for e in json.load(commands) if e["file"] == source), None)
    if entry is None:
        sys.exit(f"FAIL: {build} does not compile {source}")
    words = entry.get("arguments") or shlex.split(entry["command"])
    kept, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
        elif word not in ("-MD", "-MMD"):
            kept.append(word)
    return entry["directory"], kept


def compiles(directory, command, code, scratch, index):
    path = Path(scratch) / f"case{index}.cpp"
    path.write_text(f"{HEADERS}void strictness_case() {{ {code} }}\n", encoding="utf-8")
    run = subprocess.run(command + ["-fsyntax-only", str(path)], cwd=directory,
                         capture_output=True, text=True, check=False)
    return run.returncode == 0, run.stderr


directory, command = compile_command()
failures = []
with tempfile.TemporaryDirectory() as scratch, concurrent.futures.ThreadPoolExecutor(4) as pool:
    results = pool.map(lambda i: compiles(directory, command, CASES[i][2], scratch, i),
                       range(len(CASES)))
    for (what, expected, code), (compiled, errors) in zip(CASES, results):
        if compiled != expected:
            said = "compiled" if compiled else "failed to compile:\n" + errors[-2000:]
            failures.append(f"{what}: `{code}` {said}")
if failures:
    sys.exit("FAIL: the strictness is not in force:\n" + "\n".join(failures))
print(f"each of the {len(CASES)} cases of the strictness compiled or failed as it should")
