#!/usr/bin/env python3
"""Installs the build into a fresh folder and checks what a desktop needs of
it: the program, the launcher and the metadata under the names they give each
other, the icon in every size of the hicolor theme, each file the size its
folder names, and the manual page; the metadata and the manual page with the
release's version, and the date of the changelog's newest entry. Nothing else
is installed: the Designer plugin, which a tree with it builds, is a
component of its own.

Usage: install_test.py BUILD-DIR PREFIX VERSION CHANGELOG
"""
import configparser
import email.utils
import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

ICON_SIZES = (16, 32, 48, 64, 128, 256)

build, prefix, version, changelog = sys.argv[1:]


def release_date():
    """The date of the changelog's newest entry, YYYY-MM-DD, from its last line:
    " -- NAME <ADDRESS>  Tue, 15 Dec 2026 12:00:00 +0000"."""
    with open(changelog, encoding="utf-8") as entries:
        for line in entries:
            if line.startswith(" -- "):
                return email.utils.parsedate_to_datetime(line.split("  ")[-1]).date().isoformat()
    sys.exit(f"{changelog} has no line with a date")


date = release_date()
shutil.rmtree(prefix, ignore_errors=True)
subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
               stdout=subprocess.DEVNULL)

faults = []
reached = set()


def installed(path, what):
    """Whether PATH, under the prefix, is installed; a fault naming WHAT if not."""
    if os.path.isfile(os.path.join(prefix, path)):
        print(f"installed: {path}")
        reached.add(path)
        return True
    faults.append(f"{what}: {path} is not installed")
    return False


def png_size(path):
    """The width and height in a PNG file's header."""
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


def check_program(name, what):
    if installed(f"bin/{name}", what) and not os.access(os.path.join(prefix, "bin", name), os.X_OK):
        faults.append(f"{what}: bin/{name} is not executable")


def check_launcher(desktop_id):
    path = f"share/applications/{desktop_id}"
    if not installed(path, "the metadata's launchable"):
        return
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(prefix, path), encoding="utf-8")
    entry = entry["Desktop Entry"]
    check_program(entry["Exec"].split()[0], f"{desktop_id}'s Exec")
    icon = entry["Icon"]
    for size in ICON_SIZES:
        folder = f"share/icons/hicolor/{size}x{size}/apps"
        icon_path = f"{folder}/{icon}.png"
        if installed(icon_path, f"{desktop_id}'s Icon at {size} pixels"):
            found = png_size(os.path.join(prefix, icon_path))
            if found != (size, size):
                faults.append(f"{icon_path} is {found}, not the {size} x {size} of its folder")


def check_metainfo(app_id):
    path = f"share/metainfo/{app_id}.metainfo.xml"
    if not installed(path, "the metadata"):
        return
    component = ElementTree.parse(os.path.join(prefix, path)).getroot()
    if component.findtext("id") != app_id:
        faults.append(f"{path} gives the id {component.findtext('id')}, not {app_id}")
    for binary in component.iterfind("provides/binary"):
        check_program(binary.text, f"{path}'s provided binary")
    for launchable in component.iterfind("launchable[@type='desktop-id']"):
        check_launcher(launchable.text)
    released = [(release.get("version"), release.get("date"))
                for release in component.iterfind("releases/release")]
    if released[:1] != [(version, date)]:
        faults.append(f"{path}'s newest release is {released[:1]}, not {version} of {date}")


def check_manual_page(path):
    if not installed(path, "the manual page"):
        return
    with open(os.path.join(prefix, path), encoding="utf-8") as page:
        title = page.readline()
    if not title.startswith(f'.TH PROJECT1 1 {date} "project1 {version}"'):
        faults.append(f"{path} is not for version {version} of {date}: {title.strip()}")


APP_ID = "sk.project1.Project1"
check_metainfo(APP_ID)
check_manual_page("share/man/man1/project1.1")
# A desktop finds the launcher, the program and the icons through the
# metadata: each must be reached so, not merely installed.
for path in sorted({"bin/project1", f"share/applications/{APP_ID}.desktop",
                    *(f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png" for size in ICON_SIZES)}
                   - reached):
    faults.append(f"{path}: not reached from the metadata")
for folder, _, files in os.walk(prefix):
    for name in files:
        path = os.path.relpath(os.path.join(folder, name), prefix)
        if path not in reached:
            faults.append(f"{path}: installed, but not one of the program's files")
for fault in faults:
    print(f"FAULT: {fault}")
sys.exit(1 if faults else 0)
