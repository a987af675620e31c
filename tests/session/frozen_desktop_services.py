#!/usr/bin/python3
# The real game with one of the desktop's servers stopped (SIGSTOP, as a hung server behaves), before the game starts
# and mid-game: the window shows, the clock ticks, a miss counts and closing the window ends the game. And with the
# accessibility registry answering late, as one started on demand at a loaded login: a screen reader's user waits for
# it and is read the game; where no screen reader is said to run, the window does not wait for it.
import os
import signal
import subprocess
import sys
import threading
import time
import unittest

from desktop_session import ACCESSIBILITY_BUS, ACCESSIBILITY_REGISTRY, SESSION_BUS, DesktopSession, wait_for
from screen_reader import MISS_BOX, SET_UP, TIME_BOX, click, given_cell, start_game_with_screen_reader
from x_window import XWindow

SELVARIN = None
# The game asks the desktop's servers for at most 5 s before it shows its window without screen reader support; the
# rest is for a loaded machine. A game that waits on a frozen server waits 25 s or for ever.
WINDOW_TIMEOUT_SECONDS = 15
# A tick comes within a second and a miss shows within a tenth of one; a window that waits on a frozen server shows
# neither within this.
AT_ONCE_SECONDS = 5
GTK_THEME = {"QT_QPA_PLATFORMTHEME": "gtk3"}
# The late registry answers this long after the game starts: later than the game waits where no screen reader is said
# to run, sooner than the toolkit's own D-Bus timeout, which the game waits for a screen reader's user.
LATE_REGISTRY_SECONDS = 8
# What the game says where a server did not answer at its start, by server: the words that name it.
NAMED_AS = {SESSION_BUS: "the session bus at ", ACCESSIBILITY_BUS: "the accessibility bus at ",
            ACCESSIBILITY_REGISTRY: "the accessibility registry "}


class Places:
    """Where the elements that the test plays with lie in the game's window, learnt over the accessibility bus while
    it still answers: a point to click for the set-up button and for a given tile's cell, and the rectangles of the
    miss box and the time box, whose pictures show what changed; and the miss box's picture right after a set-up."""

    def __init__(self, session, window_id, reader):
        set_up = reader.named(SET_UP)
        self.set_up = reader.point_in_window(set_up)
        self.miss_box = reader.rectangle_in_window(reader.named(MISS_BOX))
        self.time_box = reader.rectangle_in_window(reader.named(TIME_BOX))
        reader.press(set_up)
        self.given = reader.point_in_window(given_cell(reader))
        miss_box = reader.named(MISS_BOX)
        wait_for(lambda: reader.text_of(miss_box) == "0", "the miss box to read 0 after the set-up")
        with XWindow(session.display, window_id) as window:
            self.no_misses = window.picture(self.miss_box)


class FrozenDesktopServices(unittest.TestCase):
    """Each test opens a desktop session of its own, so each runs in a test process of its own (see CMakeLists)."""

    def play_with_frozen(self, service, before_start, environment=None):
        with DesktopSession() as session:
            # The guide is the game itself where the server freezes mid-game; before the start, one that is ended.
            guide, window, reader = start_game_with_screen_reader(session, SELVARIN)
            places = Places(session, window, reader)
            server = session.service_pid(service)
            if not before_start:
                with session.frozen(server):
                    self.play(session, guide, window, places)
                return
            session.end_process(guide)
            errors_path = os.path.join(session.folder, "game-errors.txt")
            with session.frozen(server), open(errors_path, "w", encoding="utf-8") as errors:
                started = time.monotonic()
                game = session.start_game(SELVARIN, environment, stderr=errors)
                window = session.wait_for_x_window(game, WINDOW_TIMEOUT_SECONDS)
                print(f"window shown {time.monotonic() - started:.2f} s after the start")
                self.play(session, game, window, places)
            with open(errors_path, encoding="utf-8") as errors:
                said = [line for line in errors.read().splitlines() if "did not answer" in line]
            print(f"the game said: {said}")
            self.assertEqual(len(said), 1, "one line on what did not answer")
            self.assertIn(NAMED_AS[service], said[0])

    def play_with_late_registry(self, is_screen_reader_running):
        with DesktopSession() as session:
            guide, _, reader = start_game_with_screen_reader(session, SELVARIN)
            registry = session.service_pid(ACCESSIBILITY_REGISTRY)
            session.end_process(guide)
            if is_screen_reader_running:
                # What a screen reader says of itself when it starts (Orca does), and desktops at login where one is on.
                subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                                "string:ScreenReaderEnabled", "variant:boolean:true"],
                               check=True, capture_output=True, timeout=10)
            errors_path = os.path.join(session.folder, "game-errors.txt")
            thaw = threading.Timer(LATE_REGISTRY_SECONDS, os.kill, (registry, signal.SIGCONT))
            with session.frozen(registry), open(errors_path, "w", encoding="utf-8") as errors:
                started = time.monotonic()
                thaw.start()
                try:
                    game = session.start_game(SELVARIN, stderr=errors)
                    session.wait_for_x_window(game, LATE_REGISTRY_SECONDS + WINDOW_TIMEOUT_SECONDS)
                    print(f"window shown {time.monotonic() - started:.2f} s after the start")
                    thaw.join()
                    # Read over the accessibility bus where the game waited for it, as a screen reader reads it.
                    application = session.accessible_application(game) if is_screen_reader_running else None
                finally:
                    thaw.cancel()
            with open(errors_path, encoding="utf-8") as errors:
                said = [line for line in errors.read().splitlines() if "screen reader support" in line]
            print(f"the game said: {said}")
            if is_screen_reader_running:
                self.assertEqual(said, [], "the game waited for the registry")
                self.assertGreater(application.childCount, 0)
            else:
                self.assertEqual(len(said), 1, "one line on what did not answer")
                self.assertIn(NAMED_AS[ACCESSIBILITY_REGISTRY], said[0])
                self.assertIn("did not answer within 5 s", said[0])

    def play(self, session, game, window_id, places):
        """Sets up problem 1, sees a miss counted and the clock tick, and closes the window: each within
        AT_ONCE_SECONDS, read from the window's pixels alone."""
        with XWindow(session.display, window_id) as window:
            click(places.set_up, window=window_id)
            wait_for(lambda: window.picture(places.miss_box) == places.no_misses, "the set-up to show no misses",
                     AT_ONCE_SECONDS)
            click(places.given, window=window_id)
            started = time.monotonic()
            window.wait_for_change(places.miss_box, places.no_misses, "the miss box to count the miss",
                                   AT_ONCE_SECONDS)
            print(f"miss counted {time.monotonic() - started:.2f} s after the click")
            # The set-up's own write of the time box was painted with the miss box's, before the miss: from here on
            # only a tick changes it.
            clock = window.picture(places.time_box)
            started = time.monotonic()
            window.wait_for_change(places.time_box, clock, "the clock to tick", AT_ONCE_SECONDS)
            print(f"clock ticked {time.monotonic() - started:.2f} s after the miss was counted")
            window.close()
            started = time.monotonic()
            status = game.wait(AT_ONCE_SECONDS)
            print(f"game ended {time.monotonic() - started:.2f} s after the window was closed")
            self.assertEqual(status, 0)

    def test_session_bus_frozen_before_the_start(self):
        self.play_with_frozen(SESSION_BUS, before_start=True)

    def test_session_bus_frozen_mid_game(self):
        self.play_with_frozen(SESSION_BUS, before_start=False)

    def test_accessibility_bus_frozen_before_the_start(self):
        self.play_with_frozen(ACCESSIBILITY_BUS, before_start=True)

    def test_accessibility_bus_frozen_mid_game(self):
        self.play_with_frozen(ACCESSIBILITY_BUS, before_start=False)

    def test_accessibility_registry_frozen_before_the_start(self):
        self.play_with_frozen(ACCESSIBILITY_REGISTRY, before_start=True)

    def test_accessibility_registry_frozen_mid_game(self):
        self.play_with_frozen(ACCESSIBILITY_REGISTRY, before_start=False)

    def test_late_registry_with_a_screen_reader(self):
        self.play_with_late_registry(is_screen_reader_running=True)

    def test_late_registry_without_a_screen_reader(self):
        self.play_with_late_registry(is_screen_reader_running=False)

    # Under GTK's platform theme, as GNOME and Xfce start the game: the toolkit's start starts GTK too.
    def test_session_bus_frozen_before_the_start_under_gtk(self):
        self.play_with_frozen(SESSION_BUS, before_start=True, environment=GTK_THEME)

    def test_accessibility_bus_frozen_before_the_start_under_gtk(self):
        self.play_with_frozen(ACCESSIBILITY_BUS, before_start=True, environment=GTK_THEME)

    def test_accessibility_registry_frozen_before_the_start_under_gtk(self):
        self.play_with_frozen(ACCESSIBILITY_REGISTRY, before_start=True, environment=GTK_THEME)


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    unittest.main(verbosity=2)
