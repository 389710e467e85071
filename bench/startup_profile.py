#!/usr/bin/python3
"""Load-independent start-up figures of programs that end after their first paint
(bench/first_paint.cpp): instructions to first paint and in all (callgrind), the
dynamic loader's share of them, peak RSS, minor page faults, CPU time, shared
objects mapped, symbol relocations, files opened and bytes read.

Usage: startup_profile.py PLATFORM RUNS PROGRAM...
Run it under tools/with-xvfb for PLATFORM xcb. Needs valgrind and strace.
"""
import collections
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

from report import run_to_first_paint

QUIT = "QCoreApplication::quit()"  # called once, by first_paint.cpp, after the paint


def environment(platform, **extra):
    return dict(os.environ, QT_QPA_PLATFORM=platform, **extra)


def run_once(program, platform):
    wall_ms, usage = run_to_first_paint(program, platform)
    return {"wall_ms": wall_ms, "cpu_ms": (usage.ru_utime + usage.ru_stime) * 1e3,
            "peak_kib": usage.ru_maxrss, "minflt": usage.ru_minflt}


def callgrind(program, platform):
    """Instructions up to the quit after the first paint, after it, and the loader's share."""
    with tempfile.TemporaryDirectory() as dumps:
        subprocess.run(["valgrind", "--tool=callgrind", f"--dump-before={QUIT}",
                        f"--callgrind-out-file={dumps}/cg.%p", program],
                       env=environment(platform), capture_output=True, check=True)
        # callgrind names the dump taken at the quit cg.PID.1 and the one at
        # the end cg.PID; a child forked before the paint (D-Bus starting its
        # session bus, under X11) has a dump of its own, without the quit.
        dumps_of = {}
        for name in os.listdir(dumps):
            fields = name.split(".")
            dumps_of.setdefault(int(fields[1]), {})[len(fields) > 2] = os.path.join(dumps, name)
        parent = next(pid for pid, files in dumps_of.items() if True in files)
        first = dumps_of[parent][True]
        result = {"ir_first_paint": totals(first),
                  "ir_all": sum(totals(f) for f in dumps_of[parent].values())}
        by_object = object_costs(first)
        result["ir_ld_so"] = sum(v for k, v in by_object.items() if k.startswith("ld-linux"))
        result["by_object"] = by_object
        return result


def totals(dump):
    return int(re.search(r"^(?:totals|summary): (\d+)", open(dump).read(), re.M).group(1))


def object_costs(dump):
    """Self cost of each object, read from the dump itself."""
    costs = collections.Counter()
    names = {}
    current = "?"
    after_call = False
    for line in open(dump):
        if line.startswith("ob="):
            match = re.match(r"ob=\((\d+)\)(?: (.*))?", line.strip())
            if match:
                if match.group(2):
                    names[match.group(1)] = match.group(2)
                current = names[match.group(1)]
            else:
                current = line.strip()[3:]
            continue
        if line.startswith("cob="):
            match = re.match(r"cob=\((\d+)\)(?: (.*))?", line.strip())
            if match and match.group(2):
                names[match.group(1)] = match.group(2)
            continue
        if line.startswith("calls="):
            after_call = True
            continue
        if line[:1].isdigit() or line[:1] in "+-*":
            if after_call:
                after_call = False
                continue
            fields = line.split()
            if len(fields) >= 2:
                costs[current.split("/")[-1]] += int(fields[1])
    return costs


def loader_statistics(program, platform):
    err = subprocess.run([program], env=environment(platform, LD_DEBUG="statistics"),
                         capture_output=True, text=True).stderr
    numbers = {}
    for key, label in (("relocs", "final number of relocations"),
                       ("relative_relocs", "number of relative relocations")):
        found = re.findall(label + r": (\d+)", err)
        numbers[key] = int(found[-1]) if found else None
    objects = subprocess.run([program], env=environment(platform, LD_DEBUG="files"),
                             capture_output=True, text=True).stderr
    numbers["objects_loaded"] = len(set(re.findall(r"file=(\S+) \[\d+\];  generating link map",
                                                   objects)))
    return numbers


def file_io(program, platform):
    with tempfile.NamedTemporaryFile() as log:
        subprocess.run(["strace", "-f", "-qq", "-e", "trace=openat,read,pread64,connect",
                        "-e", "signal=none", "-o", log.name, program],
                       env=environment(platform), capture_output=True)
        opened = read = connects = 0
        for line in open(log.name):
            if " openat(" in line and not re.search(r"= -1", line):
                opened += 1
            elif re.search(r" (read|pread64)\(", line):
                match = re.search(r"= (\d+)$", line.strip())
                if match:
                    read += int(match.group(1))
            elif " connect(" in line:
                connects += 1
        return {"files_opened": opened, "bytes_read": read, "connects": connects}


def main():
    platform, runs, programs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    samples = {p: [] for p in programs}
    for _ in range(runs):  # interleaved, as bench/report.py does
        for program in programs:
            time.sleep(0.25)
            samples[program].append(run_once(program, platform))
    rows = []
    for program in programs:
        row = {"program": os.path.relpath(program)}
        for key in ("wall_ms", "cpu_ms", "peak_kib", "minflt"):
            row[key] = statistics.median(s[key] for s in samples[program])
        row.update(callgrind(program, platform))
        row.update(loader_statistics(program, platform))
        row.update(file_io(program, platform))
        rows.append(row)
    columns = ["ir_first_paint", "ir_all", "ir_ld_so", "peak_kib", "minflt", "cpu_ms", "wall_ms",
               "objects_loaded", "relocs", "relative_relocs", "files_opened", "bytes_read",
               "connects"]
    print(f"\n{platform}, medians of {runs} runs for the timed columns\n")
    print("| " + " | ".join(["program"] + columns) + " |")
    print("| --- " * (len(columns) + 1) + "|")
    for row in rows:
        cells = [row["program"]]
        for c in columns:
            v = row[c]
            cells.append(f"{v:.1f}" if isinstance(v, float) else f"{v:,}" if isinstance(v, int) else str(v))
        print("| " + " | ".join(cells) + " |")
    print("\nInstructions to first paint by object (callgrind, self cost)\n")
    objects = collections.Counter()
    for row in rows:
        for k, v in row["by_object"].items():
            objects[k] = max(objects[k], v)
    print("| object | " + " | ".join(r["program"] for r in rows) + " |")
    print("| --- " * (len(rows) + 1) + "|")
    for name, _ in objects.most_common(25):
        print(f"| {name} | " + " | ".join(f"{r['by_object'][name]:,}" for r in rows) + " |")


if __name__ == "__main__":
    main()
