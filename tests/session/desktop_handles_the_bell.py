#!/usr/bin/python3
# The real game under the real window manager of GNOME, mutter, with Visual Alerts on: a miss rings the X bell for the
# game's window, mutter flashes the window or the whole screen and plays the desktop's bell sound, and the game plays
# no sound of its own beside it.
import os
import shutil
import subprocess
import sys
import unittest

from desktop_session import AUDIBLE, SOUND_TIMEOUT_SECONDS, SharedSessionTestCase, run_shared_session_cases, \
    wait_for
from screen_reader import SET_UP, ScreenReader, click, given_cell, miss, ticks
from x_bell import BellWatcher
from x_window import XWindow

SELVARIN = None
WINDOW_MANAGER_PACKAGE = "mutter"
# Clock ticks after a miss by which any sound of the game's would have come: it gives a sound at most one second.
TICKS_AFTER_A_MISS = 3
# mutter's flash lasts about a tenth of a second; the pixels are read far more often than that.
FLASH_POLL_SECONDS = 0.005
FLASH_TIMEOUT_SECONDS = 5
# A square of the palette, which a miss does not redraw: only the flash changes it.
SAMPLE_SIZE = 8
# The sound libraries, which the game maps only when it plays a sound itself.
SOUND_LIBRARIES = ("libselvarin-sound", "libcanberra")


def write_visual_alerts(config_home, bell_type):
    """Turns Visual Alerts on as GNOME's Settings does (Accessibility, Hearing), in the key file that GSettings' key
    file backend reads: a private one, so that nothing of the machine's own settings or dconf is touched."""
    folder = os.path.join(config_home, "glib-2.0", "settings")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "keyfile"), "w", encoding="utf-8") as keyfile:
        keyfile.write(f"[org/gnome/desktop/wm/preferences]\nvisual-bell=true\nvisual-bell-type='{bell_type}'\n")


def square_around(point):
    x, y = point
    return (x - SAMPLE_SIZE // 2, y - SAMPLE_SIZE // 2, SAMPLE_SIZE, SAMPLE_SIZE)


def mapped_sound_libraries(process):
    with open(f"/proc/{process.pid}/maps", encoding="utf-8") as maps:
        return sorted({line.split("/")[-1].strip() for line in maps
                       if any(name in line for name in SOUND_LIBRARIES)})


class DesktopHandlesTheBell(SharedSessionTestCase):
    """The cases share one session and its sound server; each starts mutter and the game of its own."""

    def miss_flashes(self, bell_type):
        if shutil.which("mutter") is None:
            raise unittest.SkipTest(f"needs the Debian package {WINDOW_MANAGER_PACKAGE}, which is not installed")
        session = self.session
        _, recording = self.sound()
        write_visual_alerts(os.environ["XDG_CONFIG_HOME"], bell_type)
        with BellWatcher(session.display) as bell:
            self.assertTrue(bell.is_audible(), "the bare X server beeps itself")
            # Once this case's mutter has ended, as the next case's bare X server needs it.
            self.addCleanup(self.give_the_server_its_beep_back)
            self.start_process("mutter", ["mutter", "--x11", "--replace", "--sm-disable"],
                               {"GSETTINGS_BACKEND": "keyfile"}, stdout=subprocess.DEVNULL)
            # mutter handles every bell from its start on, and switches the server's own beep off for it.
            wait_for(lambda: not bell.is_audible(), "mutter to take the bell over")
            game = self.start_game(SELVARIN)
            window = session.wait_for_x_window(game)
            reader = ScreenReader(session.accessible_application(game)[0])
            click(reader.point_on_screen(reader.named(SET_UP)))
            given = given_cell(reader)
            slot = reader.palette_slot(0)
            in_window, on_screen = (square_around(point) for point in
                                    (reader.point_in_window(slot), reader.point_on_screen(slot)))
            with XWindow(session.display, window) as drawn, XWindow(session.display) as screen:
                # A flash is the screen, as mutter composites it, showing other than what the game drew there.
                def flashed():
                    return screen.picture(on_screen) != drawn.picture(in_window)
                wait_for(lambda: not flashed(), "the screen to show the game's window as drawn")
                rung_before = bell.count()
                heard_from = recording.length()
                miss(reader, given)
                wait_for(flashed, f"mutter's {bell_type}", FLASH_TIMEOUT_SECONDS, FLASH_POLL_SECONDS)
                wait_for(lambda: not flashed(), "the flash to end", FLASH_TIMEOUT_SECONDS, FLASH_POLL_SECONDS)
            # The desktop's bell sound, played by mutter.
            wait_for(lambda: recording.peak(heard_from) > AUDIBLE, "mutter's bell sound", SOUND_TIMEOUT_SECONDS)
            ticks(reader, TICKS_AFTER_A_MISS)
            self.assertEqual(bell.windows()[rung_before:], [window], "one bell for the game's window")
            self.assertEqual(mapped_sound_libraries(game), [], "the game played a sound of its own")
            print(f"{bell_type}: one bell for window {window:#x}, mutter's sound peaked at "
                  f"{recording.peak(heard_from):.3f}, no sound library in the game")

    def give_the_server_its_beep_back(self):
        with BellWatcher(self.session.display) as bell:
            bell.make_audible()

    def test_a_miss_flashes_the_screen(self):
        self.miss_flashes("fullscreen-flash")

    def test_a_miss_flashes_the_window(self):
        self.miss_flashes("frame-flash")


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    run_shared_session_cases()
