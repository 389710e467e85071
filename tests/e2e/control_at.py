#!/usr/bin/env python3
"""Prints "X Y", the middle of a control as a Qt Designer layout places it, in
pixels from the top left of the window's client area: the point a person
clicks. A control inside a container is offset by the container's place.
Usage: control_at.py LAYOUT NAME"""
import sys
import xml.etree.ElementTree as ElementTree


def place(widget):
    rect = widget.find("./property[@name='geometry']/rect")
    if rect is None:
        return None
    return tuple(int(rect.findtext(field)) for field in ("x", "y", "width", "height"))


def child_widgets(parent):
    """The widgets directly inside PARENT, also those its layouts hold."""
    for child in parent:
        if child.tag == "widget":
            yield child
        elif child.tag in ("layout", "item"):
            yield from child_widgets(child)


def middle(window, name):
    """The middle of the widget NAME below WINDOW, or None when there is none;
    raises LookupError when the layout gives it no place of its own."""
    def search(parent, left, top):
        for child in child_widgets(parent):
            geometry = place(child)
            if child.get("name") == name:
                if geometry is None:
                    raise LookupError(f"{name} has no geometry of its own in the layout")
                x, y, width, height = geometry
                return left + x + width // 2, top + y + height // 2
            x, y = geometry[:2] if geometry else (0, 0)
            found = search(child, left + x, top + y)
            if found:
                return found
        return None
    return search(window, 0, 0)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[-1])
    layout, name = sys.argv[1:]
    window = ElementTree.parse(layout).getroot().find("widget")
    try:
        point = middle(window, name)
    except LookupError as error:
        sys.exit(f"{layout}: {error}")
    if point is None:
        sys.exit(f"{layout}: no control named {name}")
    print(*point)


main()
