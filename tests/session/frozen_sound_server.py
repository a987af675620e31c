#!/usr/bin/python3
# The real game with its sound server stopped (SIGSTOP, as a hung server behaves): before the game starts, before the
# game's first beep and mid-game. Every miss still counts at once and rings the X bell once, the clock keeps ticking,
# and once the server runs again nothing of the sounds the bell stood in for is heard, while the next miss is.
import os
import shutil
import signal
import sys
import time
import unittest

from desktop_session import AUDIBLE, SOUND_SERVER_PACKAGE, SOUND_TIMEOUT_SECONDS, SharedSessionTestCase, \
    SoundRecording, run_shared_session_cases, wait_for
from screen_reader import EMPTY, SET_UP, ScreenReader, click, given_cell, kanji_of, miss, ticks
from x_bell import BellWatcher

SELVARIN = None
FROZEN_MISSES = 3
# Far below the sound library's own wait for a server that does not answer (about 30 s, during which the game once
# stood still): a miss box or a clock that waits for the sound cannot keep within it.
AT_ONCE_SECONDS = 5
# How long a call over the accessibility bus may take: the game's window thread answers it, so a window that waits
# for the sound answers late, and the read counts as not yet.
READ_TIMEOUT_MILLISECONDS = 1000
# A recording this quiet has heard nothing: the null sink adds no noise, and the start of a sound that was stopped
# after a few milliseconds already reaches about 0.04.
SILENT = 0.002
# How much of the server's own time is listened to after it runs again, beyond the time it stood: it renders the
# time it stood first, then what came in meanwhile. A sound asked for while it stood starts within milliseconds.
LISTENED_SECONDS = 1.5
# A sound has ended once the recording's last this many seconds are silent: the theme's bell has no pause this long.
ENDED_SECONDS = 0.3


class FrozenSoundServer(SharedSessionTestCase):
    """The cases share one session and its sound server, which each runs again before it ends; each starts a game of
    its own."""

    def play_with_frozen_server(self, frozen_from):
        # Frozen is PulseAudio itself; where PipeWire's servers stand in for it, stopping one of them is another case.
        if shutil.which("pulseaudio") is None:
            raise unittest.SkipTest(f"needs the Debian package {SOUND_SERVER_PACKAGE}, which is not installed")
        session = self.session
        server, recording = self.sound()
        try:
            if frozen_from == "start":
                stopped = stop(server)
            game = self.start_game(SELVARIN)
            session.wait_for_x_window(game)
            reader = ScreenReader(session.accessible_application(game)[0])
            click(reader.point_on_screen(reader.named(SET_UP)))
            given_cell(reader)
            # Each miss on a cell of its own: a second press on the same cell within the double-click time is no
            # click of its own.
            givens = [cell for cell in reader.cells() if kanji_of(cell.name) != EMPTY][:FROZEN_MISSES + 2]
            if frozen_from == "mid-game":
                heard_from = recording.length()
                miss(reader, givens.pop(0))
                wait_for(lambda: recording.peak(heard_from) > AUDIBLE, "the first miss to be heard",
                         SOUND_TIMEOUT_SECONDS)
                # Stopped once its sound has ended, so that what the server renders after it runs again is only
                # what came in while it stood.
                ended = int(ENDED_SECONDS * SoundRecording.RATE)
                wait_for(lambda: recording.peak(recording.length() - ended) <= SILENT,
                         "the first miss's sound to end", SOUND_TIMEOUT_SECONDS)
            from gi.repository import Atspi
            Atspi.set_timeout(READ_TIMEOUT_MILLISECONDS, -1)
            if frozen_from != "start":
                stopped = stop(server)
            with BellWatcher(session.display) as bell:
                bell.ring_own_bell()
                for frozen_miss in range(1, FROZEN_MISSES + 1):
                    started = time.monotonic()
                    miss(reader, givens.pop(0), AT_ONCE_SECONDS)
                    counted = time.monotonic() - started
                    wait_for(lambda: bell.count() >= frozen_miss, f"the bell of frozen miss {frozen_miss}",
                             AT_ONCE_SECONDS)
                    print(f"frozen miss {frozen_miss}: counted after {counted * 1000:.0f} ms, "
                          f"bell after {(time.monotonic() - started) * 1000:.0f} ms")
                # The game's event loop has passed every bound it set for the last miss's sound.
                ticks(reader, 3)
                self.assertEqual(bell.count(), FROZEN_MISSES, "a bell too many")
                thawed_at = recording.length()
                stood = time.monotonic() - stopped
                os.kill(server.process.pid, signal.SIGCONT)
                self.hear_nothing_late_and_the_next_miss(reader, givens.pop(0), recording, bell, thawed_at, stood)
        finally:
            os.kill(server.process.pid, signal.SIGCONT)

    def hear_nothing_late_and_the_next_miss(self, reader, given, recording, bell, thawed_at, stood):
        """With the server running again: its recording of the time it stood and of LISTENED_SECONDS after is
        silent; then a miss is heard through it, and rings no bell."""
        listened = thawed_at + int((stood + LISTENED_SECONDS) * SoundRecording.RATE)
        wait_for(lambda: recording.length() >= listened, "the server to render the time after it ran again",
                 stood + LISTENED_SECONDS + AT_ONCE_SECONDS)
        late = recording.peak(thawed_at)
        print(f"peak amplitude after the server ran again: {late:.4f}")
        self.assertLessEqual(late, SILENT, "a sound that the bell stood in for was heard late")
        heard_from = recording.length()
        miss(reader, given)
        wait_for(lambda: recording.peak(heard_from) > AUDIBLE, "the miss after the thaw to be heard",
                 SOUND_TIMEOUT_SECONDS)
        self.assertEqual(bell.count(), FROZEN_MISSES, "a bell after the server came back")

    def test_a_server_frozen_mid_game(self):
        self.play_with_frozen_server("mid-game")

    def test_a_server_frozen_before_the_first_beep(self):
        self.play_with_frozen_server("first beep")

    def test_a_server_frozen_before_the_start(self):
        self.play_with_frozen_server("start")


def stop(server):
    """Stops the sound server with SIGSTOP; returns when, on this process's clock."""
    os.kill(server.process.pid, signal.SIGSTOP)
    return time.monotonic()


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    run_shared_session_cases()
