#!/usr/bin/env python3
"""The Windows checks on files made to fail them. The resources' check fails a resource
script whose icon is not MAINICON or not six images of 256, 128, 64, 48, 32 and 16 pixels,
the largest a PNG of that size and the others bitmaps of 32 bits a pixel, or whose
manifest is missing or depends on other Common Controls, lists an unknown system or
declares a DPI awareness, naming each fault, and one that does not compile. The
packages' check fails an installer that carries none of the icon's images, naming each
by its size, one that asks for administrator rights, naming the level it asks for, a ZIP
that lacks a file or holds one not to ship, a licence without its text, a font that is
not one or a program not stripped, naming each, and a ZIP whose programs objdump cannot
read. The fonts' check fails a fonts folder whose README names no version, that lacks a
copyright file or a licence, holds a font of no Debian package, lacks a face or holds a
changed font, naming each.

Usage: windows_checks_test.py COMPILER SCRIPT.rc MADE-DIR VERSION OBJDUMP PACKAGE.zip
ICON.ico UNSTRIPPED.exe FONTS-DIR SCRATCH-DIR (SCRIPT.rc to VERSION: the resources'
check's arguments; OBJDUMP, PACKAGE.zip and ICON.ico: the packages' check's;
UNSTRIPPED.exe a program with its debugging information; FONTS-DIR the build's fonts)
"""

import os
import shutil
import struct
import subprocess
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
AS_INVOKER = b'<requestedExecutionLevel level="asInvoker" uiAccess="false"/>'


def png(width, height):
    """The first bytes of a PNG image of that size, 8-bit RGBA, as far as the check reads."""
    return PNG_SIGNATURE + struct.pack(">I4sIIBBBBB", 13, b"IHDR", width, height, 8, 6, 0, 0, 0)


def bitmap(width, height):
    """An icon's bitmap of 32 bits a pixel, its height counting the colour and mask rows."""
    return struct.pack("<IiiHH", 40, width, 2 * height, 1, 32) + bytes(width * height * 4)


def write_icon(path, images):
    """Writes an .ico of the images given, each (size, bytes, planes, bits) as its
    directory lists it."""
    offset = 6 + 16 * len(images)
    directory = b""
    for size, data, planes, bits in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, planes, bits, len(data),
                                 offset)
        offset += len(data)
    with open(path, "wb") as icon:
        icon.write(struct.pack("<HHH", 0, 1, len(images)) + directory +
                   b"".join(data for _, data, _, _ in images))


def icon_of(sizes):
    """Windows' icon of the sizes given: the 256 image a PNG, the others bitmaps."""
    return [(size, png(256, 256) if size == 256 else bitmap(size, size), 1, 32) for size in sizes]


SIX_SIZES = [256, 128, 64, 48, 32, 16]
FLAWED_IMAGES = [
    (256, png(128, 128), 1, 32),
    (128, bitmap(128, 128), 1, 32),
    (64, bitmap(64, 64), 1, 32),
    (48, bitmap(48, 48), 1, 24),
    (32, bitmap(32, 32), 2, 32),
    (16, bitmap(15, 16), 1, 32),
]
# Common Controls of another version, a system the program does not know, and a DPI
# awareness declared.
FLAWED_MANIFEST = [
    ('name="Microsoft.Windows.Common-Controls" version="6.0.0.0"',
     'name="Microsoft.Windows.Common-Controls" version="5.0.0.0"'),
    ("</application>", '<supportedOS Id="{00000000-0000-0000-0000-000000000000}"/></application>'),
    ("</assembly>", '<application xmlns="urn:schemas-microsoft-com:asm.v3"><windowsSettings>'
     '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>'
     "</windowsSettings></application></assembly>"),
]
# Each resource script made to fail the resources' check: its icon's name and images,
# whether it has a manifest and the changes made to it, and the beginnings of the
# failures it must print, and no others.
RESOURCE_CASES = [
    ("other_sizes", "MAINICON", icon_of([256, 128, 64, 48, 32, 24]), True, [],
     ["the images are 256, 128, 64, 48, 32 and 16 (are [256, 128, 64, 48, 32, 24])"]),
    ("five_images", "MAINICON", icon_of([256, 128, 64, 48, 32]), True, [],
     ["MAINICON holds six icon images (holds 5)",
      "the images are 256, 128, 64, 48, 32 and 16 (are [256, 128, 64, 48, 32])"]),
    ("bitmap_256", "MAINICON", [(256, bitmap(256, 256), 1, 32)] + icon_of(SIX_SIZES[1:]), True, [],
     ["the 256 image is stored as PNG"]),
    ("flawed_images", "MAINICON", FLAWED_IMAGES, True, [],
     ["the PNG is 256 x 256 (is 128 x 128)",
      "the group lists the 48 image with 32 bits a pixel (lists 24)",
      "the group lists the 32 image with 32 bits a pixel (lists 32)",
      "the 16 image is a 16 x 16 bitmap of 32 bits a pixel (is 15 x 16, 32 bits)"]),
    ("without_either", "OTHERICON", icon_of(SIX_SIZES), False, [],
     ["a group icon named MAINICON", "a manifest with the resource id 1"]),
    ("flawed_manifest", "MAINICON", icon_of(SIX_SIZES), True, FLAWED_MANIFEST,
     ["depends on Common Controls 6.0.0.0",
      "supports no other system (lists ['{00000000-0000-0000-0000-000000000000}'",
      "declares no DPI awareness"]),
]


def expect_failure(command, said, unsaid=(), failures_said=None):
    """Fails unless the check fails printing each line of said, none of unsaid, and,
    if failures_said is given, no failure ("FAIL: ...") that does not begin with one
    of those."""
    run = subprocess.run(command, capture_output=True, text=True)
    printed = run.stdout + run.stderr
    missing = [line for line in said if line not in printed]
    extra = [line for line in unsaid if line in printed]
    if failures_said is not None:
        extra += [line for line in printed.splitlines() if line.startswith("FAIL: ")
                  and not line.startswith(tuple(failures_said))]
    if run.returncode == 0 or missing or extra:
        sys.exit(f"{os.path.basename(command[1])} (exit code {run.returncode}) did not say "
                 f"{missing} or said {extra}:\n{printed}")


def write_file(folder, name, data):
    path = os.path.join(folder, name)
    with open(path, "wb") as file:
        file.write(data)
    return path


def flawed_package(package, unstripped, scratch):
    """A copy of the ZIP in a folder of its own that lacks the UI loader's DLL and holds a
    test, a licence without its text, a font that is not one and the program unstripped."""
    folder = os.path.basename(package).removesuffix(".zip") + "/"
    os.makedirs(os.path.join(scratch, "flawed"))
    flawed = os.path.join(scratch, "flawed", os.path.basename(package))
    replaced = {
        "licences/GPL-3.txt": b"no licence",
        "fonts/RobotoCondensed-Bold.ttf": b"no font",
        "unit1_test.exe": b"a test",
    }
    with open(unstripped, "rb") as file:
        replaced["project1.exe"] = file.read()
    with zipfile.ZipFile(package) as original, zipfile.ZipFile(flawed, "w") as copy:
        for entry in original.infolist():
            name = entry.filename.removeprefix(folder)
            if name not in replaced and name != "Qt6UiTools.dll":
                copy.writestr(entry, original.read(entry))
        for name, data in replaced.items():
            copy.writestr(folder + name, data)
    return flawed


def flawed_fonts(fonts, scratch):
    """Two copies of the fonts' folder, each with faults the fonts' check must name."""
    first = os.path.join(scratch, "fonts-first")
    shutil.copytree(fonts, first)
    with open(os.path.join(first, "README.txt"), "w") as readme:
        readme.write("Fonts of project1, of no version\n")
    os.remove(os.path.join(first, "fonts-liberation-copyright.txt"))
    os.remove(os.path.join(first, "Apache-2.0.txt"))
    shutil.copy(os.path.join(first, "RobotoCondensed-Bold.ttf"), os.path.join(first, "Other.ttf"))
    second = os.path.join(scratch, "fonts-second")
    shutil.copytree(fonts, second)
    os.remove(os.path.join(second, "RobotoCondensed-Bold.ttf"))
    with open(os.path.join(second, "LiberationSansNarrow-Bold.ttf"), "ab") as font:
        font.write(b"\0")
    return first, second


def main():
    (compiler, rc_script, made_files, version, objdump, package, icon, unstripped, fonts,
     scratch) = sys.argv[1:]
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)

    with open(os.path.join(made_files, "project1.manifest")) as file:
        manifest = file.read()
    for name, icon_name, images, has_manifest, changes, said in RESOURCE_CASES:
        write_icon(os.path.join(scratch, f"{name}.ico"), images)
        changed = manifest
        for old, new in changes:
            changed = changed.replace(old, new)
        with open(os.path.join(scratch, f"{name}.manifest"), "w") as file:
            file.write(changed)
        script = os.path.join(scratch, f"{name}.rc")
        with open(script, "w") as rc:
            rc.write(f'{icon_name} ICON "{name}.ico"\n')
            if has_manifest:
                rc.write(f'1 24 "{name}.manifest"\n')
        expect_failure(
            [sys.executable, os.path.join(HERE, "windows_resources_test.py"), compiler, script,
             scratch, os.path.join(scratch, f"{name}.res"), version],
            [f"FAIL: {line}" for line in said], failures_said=[f"FAIL: {line}" for line in said])

    # A script that does not compile fails, though a .res of an earlier run is there.
    output = os.path.join(scratch, "earlier.res")
    subprocess.run([sys.executable, os.path.join(HERE, "windows_resources_test.py"), compiler,
                    rc_script, made_files, output, version], capture_output=True, check=True)
    broken = write_file(scratch, "broken.rc", b'MAINICON ICON "no such icon.ico"\n')
    expect_failure([sys.executable, os.path.join(HERE, "windows_resources_test.py"), compiler,
                    broken, made_files, output, version], ["returned non-zero exit status"])

    packages_test = [sys.executable, os.path.join(HERE, "windows_packages_test.py")]
    with open(icon, "rb") as file:
        images = file.read()
    installer = write_file(scratch, "installer.exe", AS_INVOKER + images)
    without_icon = write_file(scratch, "without_icon.exe", AS_INVOKER)
    expect_failure(packages_test + [objdump, package, without_icon, icon],
                   [f"{without_icon} lacks the {size} x {size} image of {icon}"
                    for size in (256, 128, 64, 48, 32, 16)],
                   ["execution levels"])
    as_administrator = write_file(
        scratch, "as_administrator.exe",
        b'<requestedExecutionLevel level="requireAdministrator"/>' + images)
    expect_failure(packages_test + [objdump, package, as_administrator, icon],
                   [f"{as_administrator}'s manifest asks for the execution levels "
                    "[b'requireAdministrator'], not asInvoker alone"],
                   ["lacks the"])
    flawed = flawed_package(package, unstripped, scratch)
    expect_failure(packages_test + [objdump, flawed, installer, icon],
                   ["missing: ['Qt6UiTools.dll']; not to ship: ['unit1_test.exe']",
                    "licences/GPL-3.txt holds no line 'GNU GENERAL PUBLIC LICENSE'",
                    "fonts/RobotoCondensed-Bold.ttf is not a TrueType font",
                    "project1.exe is not stripped"],
                   ["outside the folder", "lacks the", "execution levels"])
    expect_failure(packages_test + ["/bin/false", package, installer, icon],
                   ["returned non-zero exit status 1"])

    fonts_test = ["sh", os.path.join(HERE, "windows_fonts_test.sh")]
    source = os.path.dirname(os.path.dirname(HERE))
    first, second = flawed_fonts(fonts, scratch)
    expect_failure(fonts_test + [first, source],
                   ["FAIL: the README does not name fonts-liberation ",
                    "FAIL: the README does not name fonts-roboto ",
                    "FAIL: LiberationSansNarrow-Bold.ttf comes without fonts-liberation's copyright file",
                    "FAIL: RobotoCondensed-Bold.ttf comes without the licence Apache-2.0 that "
                    "fonts-roboto-unhinted's copyright names",
                    "FAIL: Other.ttf is in no Debian package"])
    expect_failure(fonts_test + [second, source],
                   [f"FAIL: no file in {second} holds Roboto Condensed",
                    "FAIL: LiberationSansNarrow-Bold.ttf is not "
                    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf of fonts-liberation"],
                   ["README", "copyright", "licence"])
    print("each Windows check failed the file made to fail it")


if __name__ == "__main__":
    main()
