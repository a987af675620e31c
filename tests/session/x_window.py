# A window of the session's X server seen and closed from outside, without the accessibility bus.
"""Looking at a game's window through the X server alone, for tests in which the accessibility bus cannot be asked:

    with XWindow(session.display, window_id) as window:   # or XWindow(session.display) for the whole screen
        before = window.picture(rectangle)         # the pixels of (x, y, width, height) in the window, as bytes
        window.wait_for_change(rectangle, before, "the miss box to change", timeout)
        window.close()                             # as a window manager's close button does (WM_DELETE_WINDOW)
"""
import ctypes

from desktop_session import wait_for

ALL_PLANES = ctypes.c_ulong(-1).value
Z_PIXMAP = 2
CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0


class _XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as the pixels.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("client_message", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class XWindow:
    """One X window, on a connection of this process's own."""

    def __init__(self, display, window=None):
        """`window` is an X window id; None for the root window, whose pixels are the screen as the player sees it."""
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                      ctypes.POINTER(_XEvent)]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        for name in ("XSync", "XCloseDisplay"):
            getattr(self.x, name).argtypes = [ctypes.c_void_p] + ([ctypes.c_int] if name == "XSync" else [])
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open X display {display}")
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.window = window if window is not None else self.x.XDefaultRootWindow(self.display)

    def picture(self, rectangle):
        """The pixels of `rectangle` (x, y, width, height, in the window) as the X server has them now."""
        x, y, width, height = rectangle
        image = self.x.XGetImage(self.display, self.window, x, y, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError(f"no picture of {rectangle} in window {self.window:#x}")
        try:
            return ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        finally:
            self.x.XFree(image.contents.data)
            self.x.XFree(image)

    def wait_for_change(self, rectangle, before, what, timeout):
        """Waits until the pixels of `rectangle` differ from `before` (a picture), at most `timeout` seconds."""
        wait_for(lambda: self.picture(rectangle) != before, what, timeout)

    def close(self):
        """Asks the window to close, as a window manager does when its close button is pressed."""
        protocols = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        delete = self.x.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        event = _XEvent()
        event.client_message.type = CLIENT_MESSAGE
        event.client_message.window = self.window
        event.client_message.message_type = protocols
        event.client_message.format = 32
        event.client_message.data[0] = delete
        self.x.XSendEvent(self.display, self.window, 0, NO_EVENT_MASK, ctypes.byref(event))
        self.x.XSync(self.display, 0)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        # Before the X server ends: Xlib ends the whole process when its server goes away under it.
        self.x.XCloseDisplay(self.display)
        return False
