#!/usr/bin/python3
"""Runs the benchmarks built in BUILD-DIR/bench and prints Markdown tables.

Usage: report.py BUILD-DIR startup PLATFORM RUNS | viewable RUNS [RUNNER...] | click | conversions
Run `viewable` under tools/with-xvfb: it watches the X display for the window. With a
RUNNER (Wine, for a Windows build), it starts the programs BUILD-DIR/bin/PROGRAM.exe with it.
"""
import glob
import json
import os
import re
import select
import statistics
import subprocess
import sys
import tempfile
import time

# Each program starts on a settled machine, as a user would start it: right after
# the previous run the X server is still tearing down that client, which made
# the next start-up up to 30 ms slower, whichever program came next.
SETTLE_SECONDS = 0.25

STARTUP_PROGRAMS = [
    ("project1", "startup_project1"),
    ("bare Qt window", "startup_bare_window"),
    ("uic-built window", "startup_uic_window"),
]


def run_to_first_paint(program, platform):
    """Runs `program`, which ends after its first paint: the milliseconds from spawning it to
    that paint, and its resource usage."""
    environment = dict(os.environ, QT_QPA_PLATFORM=platform)
    started = time.monotonic_ns()
    child = subprocess.Popen([program], stdout=subprocess.PIPE, env=environment, text=True)
    output = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    painted = re.search(r"^first-paint-ns (\d+)$", output, re.M)
    if child.returncode != 0 or not painted:
        sys.exit(f"{program} failed: exit {child.returncode}, output {output!r}")
    return (int(painted.group(1)) - started) / 1e6, usage


# What the kernel's sums of a process's memory at its first paint mean to a desktop: PSS
# shares each page among the processes that map it; private pages are the program's
# alone; dirty private ones, its heap and written pages, cannot be dropped and read again.
MEMORY_FIGURES = {"PSS": ("Pss",), "private": ("Private_Clean", "Private_Dirty"),
                  "private dirty": ("Private_Dirty",)}


def memory_at_first_paint(output):
    """KiB of each of MEMORY_FIGURES, from the smaps_rollup a start-up benchmark printed."""
    fields = {name: int(kib) for name, kib in re.findall(r"^(\w+):\s+(\d+) kB$", output, re.M)}
    if not fields:  # a system without /proc, Windows
        return {}
    return {figure: sum(fields[name] for name in names)
            for figure, names in MEMORY_FIGURES.items()}


def start_to_first_paint(program, platform):
    """Milliseconds from spawning `program` to its first paint, and its peak RSS in MiB."""
    milliseconds, usage = run_to_first_paint(program, platform)
    return milliseconds, usage.ru_maxrss / 1024


def startup(bench, platform, runs):
    samples = {name: ([], []) for name, _ in STARTUP_PROGRAMS}
    for _ in range(runs):  # A B C A B C: each round meets the same machine state
        for name, program in STARTUP_PROGRAMS:
            time.sleep(SETTLE_SECONDS)
            milliseconds, mebibytes = start_to_first_paint(os.path.join(bench, program), platform)
            samples[name][0].append(milliseconds)
            samples[name][1].append(mebibytes)
    medians = {name: (statistics.median(times), statistics.median(peaks))
               for name, (times, peaks) in samples.items()}
    bare_time, bare_memory = medians["bare Qt window"]
    uic_time, uic_memory = medians["uic-built window"]
    print(f"\nStart-up to first paint, {platform} platform, median of {runs} runs\n")
    print("| program | time (ms) | × bare | × uic | peak RSS (MiB) | × bare | × uic |")
    print("| --- | ---: | ---: | ---: | ---: | ---: | ---: |")
    for name, (time_ms, memory) in medians.items():
        print(f"| {name} | {time_ms:.1f} | {time_ms / bare_time:.2f} | {time_ms / uic_time:.2f} "
              f"| {memory:.1f} | {memory / bare_memory:.2f} | {memory / uic_memory:.2f} |")


def start_to_viewable(command, connection):
    """Milliseconds from spawning `command` until the X server maps its first window, as a
    user sees it appear, and its memory in KiB: the peak RSS once it has ended after its
    first paint, and MEMORY_FIGURES at that paint where the system has them."""
    from Xlib import X  # only this measure needs the X display
    program = command[-1]
    # A file, not a pipe: Wine's processes started with a Windows program (its
    # desktop on a new display) inherit its output and outlive it.
    output_file = tempfile.TemporaryFile(mode="w+")
    started = time.monotonic_ns()
    child = subprocess.Popen(command, stdout=output_file, text=True,
                             env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    mapped = None
    while mapped is None:
        while connection.pending_events():
            event = connection.next_event()
            if event.type == X.MapNotify and not event.override:
                mapped = time.monotonic_ns()
                break
        else:
            if child.poll() is not None:
                sys.exit(f"{program} ended before its window was mapped")
            select.select([connection.fileno()], [], [], 0.01)
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program} failed: {status}")
    output_file.seek(0)
    output = output_file.read()
    output_file.close()
    return (mapped - started) / 1e6, {"peak RSS": usage.ru_maxrss, **memory_at_first_paint(output)}


def viewable(build, runs, runner):
    """project1 against the uic-built window, round by round, from spawn to the window on
    the screen: a round's ratio compares two starts on the same machine state. With a
    `runner`, the Windows build's programs under it."""
    from Xlib import X, display
    connection = display.Display()
    connection.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()
    programs = {"project1": "startup_project1", "uic-built window": "startup_uic_window"}
    samples = {name: [] for name in programs}
    for _ in range(runs):
        for name, program in programs.items():
            time.sleep(SETTLE_SECONDS)
            command = ([*runner, os.path.join(build, "bin", program + ".exe")] if runner
                       else [os.path.join(build, "bench", program)])
            samples[name].append(start_to_viewable(command, connection))
    rounds = list(zip(samples["project1"], samples["uic-built window"]))
    ratios = [ours[0] / floor[0] for ours, floor in rounds]
    where = "Xvfb, the Windows build under Wine" if runner else "Xvfb"
    print(f"\nStart-up to the window on the screen, {where}, median of {runs} interleaved "
          "rounds\n")
    figures = list(samples["project1"][0][1])
    print("| program | time (ms) | " + " | ".join(f"{figure} (MiB)" for figure in figures) + " |")
    print("| --- | ---: |" + " ---: |" * len(figures))
    for name, results in samples.items():
        memory = [statistics.median(m[figure] for _, m in results) / 1024 for figure in figures]
        print(f"| {name} | {statistics.median(t for t, _ in results):.1f} | "
              + " | ".join(f"{mebibytes:.2f}" for mebibytes in memory) + " |")
    differences = {figure: statistics.median(ours[1][figure] - floor[1][figure]
                                             for ours, floor in rounds)
                   for figure in figures}
    print(f"\nproject1 against the uic-built window, the medians of the rounds' ratio and "
          f"differences: {statistics.median(ratios):.3f} × its time; "
          + "; ".join(f"{figure} {kib:+.0f} KiB" for figure, kib in differences.items()))


def google_benchmark(bench, program, *arguments):
    result = subprocess.run(
        [os.path.join(bench, program), "--benchmark_format=json", "--benchmark_repetitions=21",
         "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.1", *arguments],
        check=True, capture_output=True, text=True,
        env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    medians = {}
    for run in json.loads(result.stdout)["benchmarks"]:
        if run.get("aggregate_name") == "median":
            medians[run["run_name"]] = (run["real_time"], run.get("label", ""))
    return medians


def click(bench):
    medians = google_benchmark(bench, "click_bench")
    nanoseconds, _ = medians["BM_ClickToCaptions"]
    print("\nClick on Button1 to both captions set and labels resized, median\n")
    print("| | time (µs) | share of a 16 ms frame |")
    print("| --- | ---: | ---: |")
    print(f"| click to captions | {nanoseconds / 1000:.1f} | {nanoseconds / 16e6:.2%} |")


def ratio_table(results, comparison, digits):
    """Prints the conversion's cases against the standard library's cases of the same label."""
    baselines = {label.strip(): value for name, (value, label) in results.items()
                 if name.startswith(comparison["standard"] + "/")}
    print(f"| {comparison['values']} | {comparison['conversion_heading']} "
          f"| {comparison['standard_heading']} | × |")
    print("| --- | ---: | ---: | ---: |")
    for name, (value, label) in sorted(results.items()):
        if not name.startswith(comparison["conversion"] + "/"):
            continue
        floor = baselines.get(label.strip())
        shown = f"{floor:.{digits}f}" if floor else "—"
        ratio = f"{value / floor:.2f}" if floor else f"— ({comparison['beyond']})"
        print(f"| `{label}` | {value:.{digits}f} | {shown} | {ratio} |")


COMPARISON_FIELDS = ("values", "conversion", "conversion_heading", "standard",
                     "standard_heading", "beyond")


def instructions_a_call(bench):
    """Instructions a call of each conversion case, from one run under callgrind, and the
    comparisons the cases make, as the program lists them."""
    with tempfile.TemporaryDirectory() as dumps:
        result = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={dumps}/dump",
             os.path.join(bench, "conversion_instructions")],
            check=True, capture_output=True, text=True)
        lines = result.stdout.splitlines()
        calls = int(lines[-1].split()[-1])
        comparisons = [dict(zip(COMPARISON_FIELDS, line.split("\t")[1:]))
                       for line in lines if line.startswith("comparison\t")]
        counts = {}
        for dump in glob.glob(os.path.join(dumps, "dump.*")):
            with open(dump) as text:
                lines = text.read()
            case = re.search(r"^desc: Trigger: Client Request: (\S+)$", lines, re.M)
            total = re.search(r"^totals: (\d+)$", lines, re.M)
            counts[case.group(1)] = int(total.group(1)) / calls
    return counts, comparisons


def conversion_tables(results, comparisons, heading, digits):
    print(f"\n{heading}\n")
    for number, comparison in enumerate(comparisons):
        if number:
            print()
        ratio_table(results, comparison, digits)


def conversions(bench):
    counts, comparisons = instructions_a_call(bench)
    medians = google_benchmark(bench, "conversion_bench")
    conversion_tables(medians, comparisons, "Conversions, median ns a call, against the standard "
                      "library on the same values", 1)
    conversion_tables({name: (counts[name], label) for name, (_, label) in medians.items()},
                      comparisons, "The same in instructions a call, counted by callgrind: unlike "
                      "the times, the same in every run", 0)


if __name__ == "__main__":
    bench_dir = os.path.join(sys.argv[1], "bench")
    if sys.argv[2] == "startup":
        startup(bench_dir, sys.argv[3], int(sys.argv[4]))
    elif sys.argv[2] == "viewable":
        viewable(sys.argv[1], int(sys.argv[3]), sys.argv[4:])
    elif sys.argv[2] == "click":
        click(bench_dir)
    else:
        conversions(bench_dir)
