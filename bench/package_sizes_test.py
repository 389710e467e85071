#!/usr/bin/python3
"""package_sizes.py's tables for a ZIP and an installer made here: the packages' sizes and
the ZIP's goal, the unpacked folder's (its files alone, not its folders), and each file by
its path in the folder, largest first, unpacked and as the ZIP holds it; without both
packages it says how it is used and fails.

Usage: package_sizes_test.py SCRATCH-DIR
"""
import os
import shutil
import subprocess
import sys
import zipfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "package_sizes.py")
FOLDER = "project1-1.0-win32"


def make_packages(scratch):
    """Returns the ZIP's and the installer's paths, and the size the ZIP deflated its
    program to."""
    package = os.path.join(scratch, f"{FOLDER}.zip")
    with zipfile.ZipFile(package, "w") as archive:
        archive.writestr(f"{FOLDER}/Qt6Core.dll", bytes(2_340_000))
        archive.writestr(f"{FOLDER}/licences/", b"")
        archive.writestr(f"{FOLDER}/licences/README.txt", bytes(121_000))
        archive.writestr(f"{FOLDER}/project1.exe", bytes(1_005_000), zipfile.ZIP_DEFLATED)
        deflated = archive.getinfo(f"{FOLDER}/project1.exe").compress_size
    installer = os.path.join(scratch, f"{FOLDER}.exe")
    with open(installer, "wb") as file:
        file.write(bytes(3_456_789))
    return package, installer, deflated


def main():
    scratch = sys.argv[1]
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    package, installer, deflated = make_packages(scratch)
    expected = f"""
What a Windows user downloads, in MB (10^6 bytes)

| package | size (MB) | goal (MB) |
| --- | ---: | ---: |
| ZIP, `{FOLDER}.zip` | {os.path.getsize(package) / 1e6:.2f} | 12 |
| installer, `{FOLDER}.exe` | 3.46 | — |
| the folder, unpacked (3 files) | 3.47 | — |

The folder's files, largest first, in MB

| file | unpacked | in the ZIP |
| --- | ---: | ---: |
| `Qt6Core.dll` | 2.34 | 2.34 |
| `project1.exe` | 1.00 | {deflated / 1e6:.2f} |
| `licences/README.txt` | 0.12 | 0.12 |
"""
    printed = subprocess.run([SCRIPT, package, installer], capture_output=True, text=True, check=True)
    if printed.stdout != expected:
        sys.exit(f"package_sizes.py printed\n{printed.stdout}\nnot\n{expected}")
    usage = subprocess.run([SCRIPT, package], capture_output=True, text=True)
    if usage.returncode == 0 or "Usage: package_sizes.py PACKAGE.zip INSTALLER.exe" not in usage.stderr:
        sys.exit(f"package_sizes.py with one package: exit code {usage.returncode}, {usage.stderr}")
    print("the tables give each package's size and each file's, largest first")


if __name__ == "__main__":
    main()
