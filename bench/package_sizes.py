#!/usr/bin/python3
"""Prints, as Markdown tables, the sizes of what a Windows user downloads: the ZIP and
the installer, against the goal for the ZIP, and each file of the folder they hold, as
it is unpacked and as it is compressed in the ZIP, largest first.

Usage: package_sizes.py PACKAGE.zip INSTALLER.exe
"""
import os
import sys
import zipfile

ZIP_GOAL_MB = 12


def megabytes(size):
    return f"{size / 1e6:.2f}"


def main(package, installer):
    with zipfile.ZipFile(package) as archive:
        files = [entry for entry in archive.infolist() if not entry.is_dir()]
    unpacked = sum(entry.file_size for entry in files)
    print("\nWhat a Windows user downloads, in MB (10^6 bytes)\n")
    print("| package | size (MB) | goal (MB) |")
    print("| --- | ---: | ---: |")
    print(f"| ZIP, `{os.path.basename(package)}` | {megabytes(os.path.getsize(package))} "
          f"| {ZIP_GOAL_MB} |")
    print(f"| installer, `{os.path.basename(installer)}` "
          f"| {megabytes(os.path.getsize(installer))} | — |")
    print(f"| the folder, unpacked ({len(files)} files) | {megabytes(unpacked)} | — |")
    print("\nThe folder's files, largest first, in MB\n")
    print("| file | unpacked | in the ZIP |")
    print("| --- | ---: | ---: |")
    folder = os.path.commonpath([entry.filename for entry in files]) + "/"
    for entry in sorted(files, key=lambda entry: entry.file_size, reverse=True):
        print(f"| `{entry.filename.removeprefix(folder)}` | {megabytes(entry.file_size)} "
              f"| {megabytes(entry.compress_size)} |")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
