#!/usr/bin/python3
"""A stand-in for the program that places its framed window wrong on one axis:
a window named Form1 of the program's size whose frame, once a window manager
has framed it, touches the screen's right edge but stays at its top, as a
placement that moved it left but not up would leave it. It ends when asked to
close. Usage: misplaced_window.py"""
from Xlib import X, Xatom, display

server = display.Display()
screen = server.screen()
window = screen.root.create_window(0, 0, 432, 678, 0, screen.root_depth,
                                   background_pixel=screen.white_pixel,
                                   event_mask=X.PropertyChangeMask | X.StructureNotifyMask)
window.set_wm_name("Form1")
delete = server.intern_atom("WM_DELETE_WINDOW")
window.set_wm_protocols([delete])
extents_atom = server.intern_atom("_NET_FRAME_EXTENTS")
window.map()
server.flush()


def frame_extents():
    extents = window.get_full_property(extents_atom, Xatom.CARDINAL)
    return list(extents.value) if extents else None


placed = False
while True:
    event = server.next_event()
    if event.type == X.ClientMessage and event.data[1][0] == delete:
        break
    extents = frame_extents()
    if extents and not placed:
        left, right, top, bottom = extents
        # With north-west gravity the position asked is the frame's.
        window.configure(x=screen.width_in_pixels - 432 - left - right, y=0)
        server.flush()
        placed = True
