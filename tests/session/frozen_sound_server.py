#!/usr/bin/python3
# The real game with its sound server stopped (SIGSTOP, as a hung server behaves), once mid-game and once before the
# game's first beep: every miss still counts at once and rings the X bell once, and the clock keeps ticking.
import os
import shutil
import signal
import sys
import time
import unittest

from desktop_session import AUDIBLE, SOUND_SERVER_PACKAGE, SOUND_TIMEOUT_SECONDS, DesktopSession, wait_for
from screen_reader import EMPTY, SET_UP, TIME_BOX, ScreenReader, click, given_cell, kanji_of, miss
from x_bell import BellWatcher

SELVARIN = None
FROZEN_MISSES = 3
# Far below the sound library's own wait for a server that does not answer (about 30 s, during which the game once
# stood still): a miss box or a clock that waits for the sound cannot keep within it.
AT_ONCE_SECONDS = 5
# How long a call over the accessibility bus may take: the game's window thread answers it, so a window that waits
# for the sound answers late, and the read counts as not yet.
READ_TIMEOUT_MILLISECONDS = 1000
# How long the bells are listened to after the last miss, for a bell too many.
AFTER_SECONDS = 1


class FrozenSoundServer(unittest.TestCase):
    """Each test opens a desktop session of its own, so each runs in a test process of its own (see CMakeLists)."""

    def play_with_frozen_server(self, freeze_after_first_miss):
        # Frozen is PulseAudio itself; where PipeWire's servers stand in for it, stopping one of them is another case.
        if shutil.which("pulseaudio") is None:
            raise unittest.SkipTest(f"needs the Debian package {SOUND_SERVER_PACKAGE}, which is not installed")
        with DesktopSession() as session:
            session.start_accessibility_bus()
            server = session.start_sound_server()
            recording = session.record_sound(server)
            os.environ["GSETTINGS_BACKEND"] = "keyfile"  # the defaults: event sounds on
            game = session.start_game(SELVARIN)
            session.wait_for_x_window(game)
            reader = ScreenReader(session.accessible_application(game)[0])
            click(reader.point_on_screen(reader.named(SET_UP)))
            given_cell(reader)
            # Each miss on a cell of its own: a second press on the same cell within the double-click time is no
            # click of its own.
            givens = [cell for cell in reader.cells() if kanji_of(cell.name) != EMPTY][:FROZEN_MISSES + 1]
            clock = reader.named(TIME_BOX)
            if freeze_after_first_miss:
                miss(reader, givens[0])
                wait_for(lambda: recording.peak() > AUDIBLE, "the first miss to be heard", SOUND_TIMEOUT_SECONDS)
            from gi.repository import Atspi
            Atspi.set_timeout(READ_TIMEOUT_MILLISECONDS, -1)
            os.kill(server.process.pid, signal.SIGSTOP)
            try:
                with BellWatcher(session.display) as bell:
                    bell.ring_own_bell()
                    for frozen_miss in range(1, FROZEN_MISSES + 1):
                        started = time.monotonic()
                        miss(reader, givens[frozen_miss], AT_ONCE_SECONDS)
                        counted = time.monotonic() - started
                        wait_for(lambda: bell.count() >= frozen_miss, f"the bell of frozen miss {frozen_miss}",
                                 AT_ONCE_SECONDS)
                        print(f"frozen miss {frozen_miss}: counted after {counted * 1000:.0f} ms, "
                              f"bell after {(time.monotonic() - started) * 1000:.0f} ms")
                    shown = reader.text_of(clock)
                    wait_for(lambda: reader.text_of(clock) != shown, "the clock to tick on", AT_ONCE_SECONDS)
                    time.sleep(AFTER_SECONDS)
                    self.assertEqual(bell.count(), FROZEN_MISSES, "a bell too many")
                    # Thawed, the sound that waited may start late; it is stopped, and rings no second bell.
                    os.kill(server.process.pid, signal.SIGCONT)
                    time.sleep(AFTER_SECONDS)
                    self.assertEqual(bell.count(), FROZEN_MISSES, "a bell after the server came back")
            finally:
                os.kill(server.process.pid, signal.SIGCONT)

    def test_a_server_frozen_mid_game(self):
        self.play_with_frozen_server(freeze_after_first_miss=True)

    def test_a_server_frozen_before_the_first_beep(self):
        self.play_with_frozen_server(freeze_after_first_miss=False)


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    unittest.main(verbosity=2)
