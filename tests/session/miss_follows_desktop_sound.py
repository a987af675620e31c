#!/usr/bin/python3
# The real game's miss in a desktop session with a sound server: heard once through the server, from the desktop's
# sound theme, silent and without an X bell when the desktop's event sounds are off, and no daemon left behind where
# the session has no bus.
import array
import contextlib
import ctypes
import math
import os
import subprocess
import sys
import time
import unittest
import wave

from desktop_session import START_TIMEOUT_SECONDS, DesktopSession, retry, wait_for
from screen_reader import EMPTY, MISS_BOX, SET_UP, ScreenReader, click, kanji_of

SELVARIN = None
AUDIBLE = 0.05  # of full scale
SOUND_TIMEOUT_SECONDS = 15
# How long a miss, once made, is listened to for a sound that should not come; the heard miss's sound comes well
# within it.
SILENCE_SECONDS = 3
LOUD_THEME_PEAK = 0.8  # the default theme's bell peaks near 0.3

# Misses made, at most, to hear one after event sounds are switched back on; with the first, well below the ten
# that end the game.
MISSES_WITH_SOUNDS_BACK_ON = 4

XKB_USE_CORE_KEYBOARD = 0x100
XKB_BELL_NOTIFY = 8
XKB_BELL_NOTIFY_MASK = 1 << 8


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
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open X display {display}")
        opcode, self.event_base, error, major, minor = (ctypes.c_int() for _ in range(5))
        major.value, minor.value = 1, 0
        if not self.x.XkbQueryExtension(self.display, opcode, self.event_base, error, major, minor):
            raise RuntimeError("the X server has no XKB extension")
        self.x.XkbSelectEvents(self.display, XKB_USE_CORE_KEYBOARD, XKB_BELL_NOTIFY_MASK, XKB_BELL_NOTIFY_MASK)
        self.x.XSync(self.display, 0)
        self.bells = 0

    def count(self):
        event = ctypes.create_string_buffer(192)  # sizeof(XEvent)
        self.x.XSync(self.display, 0)
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, event)
            # XkbAnyEvent: int type at 0, then serial, send_event, display, time; int xkb_type at 40.
            if int.from_bytes(event.raw[0:4], "little") == self.event_base.value \
                    and int.from_bytes(event.raw[40:44], "little") == XKB_BELL_NOTIFY:
                self.bells += 1
        return self.bells

    def ring_own_bell(self):
        """Rings the bell from this connection: proof that the watcher hears bells at all."""
        self.x.XBell(self.display, 0)
        wait_for(lambda: self.count() > 0, "the watcher to hear its own bell")
        self.bells = 0

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        # Before the X server ends: Xlib ends the whole process when its server goes away under it.
        self.x.XCloseDisplay(self.display)
        return False


def set_sound_setting(key, value):
    subprocess.run(["gsettings", "set", "org.gnome.desktop.sound", key, value], check=True, timeout=10)


def set_event_sounds(on):
    set_sound_setting("event-sounds", "true" if on else "false")


def write_loud_sound_theme(data_folder, name):
    """A sound theme whose bell is a tone at 0.8 of full scale, twice as loud as the default theme's bell."""
    folder = os.path.join(data_folder, "sounds", name)
    os.makedirs(os.path.join(folder, "stereo"))
    with open(os.path.join(folder, "index.theme"), "w", encoding="utf-8") as index:
        index.write(f"[Sound Theme]\nName={name}\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n")
    rate = 44100
    tone = array.array("h", (int(LOUD_THEME_PEAK * 32767 * math.sin(2 * math.pi * 440 * i / rate))
                             for i in range(rate // 4)))
    with wave.open(os.path.join(folder, "stereo", "bell.wav"), "wb") as bell:
        bell.setnchannels(1)
        bell.setsampwidth(2)
        bell.setframerate(rate)
        bell.writeframes(tone.tobytes())


class MissFollowsDesktopSound(unittest.TestCase):
    """Each test opens a desktop session of its own, so each runs in a test process of its own (see CMakeLists)."""

    @contextlib.contextmanager
    def one_miss(self, event_sounds_on, loud_theme=False):
        """A session with a sound server and a recorder, the game in it with its settings in a key file of the
        session's home, problem 1 set up and one miss made by a click on a given tile while a bell watcher
        listens; yields the screen reader, the recording and the watcher once the miss box reads the miss."""
        with DesktopSession() as session:
            session.start_accessibility_bus()
            recording = session.record_sound(session.start_sound_server())
            os.environ["GSETTINGS_BACKEND"] = "keyfile"  # for gsettings here and for the game
            set_event_sounds(event_sounds_on)
            if loud_theme:
                write_loud_sound_theme(os.environ["XDG_DATA_HOME"], "selvarin-test-loud")
                set_sound_setting("theme-name", "selvarin-test-loud")
            game = session.start_game(SELVARIN)
            session.wait_for_x_window(game)
            reader = ScreenReader(session.accessible_application(game)[0])
            click(reader.point_on_screen(reader.named(SET_UP)))
            given = given_cell(reader)
            with BellWatcher(session.display) as bell:
                bell.ring_own_bell()
                miss(reader, given)
                yield reader, given, recording, bell

    def test_a_miss_is_heard_through_the_sound_server_and_rings_no_bell(self):
        with self.one_miss(event_sounds_on=True) as (_, _, recording, bell):
            wait_for(lambda: recording.peak() > AUDIBLE, "the miss to be heard", SOUND_TIMEOUT_SECONDS)
            print(f"peak amplitude of the first miss: {recording.peak():.3f}")
            self.assertEqual(bell.count(), 0, "the X bell rang as well as the theme's sound")

    def test_a_miss_is_played_from_the_desktop_sound_theme(self):
        with self.one_miss(event_sounds_on=True, loud_theme=True) as (_, _, recording, _):
            wait_for(lambda: recording.peak() > AUDIBLE, "the miss to be heard", SOUND_TIMEOUT_SECONDS)
            # The whole tone, not only its first samples.
            wait_for(lambda: recording.peak() > LOUD_THEME_PEAK - 0.1, "the loud theme's bell", 2)
            print(f"peak amplitude of the miss from the loud theme: {recording.peak():.3f}")

    def test_with_event_sounds_off_a_miss_is_silent_and_rings_no_bell(self):
        with self.one_miss(event_sounds_on=False) as (reader, given, recording, bell):
            time.sleep(SILENCE_SECONDS)
            print(f"peak amplitude of the miss with event sounds off: {recording.peak():.3f}")
            self.assertLessEqual(recording.peak(), AUDIBLE)
            self.assertEqual(bell.count(), 0)
            # The game follows the desktop once its event sounds are back on. The setting reaches it a little
            # later, so a few misses, each seen in the miss box and listened to for a while; the game ends at ten.
            set_event_sounds(True)

            def heard_after_a_miss():
                miss(reader, given)
                with contextlib.suppress(TimeoutError):
                    return wait_for(lambda: recording.peak() > AUDIBLE, "the miss's sound", 2)
                return False
            retry(heard_after_a_miss, "a miss heard with event sounds back on", MISSES_WITH_SOUNDS_BACK_ON)

    def test_without_a_session_bus_the_game_leaves_no_process_behind(self):
        with DesktopSession() as session:
            # Where to click is learnt from the game with the accessibility bus, then clicked on the one without.
            session.start_accessibility_bus()
            guide = session.start_game(SELVARIN)
            session.wait_for_x_window(guide)
            reader = ScreenReader(session.accessible_application(guide)[0])
            reader.press(reader.named(SET_UP))
            set_up, given = (reader.point_in_window(element) for element in (reader.named(SET_UP), given_cell(reader)))
            session.end_process(guide)
            left_before = session.strays()

            runtime = os.path.join(session.folder, "runtime-without-bus")
            os.mkdir(runtime, 0o700)
            game = session.start_game(SELVARIN, {"DBUS_SESSION_BUS_ADDRESS": None, "XDG_RUNTIME_DIR": runtime})
            window = session.wait_for_x_window(game)
            with BellWatcher(session.display) as bell:
                click(set_up, window=window)
                click(given, window=window)
                # No sound server here: the toolkit's bell is the miss's sound, and the sign that it was made.
                wait_for(lambda: bell.count() > 0, "the miss's bell")
            session.end_process(game)
            strays = [pid for pid in session.strays() if pid not in left_before]
            names = [open(f"/proc/{pid}/comm", encoding="utf-8").read().strip() for pid in strays]
            print(f"processes left behind by the game: {names}")
            self.assertEqual(strays, [])


def given_cell(reader):
    """The first board cell that holds a given tile, once problem 1 is set up: a click on it is a miss."""
    return wait_for(lambda: next((cell for cell in reader.cells() if kanji_of(cell.name) != EMPTY), None),
                    "problem 1's given tiles")


def miss(reader, given, timeout=START_TIMEOUT_SECONDS):
    """Clicks the given tile's cell, a miss, and waits at most `timeout` seconds for the miss box to count it."""
    miss_box = reader.named(MISS_BOX)
    before = int(reader.text_of(miss_box))
    click(reader.point_on_screen(given))
    wait_for(lambda: int(reader.text_of(miss_box)) == before + 1, f"the miss box to read {before + 1}", timeout)


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    unittest.main(verbosity=2)
