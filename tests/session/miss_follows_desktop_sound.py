#!/usr/bin/python3
# The real game's miss in a desktop session with a sound server and no window manager, where nothing handles the X
# bell: heard once through the server, from the sound theme the desktop's settings manager names, silent and without
# an X bell while its event sounds are off, and no daemon left behind where the session has no bus.
import array
import contextlib
import math
import os
import subprocess
import sys
import unittest
import wave

from desktop_session import AUDIBLE, SOUND_TIMEOUT_SECONDS, DesktopSession, SoundRecording, wait_for
from screen_reader import SET_UP, ScreenReader, click, given_cell, miss, ticks
from x_bell import BellWatcher
from x_settings import SettingsManager

SELVARIN = None
# Clock ticks after a miss by which any sound or bell of it has come: the game gives a sound at most one second.
TICKS_AFTER_A_MISS = 3
LOUD_THEME_PEAK = 0.8  # the default theme's bell peaks near 0.3
# A sound has ended once the recording's last this many seconds are quiet: the theme's bell has no pause this long.
ENDED_SECONDS = 0.3

LOUD_THEME = "selvarin-test-loud"
# libcanberra, which the game's sound module needs, libpulse, which libcanberra's driver needs, and how much of each a
# damaged copy keeps: its headers and less than its code.
DAMAGED_LIBRARIES = ("libcanberra.so.0", "libpulse.so.0")
CUT_LIBRARY_BYTES = 4096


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


def library_path(library):
    """Where the dynamic loader finds `library` on this machine."""
    listed = subprocess.run(["/sbin/ldconfig", "-p"], capture_output=True, text=True, check=True, timeout=10).stdout
    return next(line.split(" => ")[1].strip() for line in listed.splitlines()
                if line.strip().startswith(library + " "))


class MissFollowsDesktopSound(unittest.TestCase):
    """Each test opens a desktop session of its own, so each runs in a test process of its own (see CMakeLists)."""

    @contextlib.contextmanager
    def one_miss(self, settings=None, loud_theme=False):
        """A session with a sound server and a recorder, and the game in it: with a settings manager publishing
        `settings` where given (none runs otherwise), problem 1 set up and one miss made by a click on a given tile
        while a bell watcher listens; yields the screen reader, the given cell, the recording, the watcher and the
        manager once the miss box reads the miss. With `loud_theme`, the session's data folder holds LOUD_THEME."""
        with DesktopSession() as session, contextlib.ExitStack() as stack:
            session.start_accessibility_bus()
            recording = session.record_sound(session.start_sound_server())
            if loud_theme:
                write_loud_sound_theme(os.environ["XDG_DATA_HOME"], LOUD_THEME)
            manager = stack.enter_context(SettingsManager(session, settings)) if settings is not None else None
            game = session.start_game(SELVARIN)
            session.wait_for_x_window(game)
            reader = ScreenReader(session.accessible_application(game)[0])
            click(reader.point_on_screen(reader.named(SET_UP)))
            given = given_cell(reader)
            bell = stack.enter_context(BellWatcher(session.display))
            bell.ring_own_bell()
            miss(reader, given)
            yield reader, given, recording, bell, manager

    def test_a_miss_is_heard_through_the_sound_server_and_rings_no_bell(self):
        with self.one_miss() as (reader, _, recording, bell, _):
            wait_for(lambda: recording.peak() > AUDIBLE, "the miss to be heard", SOUND_TIMEOUT_SECONDS)
            print(f"peak amplitude of the first miss: {recording.peak():.3f}")
            # Also not once the bound given to the sound has passed.
            ticks(reader, TICKS_AFTER_A_MISS)
            self.assertEqual(bell.count(), 0, "the X bell rang as well as the theme's sound")

    def test_a_miss_is_played_from_the_desktop_sound_theme(self):
        with self.one_miss({"Net/SoundThemeName": LOUD_THEME}, loud_theme=True) as (_, _, recording, _, _):
            wait_for(lambda: recording.peak() > AUDIBLE, "the miss to be heard", SOUND_TIMEOUT_SECONDS)
            # The whole tone, not only its first samples.
            wait_for(lambda: recording.peak() > LOUD_THEME_PEAK - 0.1, "the loud theme's bell", 2)
            print(f"peak amplitude of the miss from the loud theme: {recording.peak():.3f}")

    def test_event_sounds_switched_off_and_on_while_the_game_runs(self):
        with self.one_miss({"Net/EnableEventSounds": 0}) as (reader, given, recording, bell, manager):
            ticks(reader, TICKS_AFTER_A_MISS)
            print(f"peak amplitude of the miss with event sounds off: {recording.peak():.3f}")
            self.assertLessEqual(recording.peak(), AUDIBLE)
            self.assertEqual(bell.count(), 0)
            # Each change reaches the game as an X event before the click that follows it.
            manager.publish({"Net/EnableEventSounds": 1})
            miss(reader, given)
            wait_for(lambda: recording.peak() > AUDIBLE, "the miss with event sounds back on", SOUND_TIMEOUT_SECONDS)
            # Once that sound has ended, silence again.
            ended = int(ENDED_SECONDS * SoundRecording.RATE)
            wait_for(lambda: recording.peak(recording.length() - ended) <= AUDIBLE, "the miss's sound to end",
                     SOUND_TIMEOUT_SECONDS)
            manager.publish({"Net/EnableEventSounds": 0})
            quiet_from = recording.length()
            miss(reader, given)
            ticks(reader, TICKS_AFTER_A_MISS)
            print(f"peak amplitude of the miss with event sounds off again: {recording.peak(quiet_from):.3f}")
            self.assertLessEqual(recording.peak(quiet_from), AUDIBLE)
            self.assertEqual(bell.count(), 0)

    def test_a_sound_library_cut_short_rings_the_bell_with_one_line(self):
        """libcanberra, or libpulse that libcanberra's driver loads, cut short (a full disk, an interrupted upgrade) and
        found first through LD_LIBRARY_PATH: loading it would end the game with SIGBUS; the miss rings the X bell
        instead, and one line on stderr names the file."""
        with DesktopSession() as session:
            session.start_accessibility_bus()
            session.start_sound_server()
            for library in DAMAGED_LIBRARIES:
                with self.subTest(library=library):
                    self.check_cut_short(session, library)

    def check_cut_short(self, session, library):
        damaged = os.path.join(session.folder, "damaged-" + library)
        os.mkdir(damaged)
        with open(library_path(library), "rb") as whole, open(os.path.join(damaged, library), "wb") as cut:
            cut.write(whole.read(CUT_LIBRARY_BYTES))
        with open(os.path.join(session.folder, "stderr-" + library), "w+", encoding="utf-8") as errors:
            game = session.start_game(SELVARIN, {"LD_LIBRARY_PATH": damaged}, stderr=errors)
            session.wait_for_x_window(game)
            reader = ScreenReader(session.accessible_application(game)[0])
            click(reader.point_on_screen(reader.named(SET_UP)))
            given = given_cell(reader)
            with BellWatcher(session.display) as bell:
                miss(reader, given)
                wait_for(lambda: bell.count() > 0, "the miss's bell")
                ticks(reader, TICKS_AFTER_A_MISS)
                self.assertEqual(bell.count(), 1)
            self.assertIsNone(game.poll(), "the game ended")
            session.end_process(game)
            errors.seek(0)
            said = [line.strip() for line in errors if line.startswith("selvarin:")]
        print(f"the game said: {said}")
        self.assertEqual(len(said), 1, said)
        self.assertIn(os.path.join(damaged, library) + " is cut short", said[0])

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


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    unittest.main(verbosity=2)
