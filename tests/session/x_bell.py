# The X server's bell as a desktop hears it, counted from a test in a desktop session.
"""Counting the X server's bells while a test plays the game:

    with BellWatcher(session.display) as bell:
        bell.ring_own_bell()                       # optional: proof that the watcher hears bells at all
        ...
        bell.count()                               # the bells rung since the watcher started
        bell.windows()                             # the windows they were rung for, in order (0 for none)
        bell.is_audible()                          # whether the server beeps itself (XKB's AudibleBell control),
                                                   # which a desktop that handles the bell switches off
        bell.make_audible()                        # switches it back on, as it is on a bare X server
"""
import ctypes

from desktop_session import wait_for

XKB_USE_CORE_KEYBOARD = 0x100
XKB_BELL_NOTIFY = 8
XKB_BELL_NOTIFY_MASK = 1 << 8
XKB_AUDIBLE_BELL_MASK = 1 << 9
XKB_ALL_CONTROLS_MASK = 0xF8001FFF


class BellWatcher:
    """Counts the X server's bells as XKB bell notifications, the way a desktop hears them to ring or flash."""

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XPending", "XSync", "XNextEvent", "XCloseDisplay", "XBell"):
            getattr(self.x, name).argtypes = [ctypes.c_void_p] + {"XSync": [ctypes.c_int], "XBell": [ctypes.c_int],
                                                                  "XNextEvent": [ctypes.c_void_p]}.get(name, [])
        self.x.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
        self.x.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
        self.x.XkbAllocKeyboard.restype = ctypes.c_void_p
        self.x.XkbGetControls.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
        self.x.XkbFreeKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int]
        self.x.XkbChangeEnabledControls.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint, ctypes.c_uint]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open X display {display}")
        opcode, self.event_base, error, major, minor = (ctypes.c_int() for _ in range(5))
        major.value, minor.value = 1, 0
        if not self.x.XkbQueryExtension(self.display, opcode, self.event_base, error, major, minor):
            raise RuntimeError("the X server has no XKB extension")
        self.x.XkbSelectEvents(self.display, XKB_USE_CORE_KEYBOARD, XKB_BELL_NOTIFY_MASK, XKB_BELL_NOTIFY_MASK)
        self.x.XSync(self.display, 0)
        self.bells = []

    def count(self):
        return len(self.windows())

    def windows(self):
        event = ctypes.create_string_buffer(192)  # sizeof(XEvent)
        self.x.XSync(self.display, 0)
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, event)
            # XkbAnyEvent: int type at 0, then serial, send_event, display, time; int xkb_type at 40. An
            # XkbBellNotifyEvent's window follows its device, percent, pitch, duration, class, id and name, at 80.
            if int.from_bytes(event.raw[0:4], "little") == self.event_base.value \
                    and int.from_bytes(event.raw[40:44], "little") == XKB_BELL_NOTIFY:
                self.bells.append(int.from_bytes(event.raw[80:88], "little"))
        return list(self.bells)

    def is_audible(self):
        keyboard = self.x.XkbAllocKeyboard()
        try:
            if self.x.XkbGetControls(self.display, XKB_ALL_CONTROLS_MASK, keyboard) != 0:
                raise RuntimeError("the X server did not tell its keyboard controls")
            # XkbDescRec's controls pointer at 16; XkbControlsRec's enabled_ctrls at 12.
            controls = ctypes.c_void_p.from_address(keyboard + 16).value
            return bool(ctypes.c_uint.from_address(controls + 12).value & XKB_AUDIBLE_BELL_MASK)
        finally:
            self.x.XkbFreeKeyboard(keyboard, 0, 1)

    def make_audible(self):
        """Switches the server's own beep back on, which a window manager that switched it off leaves off when it
        ends; returns once the server has it."""
        self.x.XkbChangeEnabledControls(self.display, XKB_USE_CORE_KEYBOARD, XKB_AUDIBLE_BELL_MASK,
                                        XKB_AUDIBLE_BELL_MASK)
        wait_for(self.is_audible, "the X server to beep itself again")

    def ring_own_bell(self):
        """Rings the bell from this connection: proof that the watcher hears bells at all."""
        self.x.XBell(self.display, 0)
        wait_for(lambda: self.count() > 0, "the watcher to hear its own bell")
        self.bells = []

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        # Before the X server ends: Xlib ends the whole process when its server goes away under it.
        self.x.XCloseDisplay(self.display)
        return False
