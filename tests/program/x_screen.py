# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""The X display as a pupil sees it, read straight from the server through Xlib: the windows the window manager has
on show for a process (minimised ones included), their states and places, and the pixels of a part of the screen.
Fast enough to be asked between any two events, with no helper process. Also the requests a pager or a task bar
sends the window manager (activate, close, move and resize, change the state, the number of desktops)."""

import array
import ctypes

_x11 = ctypes.cdll.LoadLibrary("libX11.so.6")

_Display = ctypes.c_void_p
_Window = ctypes.c_ulong
_Atom = ctypes.c_ulong


class _XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, up to those read here.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", _Display), ("window", _Window), ("message_type", _Atom), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    # Xlib's XEvent is a union padded to 24 longs.
    _fields_ = [("client_message", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


_ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, _Display, ctypes.c_void_p)

_x11.XOpenDisplay.restype = _Display
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [_Display]
_x11.XDefaultRootWindow.restype = _Window
_x11.XDefaultRootWindow.argtypes = [_Display]
_x11.XInternAtom.restype = _Atom
_x11.XInternAtom.argtypes = [_Display, ctypes.c_char_p, ctypes.c_int]
_x11.XGetWindowProperty.argtypes = [_Display, _Window, _Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, _Atom,
                                    ctypes.POINTER(_Atom), ctypes.POINTER(ctypes.c_int),
                                    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_void_p)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XGetGeometry.argtypes = [_Display, _Window, ctypes.POINTER(_Window)] + [ctypes.POINTER(ctypes.c_int)] * 2 + \
    [ctypes.POINTER(ctypes.c_uint)] * 4
_x11.XTranslateCoordinates.argtypes = [_Display, _Window, _Window, ctypes.c_int, ctypes.c_int,
                                       ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                       ctypes.POINTER(_Window)]
_x11.XGetImage.restype = ctypes.POINTER(_XImage)
_x11.XGetImage.argtypes = [_Display, _Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
_x11.XSendEvent.argtypes = [_Display, _Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(_XEvent)]
_x11.XFlush.argtypes = [_Display]
_x11.XSetErrorHandler.argtypes = [_ErrorHandler]
_x11.XSetErrorHandler.restype = ctypes.c_void_p

# A window that goes away between two requests gives an X error, which Xlib's own handler answers by ending the
# process; here the request just fails, and the caller sees a missing answer.
_ignore_errors = _ErrorHandler(lambda display, event: 0)
_x11.XSetErrorHandler(_ignore_errors)

_ANY_PROPERTY_TYPE = 0
_Z_PIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF
_CLIENT_MESSAGE = 33
_SUBSTRUCTURE_NOTIFY_AND_REDIRECT = (1 << 19) | (1 << 20)
# The source of a request as the window manager's hints name it: a pager, whose requests are always honoured.
_FROM_PAGER = 2


class Window:
    """One top-level window of a client as the window manager manages it."""

    def __init__(self, id, title, states, iconic):
        self.id = id
        self.title = title
        self.states = states
        self.iconic = iconic

    @property
    def minimised(self):
        return self.iconic or "_NET_WM_STATE_HIDDEN" in self.states

    def __repr__(self):
        extra = sorted(state.replace("_NET_WM_STATE_", "").lower() for state in self.states)
        return f"«{self.title}» {hex(self.id)}" + (f" ({', '.join(extra)})" if extra else "")


class Screen:
    """One connection to the X server of DISPLAY."""

    _STATES = ("_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_SHADED", "_NET_WM_STATE_MAXIMIZED_VERT",
               "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_ABOVE",
               "_NET_WM_STATE_BELOW")

    def __init__(self):
        self._display = _x11.XOpenDisplay(None)
        if not self._display:
            raise RuntimeError("cannot open the X display")
        self._root = _x11.XDefaultRootWindow(self._display)
        self._atoms = {}
        self._state_names = {self._atom(name): name for name in self._STATES}

    def close(self):
        if self._display:
            _x11.XCloseDisplay(self._display)
            self._display = None

    def _atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = _x11.XInternAtom(self._display, name.encode(), 0)
        return self._atoms[name]

    def _property(self, window, name):
        """The property's format and raw items, or None where the window or the property is missing."""
        actual_type, actual_format = _Atom(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = _x11.XGetWindowProperty(self._display, window, self._atom(name), 0, 65536, 0, _ANY_PROPERTY_TYPE,
                                         ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(count),
                                         ctypes.byref(after), ctypes.byref(data))
        if status != 0 or actual_type.value == 0:
            if data.value:
                _x11.XFree(data)
            return None
        # Xlib hands items of format 32 as C longs.
        size = {8: 1, 16: ctypes.sizeof(ctypes.c_short), 32: ctypes.sizeof(ctypes.c_long)}[actual_format.value]
        raw = ctypes.string_at(data, count.value * size)
        _x11.XFree(data)
        return actual_format.value, raw

    def _cardinals(self, window, name):
        found = self._property(window, name)
        if not found or found[0] != 32:
            return []
        raw = found[1]
        size = ctypes.sizeof(ctypes.c_long)
        return [int.from_bytes(raw[i:i + size], "little") for i in range(0, len(raw), size)]

    def _text(self, window, name):
        found = self._property(window, name)
        return found[1].decode("utf-8", "replace") if found else ""

    def windows_of(self, pid):
        """The windows of the process pid that the window manager has on show, minimised or not, in its order."""
        found = []
        for id in self._cardinals(self._root, "_NET_CLIENT_LIST"):
            if self._cardinals(id, "_NET_WM_PID")[:1] != [pid]:
                continue
            states = {self._state_names[atom] for atom in self._cardinals(id, "_NET_WM_STATE")
                      if atom in self._state_names}
            # WM_STATE's first item: 1 normal, 3 iconic (minimised).
            iconic = self._cardinals(id, "WM_STATE")[:1] == [3]
            found.append(Window(id, self._text(id, "_NET_WM_NAME"), states, iconic))
        return found

    def frame_extents(self, window):
        """The frame's left, right, top and bottom widths around the client, zeros without a frame."""
        extents = self._cardinals(window, "_NET_FRAME_EXTENTS")
        return tuple(extents) if len(extents) == 4 else (0, 0, 0, 0)

    def geometry(self, window):
        """The client area's place on the screen and its size (x, y, width, height), or None once it is gone."""
        root = _Window()
        x, y = ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not _x11.XGetGeometry(self._display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                                 ctypes.byref(width), ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth)):
            return None
        child = _Window()
        if not _x11.XTranslateCoordinates(self._display, window, self._root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                          ctypes.byref(child)):
            return None
        return x.value, y.value, width.value, height.value

    def _request(self, window, name, *data):
        """A client message to the window manager about the window, as a pager sends it."""
        event = _XEvent()
        message = event.client_message
        message.type = _CLIENT_MESSAGE
        message.send_event = 1
        message.window = window
        message.message_type = self._atom(name)
        message.format = 32
        for index, item in enumerate(data):
            message.data[index] = item
        _x11.XSendEvent(self._display, self._root, 0, _SUBSTRUCTURE_NOTIFY_AND_REDIRECT, ctypes.byref(event))
        _x11.XFlush(self._display)

    def change_state(self, window, action, *states):
        """Adds ("add"), removes ("remove") or toggles ("toggle") up to two _NET_WM_STATE_ states of the window."""
        atoms = [self._atom("_NET_WM_STATE_" + state.upper()) for state in states] + [0]
        self._request(window, "_NET_WM_STATE", {"remove": 0, "add": 1, "toggle": 2}[action], atoms[0], atoms[1],
                      _FROM_PAGER)

    def activate(self, window):
        """Brings the window to the front with the focus, restoring it if minimised."""
        self._request(window, "_NET_ACTIVE_WINDOW", _FROM_PAGER, 0, 0)

    def close_window(self, window):
        """The window manager's close request, as its frame's close button sends it."""
        self._request(window, "_NET_CLOSE_WINDOW", 0, _FROM_PAGER)

    def move_resize(self, window, x, y, width, height):
        """Moves the window's frame to (x, y) and gives its client area the size width × height."""
        # The window's own gravity; x, y, width and height given; from a pager.
        flags = (1 << 8) | (1 << 9) | (1 << 10) | (1 << 11) | (_FROM_PAGER << 12)
        self._request(window, "_NET_MOVERESIZE_WINDOW", flags, x, y, width, height)

    def set_desktops(self, count):
        self._request(self._root, "_NET_NUMBER_OF_DESKTOPS", count)

    def size(self):
        found = self.geometry(self._root)
        return found[2], found[3]

    def pixels(self, x, y, width, height):
        """The colours of a rectangle of the screen as it is shown, row by row, each pixel as 0xRRGGBB; None where
        the rectangle is not wholly on the screen."""
        image = _x11.XGetImage(self._display, self._root, x, y, width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            return None
        try:
            content = image.contents
            if content.bits_per_pixel != 32:
                raise RuntimeError(f"a screen of {content.bits_per_pixel} bits a pixel; the tests run at 24 bits")
            rows = [ctypes.string_at(content.data + row * content.bytes_per_line, width * 4) for row in range(height)]
            words = array.array("I", b"".join(rows))
            return array.array("I", (word & 0xFFFFFF for word in words))
        finally:
            _x11.XFree(image.contents.data)
            _x11.XFree(image)
