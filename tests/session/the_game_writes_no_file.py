#!/usr/bin/python3
# The real game, traced by strace from its start to its close through a whole game with a miss and the completion, with
# its sound played through a sound server: it creates and writes no file outside the folder where desktop libraries
# keep their caches (XDG_CACHE_HOME), and its sound module and libcanberra are opened by a thread other than the
# window's.
import contextlib
import os
import re
import shutil
import subprocess
import sys
import types
import unittest

from desktop_session import AUDIBLE, QT_IN_SESSION, SOUND_TIMEOUT_SECONDS, DesktopSession, wait_for
from screen_reader import EMPTY, SET_UP, ScreenReader, kanji_of
from x_window import XWindow

SELVARIN = None
TRACE_PACKAGE = "strace"
# What can make or change a file: opens and the folder calls beside them.
TRACED_CALLS = ("open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,"
                "truncate")
# "PID call(arguments) = result": the first quoted argument is the path.
CALL = re.compile(r'^(\d+) +(\w+)\((?:AT_FDCWD, |\d+<[^>]*>, |\d+, )?"([^"]*)"(.*)\) += (-?\d+)')
WRITING_FLAGS = ("O_CREAT", "O_WRONLY", "O_RDWR", "O_TRUNC")
# Opened to be read from and written to, but no files: devices, and the kernel's views of the process.
NOT_FILES = ("/dev/", "/proc/", "/sys/")
SOUND_FILES = ("libselvarin-sound.so", "libcanberra.so")
# The 57 placements of a whole game, pressed one after the other, are all drawn by then on a loaded machine.
COMPLETION_TIMEOUT_SECONDS = 60


def writes(trace, allowed):
    """The calls in `trace` (strace's lines) that made or changed a file outside the folder `allowed`."""
    found = []
    for line in trace:
        match = CALL.match(line)
        if not match or int(match[5]) < 0:
            continue
        call, path, rest = match[2], match[3], match[4]
        real = os.path.realpath(path)
        if path.startswith(NOT_FILES) or real == allowed or real.startswith(allowed + os.sep):
            continue
        if call.startswith("open") and not any(flag in rest for flag in WRITING_FLAGS):
            continue
        found.append(line.strip())
    return found


def openers(trace, name):
    """The threads (their ids) that opened a file whose name holds `name`."""
    return {int(match[1]) for match in map(CALL.match, trace)
            if match and match[2].startswith("open") and name in match[3] and int(match[5]) >= 0}


class TheGameWritesNoFile(unittest.TestCase):
    def test_a_whole_game_writes_no_file(self):
        if shutil.which("strace") is None:
            raise unittest.SkipTest(f"needs the Debian package {TRACE_PACKAGE}, which is not installed")
        with DesktopSession() as session:
            session.start_accessibility_bus()
            recording = session.record_sound(session.start_sound_server())
            trace_path = os.path.join(session.folder, "trace")
            # Stopped by the kernel's filter at the traced calls alone, the game runs near its own speed.
            tracer = session.start_process("strace", ["strace", "-f", "-qq", "--seccomp-bpf",
                                                      "-e", f"trace={TRACED_CALLS}", "-o", trace_path, "--", SELVARIN],
                                           QT_IN_SESSION)
            game = types.SimpleNamespace(pid=wait_for(lambda: game_under(tracer), "the game to start under strace"))
            window = session.wait_for_x_window(game)
            reader = ScreenReader(session.accessible_application(game)[0])
            play_a_whole_game_with_a_miss(reader)
            wait_for(lambda: recording.peak() > AUDIBLE, "the miss's sound", SOUND_TIMEOUT_SECONDS)
            with XWindow(session.display, window) as game_window:
                game_window.close()
            wait_for(lambda: tracer.poll() is not None, "the game to end when its window is closed")
            with open(trace_path, encoding="utf-8", errors="replace") as trace_file:
                trace = trace_file.readlines()
            cache = os.path.realpath(os.environ["XDG_CACHE_HOME"])

        found = writes(trace, cache)
        cached = sorted({os.path.relpath(line.split('"')[1], cache) for line in trace
                         if cache + os.sep in line and any(flag in line for flag in WRITING_FLAGS)})
        print(f"{len(trace)} calls traced; files made or changed in the cache folder: {cached}; elsewhere: {found}")
        self.assertEqual(found, [])
        for name in SOUND_FILES:
            threads = openers(trace, name)
            print(f"{name} opened by threads {sorted(threads)}; the window's thread is {game.pid}")
            self.assertTrue(threads, f"{name} was not opened: the game played no sound of its own")
            self.assertNotIn(game.pid, threads, f"{name} was opened on the window's thread")


def game_under(tracer):
    """The PID of the game that `tracer` runs, once it runs the game's program: strace starts other children of its
    own first, to try the kernel's filter."""
    with open(f"/proc/{tracer.pid}/task/{tracer.pid}/children", encoding="utf-8") as children:
        for child in map(int, children.read().split()):
            with contextlib.suppress(OSError):
                if os.path.samefile(f"/proc/{child}/exe", SELVARIN):
                    return child
    return None


def play_a_whole_game_with_a_miss(reader):
    """Sets problem 1 up, misses once on a given tile, and fills every empty cell from the solution: the game's two
    beeps, a miss's and the completion's."""
    reader.press(reader.named(SET_UP))
    reader.hear_until(lambda events: sum(kanji_of(cell.name) == EMPTY for cell in reader.cells()) == 57,
                      "problem 1 to be set up")
    solution = reader.read_solution()
    kanji = [kanji_of(reader.palette_slot(slot).name) for slot in range(9)]
    cells = reader.cells()
    empty = [index for index, cell in enumerate(cells) if kanji_of(cell.name) == EMPTY]
    given = next(index for index, cell in enumerate(cells) if index not in empty)
    miss_box = reader.named(reader.names.miss_box)
    reader.press(cells[given])
    reader.hear_until(lambda events: reader.text_of(miss_box) == "1", "the miss to be counted")
    for index in empty:
        reader.press(reader.palette_slot(kanji.index(solution[index])))
        reader.press(cells[index])
    message = reader.named("メッセージ.*")
    reader.hear_until(lambda events: "せいかいです" in message.name, "the completion message", COMPLETION_TIMEOUT_SECONDS)


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    unittest.main(verbosity=2)
