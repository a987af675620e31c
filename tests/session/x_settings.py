# The desktop's XSETTINGS manager in a test session: xsettingsd, the stand-in that desktops without a settings daemon
# use.
"""A settings manager for a test session, publishing settings that the test changes while the game runs:

    with SettingsManager(session, {"Net/EnableEventSounds": 0, "Net/SoundThemeName": "freedesktop"}) as manager:
        manager.publish({"Net/EnableEventSounds": 1})   # replaces every setting; returns once the X server has them

Skips the test (unittest.SkipTest, naming the package) where xsettingsd is not installed.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import unittest

from desktop_session import wait_for

PACKAGE = "xsettingsd"
ANY_PROPERTY_TYPE = 0


class SettingsManager:
    """xsettingsd on the session's display, on screen 0, ended with the session."""

    def __init__(self, session, settings):
        if shutil.which("xsettingsd") is None:
            raise unittest.SkipTest(f"needs the Debian package {PACKAGE}, which is not installed")
        self.config = os.path.join(session.folder, "xsettingsd.conf")
        self._write(settings)
        self.x = _XProperties(session.display)
        self.process = session.start_process("xsettingsd", ["xsettingsd", "--config", self.config],
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.published = wait_for(self.x.settings, "xsettingsd to own the display's settings")

    def publish(self, settings):
        """Replaces the published settings, as a desktop's settings daemon does when the player changes one, and
        returns once the manager's window holds them: an X event sent after this reaches the game after the change."""
        self._write(settings)
        before = self.published
        os.kill(self.process.pid, signal.SIGHUP)
        self.published = wait_for(lambda: (lambda now: now if now and now != before else None)(self.x.settings()),
                                  "xsettingsd to publish the new settings")

    def _write(self, settings):
        with open(self.config, "w", encoding="utf-8") as config:
            for name, value in settings.items():
                config.write(f'{name} "{value}"\n' if isinstance(value, str) else f"{name} {value}\n")

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.x.close()
        return False


class _XProperties:
    """Reads the settings manager's property from a connection of this process's own."""

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XInternAtom.restype = ctypes.c_ulong
        self.x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x.XGetSelectionOwner.restype = ctypes.c_ulong
        self.x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open X display {display}")
        self.selection = self.x.XInternAtom(self.display, b"_XSETTINGS_S0", 0)
        self.property = self.x.XInternAtom(self.display, b"_XSETTINGS_SETTINGS", 0)

    def settings(self):
        """The bytes the manager publishes now, or None where no manager runs."""
        owner = self.x.XGetSelectionOwner(self.display, self.selection)
        if not owner:
            return None
        kind, form, count, left, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), \
            ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.display, owner, self.property, 0, 65536, 0, ANY_PROPERTY_TYPE, kind, form,
                                     count, left, data) != 0 or not data.value:
            return None
        try:
            return ctypes.string_at(data.value, count.value) if form.value == 8 else None
        finally:
            self.x.XFree(data)

    def close(self):
        # Before the X server ends: Xlib ends the whole process when its server goes away under it.
        self.x.XCloseDisplay(self.display)
