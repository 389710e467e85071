#!/usr/bin/python3
"""Docks a panel $1 pixels high along the bottom of the screen, as a desktop's
task bar is docked: the window manager keeps it out of the room it gives
windows. Stays until it is killed.
Usage: panel.py HEIGHT"""
import sys

from Xlib import Xatom, display


def main():
    height = int(sys.argv[1])
    shown = display.Display()
    screen = shown.screen()
    width, bottom = screen.width_in_pixels, screen.height_in_pixels
    panel = screen.root.create_window(0, bottom - height, width, height, 0, screen.root_depth,
                                      background_pixel=screen.black_pixel)
    atom = shown.intern_atom
    panel.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                          [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # Left, right, top and bottom, then where along each edge the panel lies.
    panel.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                          [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
    panel.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, 0, height])
    panel.set_wm_name("panel")
    panel.map()
    shown.flush()
    while True:
        shown.next_event()


if __name__ == "__main__":
    main()
