#!/usr/bin/env python3
"""What a Windows user downloads. The ZIP: one folder named after the release,
holding exactly the program, the DLLs and plugins it needs, in the folders
where Qt looks for them, the faces it brings, each a TrueType font, and the
licences of what it carries, each the text it names; nothing only the tests need; every program and DLL in it stripped. The
installer: its manifest, which Windows reads before it starts it, asks to run
at the user's own level, so that it asks for no administrator rights; and it
shows the program's icon, each of whose images it carries.

Usage: windows_packages_test.py OBJDUMP PACKAGE.zip INSTALLER.exe ICON.ico
"""

import os
import re
import struct
import subprocess
import sys
import tempfile
import zipfile

# A TrueType font's first bytes, its format's version 1.0.
TRUETYPE = b"\x00\x01\x00\x00"

# Each file of the folder, and for a licence a line it must hold, for a font
# TRUETYPE.
FILES = {
    "project1.exe": None,
    "Qt6Core.dll": None,
    "Qt6Gui.dll": None,
    "Qt6Widgets.dll": None,
    "Qt6UiTools.dll": None,
    "libstdc++-6.dll": None,
    "libgcc_s_dw2-1.dll": None,
    "libwinpthread-1.dll": None,
    "platforms/qwindows.dll": None,
    "styles/qwindowsvistastyle.dll": None,
    "imageformats/qico.dll": None,
    "licences/README.txt": "- Qt 6 (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, Qt6UiTools.dll and the",
    "licences/LGPL-3.txt": "GNU LESSER GENERAL PUBLIC LICENSE",
    "licences/GPL-3.txt": "GNU GENERAL PUBLIC LICENSE",
    "licences/Qt.txt": "Upstream-Name: qtbase-everywhere-src",
    "licences/Qt-UiTools.txt": "Upstream-Name: qttools-everywhere-src",
    "licences/GCC-run-time.txt": "GCC RUNTIME LIBRARY EXCEPTION",
    "licences/MinGW-w64.txt": "Files: mingw-w64-libraries/winpthreads/*",
    "fonts/RobotoCondensed-Bold.ttf": TRUETYPE,
    "fonts/LiberationSansNarrow-Bold.ttf": TRUETYPE,
    "fonts/README.txt": "Fonts of project1",
    "fonts/fonts-roboto-unhinted-copyright.txt": "Upstream-Name: Roboto",
    "fonts/Apache-2.0.txt": "Apache License",
    "fonts/fonts-liberation-copyright.txt": "Upstream Author: Red Hat Inc.",
    "fonts/GPL-2.txt": "GNU GENERAL PUBLIC LICENSE",
}


def check_zip(objdump, package, failures):
    folder = os.path.basename(package).removesuffix(".zip") + "/"
    with zipfile.ZipFile(package) as archive, tempfile.TemporaryDirectory() as scratch:
        names = [name for name in archive.namelist() if not name.endswith("/")]
        outside = [name for name in names if not name.startswith(folder)]
        if outside:
            failures.append(f"outside the folder {folder}: {outside}")
        found = {name.removeprefix(folder) for name in names}
        if found != FILES.keys():
            failures.append(f"missing: {sorted(FILES.keys() - found)}; "
                            f"not to ship: {sorted(found - FILES.keys())}")
        for name, line in FILES.items():
            if name not in found:
                continue
            if line == TRUETYPE:
                if not archive.read(folder + name).startswith(TRUETYPE):
                    failures.append(f"{name} is not a TrueType font")
                continue
            if line is not None:
                text = archive.read(folder + name).decode("utf-8").splitlines()
                if line not in (text_line.strip() for text_line in text):
                    failures.append(f"{name} holds no line {line!r}")
                continue
            path = archive.extract(folder + name, scratch)
            sections = subprocess.run([objdump, "-h", path], capture_output=True, text=True,
                                      check=True).stdout
            if ".debug_" in sections:
                failures.append(f"{name} is not stripped")
    print(f"{len(FILES)} files checked in {package}")


def icon_images(icon):
    """The images of an .ico file, as its directory gives them: width and bytes."""
    with open(icon, "rb") as file:
        data = file.read()
    _, _, count = struct.unpack_from("<HHH", data, 0)
    images = []
    for entry in range(count):
        width, _, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * entry)
        images.append((width or 256, data[offset:offset + size]))
    return images


def check_installer(installer, icon, failures):
    with open(installer, "rb") as program:
        stub = program.read()
    levels = re.findall(rb'<requestedExecutionLevel level="(\w+)"', stub)
    if levels != [b"asInvoker"]:
        failures.append(f"{installer}'s manifest asks for the execution levels {levels}, "
                        "not asInvoker alone")
    for width, image in icon_images(icon):
        if image not in stub:
            failures.append(f"{installer} lacks the {width} x {width} image of {icon}")


def main(objdump, package, installer, icon):
    failures = []
    check_zip(objdump, package, failures)
    check_installer(installer, icon, failures)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
