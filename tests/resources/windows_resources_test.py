#!/usr/bin/env python3
"""Compiles the Windows resource script and checks what the executable would
carry, read back from the compiled resources: the group icon MAINICON with its
six 32-bit images, and the application manifest with the release's version.

Usage: windows_resources_test.py COMPILER SCRIPT.rc MADE-DIR OUTPUT.res VERSION
MADE-DIR holds the files the build made from the release, the manifest among
them.
"""

import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON = 3
RT_GROUP_ICON = 14
RT_MANIFEST = 24
# The manifest a process reads when it starts.
CREATEPROCESS_MANIFEST_RESOURCE_ID = 1

ICON_SIZES = [256, 128, 64, 48, 32, 16]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG_TRUE_COLOUR_WITH_ALPHA = 6

ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SUPPORTED_SYSTEMS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}": "Windows Vista",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10",
}

failures = []


def check(condition, message):
    print(("ok:   " if condition else "FAIL: ") + message)
    if not condition:
        failures.append(message)


def read_id(header, offset):
    """Reads a resource type or name: an ordinal, or a NUL-ended UTF-16 string."""
    (first,) = struct.unpack_from("<H", header, offset)
    if first == 0xFFFF:
        return struct.unpack_from("<H", header, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", header, end)[0] != 0:
        end += 2
    return header[offset:end].decode("utf-16-le"), end + 2


def read_resources(data):
    """Maps (type, name) to the data of each resource in a .res file."""
    resources = {}
    offset = 0
    while offset < len(data):
        size, header_size = struct.unpack_from("<II", data, offset)
        header = data[offset : offset + header_size]
        kind, after_kind = read_id(header, 8)
        name, _ = read_id(header, after_kind)
        body = offset + header_size
        if size:
            resources[(kind, name)] = data[body : body + size]
        offset = (body + size + 3) & ~3
    return resources


def check_image(size, image):
    if size == 256:
        # The large image is stored as a PNG file with an alpha channel.
        is_png = image.startswith(PNG_SIGNATURE)
        check(is_png, "the 256 image is stored as PNG")
        if is_png:
            width, height, depth, colour = struct.unpack_from(">IIBB", image, 16)
            check((width, height) == (256, 256), f"the PNG is 256 x 256 (is {width} x {height})")
            check(
                (depth, colour) == (8, PNG_TRUE_COLOUR_WITH_ALPHA),
                f"the PNG is 8-bit RGBA (depth {depth}, colour type {colour})",
            )
        return
    # The others are bitmaps whose height counts the colour and the mask rows.
    _, width, height, planes, bits = struct.unpack_from("<IiiHH", image, 0)
    check(
        (width, height, planes, bits) == (size, 2 * size, 1, 32),
        f"the {size} image is a {size} x {size} bitmap of 32 bits a pixel "
        f"(is {width} x {height // 2}, {bits} bits)",
    )


def check_icon(resources):
    group = resources.get((RT_GROUP_ICON, "MAINICON"))
    check(group is not None, "a group icon named MAINICON")
    if group is None:
        return
    _, kind, count = struct.unpack_from("<HHH", group, 0)
    check(kind == 1 and count == len(ICON_SIZES), f"MAINICON holds six icon images (holds {count})")
    sizes = []
    for index in range(count):
        width, height, _, _, planes, bits, length, image_id = struct.unpack_from(
            "<BBBBHHIH", group, 6 + 14 * index
        )
        size = width or 256
        sizes.append(size)
        check(
            (height or 256) == size and planes == 1 and bits == 32,
            f"the group lists the {size} image with 32 bits a pixel (lists {bits})",
        )
        image = resources.get((RT_ICON, image_id))
        check(
            image is not None and len(image) == length,
            f"the {size} image is there with the length the group gives",
        )
        if image is not None:
            check_image(size, image)
    check(sizes == ICON_SIZES, f"the images are 256, 128, 64, 48, 32 and 16 (are {sizes})")


def attributes(element):
    return dict(element.attrib) if element is not None else {}


def check_manifest(resources, version):
    manifest = resources.get((RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID))
    check(manifest is not None, "a manifest with the resource id 1")
    if manifest is None:
        return
    root = ElementTree.fromstring(manifest)

    identity = attributes(root.find(f"{ASM_V1}assemblyIdentity"))
    check(identity.get("version") == f"{version}.0",
          f"version {version}.0 (is {identity.get('version')})")
    check(
        identity.get("processorArchitecture") == "*",
        f"any processor (is {identity.get('processorArchitecture')})",
    )

    controls = attributes(
        root.find(f"{ASM_V1}dependency/{ASM_V1}dependentAssembly/{ASM_V1}assemblyIdentity")
    )
    check(
        controls.get("name") == "Microsoft.Windows.Common-Controls"
        and controls.get("version") == "6.0.0.0"
        and controls.get("publicKeyToken") == "6595b64144ccf1df",
        f"depends on Common Controls 6.0.0.0 (is {controls})",
    )

    level = attributes(
        root.find(
            f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/"
            f"{ASM_V3}requestedExecutionLevel"
        )
    )
    check(
        level == {"level": "asInvoker", "uiAccess": "false"},
        f"runs as the invoker without UI access (is {level})",
    )

    listed = {
        element.get("Id")
        for element in root.iterfind(
            f"{COMPATIBILITY}compatibility/{COMPATIBILITY}application/{COMPATIBILITY}supportedOS"
        )
    }
    for guid, system in SUPPORTED_SYSTEMS.items():
        check(guid in listed, f"supports {system}")
    check(listed <= set(SUPPORTED_SYSTEMS), f"supports no other system (lists {sorted(listed)})")

    dpi = [
        element.tag
        for element in root.iter()
        if element.tag.rpartition("}")[2] in ("dpiAware", "dpiAwareness")
    ]
    check(not dpi, f"declares no DPI awareness (declares {dpi})")


def main():
    compiler, script, made_files, output, version = sys.argv[1:]
    subprocess.run(
        [compiler, "--include-dir", made_files, "--input", script, "--output-format=res",
         "--output", output],
        check=True)
    with open(output, "rb") as compiled:
        resources = read_resources(compiled.read())
    check_icon(resources)
    check_manifest(resources, version)
    if failures:
        print(f"{len(failures)} check(s) failed")
        sys.exit(1)


main()
