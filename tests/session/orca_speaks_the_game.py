#!/usr/bin/python3
# The real game with the real screen reader: Orca speaks every event of a game without the player moving, keeps
# quiet while the clock ticks under the keyboard focus, and reads a board row in flat review.
"""What Orca speaks is read from its debug file, its "SPEECH OUTPUT:" lines; it speaks through speech-dispatcher's
dummy module and libao's null driver, so nothing is heard and nothing waits for a sound card.

Orca writes its debug file through a block-buffered Python file, so a reader would see speech seconds late and in
chunks, matched to the wrong key. Orca runs the user's orca-customizations.py at start, after it has opened the
file: the one in the session's home switches the file to line buffering, so each line is there as soon as it is
written. Lines are taken whole (up to their newline) and only once.
"""
import os
import re
import subprocess
import sys
import time
import unittest
import warnings

from desktop_session import DesktopSession, ProcessEnded, wait_for
from screen_reader import EMPTY, MISS_BOX, SET_UP, SHOW_ANSWER, TIME_BOX, kanji_of, start_game_with_screen_reader

SELVARIN = None

SPEECHD_CONF = 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
LIBAO_CONF = "default_driver=null\n"
LINE_BUFFERED_DEBUG_FILE = """# Written by the game's session test: the debug file is read while Orca runs.
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""
SPEECH_LINE = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*\[?\{[^']*'established'")
# Orca's flat review reads a board row as the names of its nine cells.
BOARD_ROW = re.compile("([1-9])行1列\u3000\\S+( \\1行[2-9]列\u3000\\S+){8}")
QUIET_SECONDS = 5
ANSWER_SET_UP_PLACEMENTS = 20
SPEECH_TIMEOUT = 30


def say(line):
    print(f"Orca: {line}")


class Orca:
    """Orca running in the session, and what it has spoken so far."""

    def __init__(self, session):
        home = os.environ["HOME"]
        for folder, name, text in ((".config/speech-dispatcher", "speechd.conf", SPEECHD_CONF),
                                   ("", ".libao", LIBAO_CONF),
                                   (".local/share/orca", "orca-customizations.py", LINE_BUFFERED_DEBUG_FILE)):
            os.makedirs(os.path.join(home, folder), exist_ok=True)
            with open(os.path.join(home, folder, name), "w", encoding="utf-8") as file:
                file.write(text)
        # Orca refuses to start while another Orca of the same user runs, which it looks for with pgrep: the
        # contributor's own screen reader, or the Orca of a test run beside this one. This Orca has buses of its
        # own and meets neither, so its pgrep finds no other.
        tools = os.path.join(session.folder, "orca-tools")
        os.makedirs(tools, exist_ok=True)
        with open(os.path.join(tools, "pgrep"), "w", encoding="utf-8") as pgrep:
            pgrep.write("#!/bin/sh\n# No other Orca in this session.\nexit 1\n")
        os.chmod(os.path.join(tools, "pgrep"), 0o755)
        self.debug_file = os.path.join(session.folder, "orca-debug.txt")
        self.output = open(os.path.join(session.folder, "orca-output.txt"), "w+", encoding="utf-8")
        self.process = session.start_process("orca", ["orca", f"--debug-file={self.debug_file}"],
                                             {"PATH": f"{tools}:{os.environ['PATH']}"},
                                             stdout=self.output, stderr=subprocess.STDOUT)
        self.read_bytes = 0
        self.spoken = []

    def _take_new_speech(self):
        if self.process.poll() is not None:
            self.output.seek(0)
            raise ProcessEnded(f"Orca ended with status {self.process.returncode}: {self.output.read().strip()!r}")
        try:
            with open(self.debug_file, "rb") as debug:
                debug.seek(self.read_bytes)
                data = debug.read()
        except FileNotFoundError:
            return
        whole = data[:data.rfind(b"\n") + 1]
        self.read_bytes += len(whole)
        for line in whole.decode("utf-8", errors="replace").splitlines():
            match = SPEECH_LINE.search(line)
            if match:
                self.spoken.append(match[1])

    def hear_until(self, predicate, what, timeout=SPEECH_TIMEOUT):
        """Takes what Orca speaks until `predicate(utterances)` holds; returns the utterances, which are then
        forgotten."""
        def heard():
            self._take_new_speech()
            return predicate(self.spoken)
        try:
            wait_for(heard, what, timeout)
        except TimeoutError:
            print(f"Orca spoke {self.spoken} while the test waited for {what}")
            raise
        spoken, self.spoken = self.spoken, []
        return spoken

    def hear_for(self, seconds):
        """What Orca speaks in the next `seconds`."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            time.sleep(0.1)
            self._take_new_speech()
        spoken, self.spoken = self.spoken, []
        return spoken

    def settle(self, seconds=1.5, attempts=10):
        """Waits until Orca has said nothing for `seconds`; returns what it said until then."""
        spoken = []
        for _ in range(attempts):
            more = self.hear_for(seconds)
            if not more:
                return spoken
            spoken += more
        raise AssertionError(f"Orca never fell silent: {spoken}")


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def news(text):
    """What Orca speaks for the game's announcer when it tells `text`: a full stop is added unless there is one."""
    return f"notification {text}" + ("" if text.endswith("。") else ".")


class OrcaSpeaksTheGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.started = time.monotonic()
        cls.session = cls.enterClassContext(DesktopSession())
        cls.game, window, cls.reader = start_game_with_screen_reader(cls.session, SELVARIN)
        # No window manager: the keyboard goes to the window that the X server gives the focus to.
        subprocess.run(["xdotool", "windowfocus", str(window)], check=True, timeout=10)
        cls.orca = Orca(cls.session)
        spoken = cls.orca.hear_until(lambda spoken: any("image" in line for line in spoken),
                                     "Orca to start and read the focused board cell", 60)
        say(" / ".join(spoken))
        print(f"session and Orca ready after {time.monotonic() - cls.started:.1f} s")

    @classmethod
    def tearDownClass(cls):
        print(f"Orca's test took {time.monotonic() - cls.started:.1f} s")

    def is_focused(self, element):
        return element.getState().contains(self.reader.pyatspi.STATE_FOCUSED)

    def tab_to(self, element):
        """Presses Tab until `element` has the keyboard focus and Orca has said its name."""
        for _ in range(30):
            key("Tab")
            spoken = self.orca.hear_until(lambda spoken: any(line.startswith("tab") for line in spoken)
                                          and len(spoken) > 1, "Orca to read where Tab went")
            if self.is_focused(element):
                if not any(line.startswith(element.name) for line in spoken):
                    spoken += self.orca.hear_until(lambda spoken: any(line.startswith(element.name)
                                                                      for line in spoken), f"Orca to read {element.name}")
                say(f"Tab to {element.name}: {spoken}")
                return
        self.fail(f"Tab never reached {element.name}")

    def test_game_events_are_spoken_and_the_clock_is_not(self):
        reader, orca = self.reader, self.orca
        set_up = reader.named(SET_UP)
        time_box = reader.named(TIME_BOX)
        miss_box = reader.named(MISS_BOX)

        # A set-up from the keyboard.
        self.tab_to(set_up)
        key("space")
        limit = news("お手つきは１０回までです。")
        spoken = orca.hear_until(lambda spoken: limit in spoken, "the news of the set-up")
        say(f"after space on {set_up.name}: {spoken}")
        self.assertEqual([line for line in spoken if line.strip() != "space"], [limit])

        # The clock runs while the time box has the keyboard focus: Orca says nothing.
        self.tab_to(time_box)
        say(f"on the time box: {orca.settle()}")
        before = reader.text_of(time_box)
        spoken = orca.hear_for(QUIET_SECONDS)
        after = reader.text_of(time_box)
        say(f"{QUIET_SECONDS} s on the time box, which went from {before!r} to {after!r}: {spoken}")
        self.assertNotEqual(before, after, "the clock did not run")
        self.assertEqual(spoken, [])

        # Where-am-I reads the time on demand, named with its units.
        key("KP_Enter")
        spoken = orca.hear_until(lambda spoken: any(re.fullmatch(" *-?[0-9]+: *[0-9]+: *[0-9]+\\.", line)
                                                    for line in spoken), "where-am-I on the time box")
        say(f"where am I: {spoken}")
        self.assertIn("経過時間（時:分:秒） text.", spoken)

        # Flat review, from the time box up to a board row; a tick later it is still there.
        row = None
        for _ in range(12):
            key("KP_Home")
            spoken = orca.hear_until(lambda spoken: spoken, "flat review to read the previous line")
            row = next((line for line in spoken if BOARD_ROW.fullmatch(line)), None)
            if row:
                break
        self.assertIsNotNone(row, "flat review reached no board row")
        say(f"flat review, previous line: {row}")
        orca.hear_for(2)
        key("KP_Up")
        spoken = orca.hear_until(lambda spoken: spoken, "flat review to read the current line")
        say(f"flat review, current line a tick later: {spoken}")
        self.assertEqual(spoken, [row])

        # A miss, made with press actions as a screen reader's user makes it: the news with the new count.
        solution = reader.read_solution()
        kanji = [kanji_of(reader.palette_slot(slot).name) for slot in range(9)]
        cells = reader.cells()
        empty = [index for index, cell in enumerate(cells) if kanji_of(cell.name) == EMPTY]
        reader.press(reader.palette_slot((kanji.index(solution[empty[0]]) + 1) % 9))
        reader.press(cells[empty[0]])
        spoken = orca.hear_until(lambda spoken: spoken, "the news of the miss")
        say(f"after a miss: {spoken}")
        self.assertEqual(spoken, [news("お手つき1回")])
        self.assertEqual(reader.text_of(miss_box), "1")

        # A set-up mid-game, with a tile placed and a miss made: the board and the count start again under the
        # same message, which is told again.
        reader.press(reader.palette_slot(kanji.index(solution[empty[0]])))
        reader.press(cells[empty[0]])
        reader.press(set_up)
        spoken = orca.hear_until(lambda spoken: spoken, "the news of a set-up mid-game")
        say(f"after a set-up mid-game: {spoken}")
        self.assertEqual(spoken, [limit])
        self.assertEqual(reader.text_of(miss_box), "0")
        reader.forget()
        self.assertEqual(kanji_of(cells[empty[0]].name), EMPTY)

        # A set-up while the answer is shown, after placements: the 81 answer cells hide and are renamed beside
        # the board cells that empty again, and the news must not drown among them.
        placed = empty[:ANSWER_SET_UP_PLACEMENTS]
        for index in placed:
            reader.press(reader.palette_slot(kanji.index(solution[index])))
            reader.press(cells[index])
        reader.press(reader.named(SHOW_ANSWER))
        say(f"after {len(placed)} placements and {SHOW_ANSWER}: {orca.settle()}")
        reader.press(set_up)
        spoken = orca.hear_until(lambda spoken: spoken, "the news of a set-up over the shown answer")
        say(f"after a set-up over the shown answer: {spoken}")
        self.assertEqual(spoken, [limit])
        reader.forget()
        self.assertEqual([kanji_of(cells[index].name) for index in placed], [EMPTY] * len(placed))

        # The board played to the end: placements say nothing, the completion its time. Before the last one the
        # player pauses, as players do; Orca drops news that comes behind a flood of more than a hundred events.
        for index in empty:
            if index == empty[-1]:
                self.assertEqual(orca.hear_for(4), [], "placements")
            reader.press(reader.palette_slot(kanji.index(solution[index])))
            reader.press(cells[index])
        spoken = orca.hear_until(lambda spoken: any(line.startswith(news("正解です。")[:-1]) for line in spoken),
                                 "the news of the completion")
        say(f"after the last placement: {spoken}")
        self.assertEqual(len(spoken), 1)
        self.assertRegex(spoken[0], "^notification 正解です。時間は [0-9]+: [0-9]+: [0-9]+でした。$")

        # A new game, lost: each miss with its count, the tenth with the end of the game.
        reader.press(set_up)
        spoken = orca.hear_until(lambda spoken: spoken, "the news of the second set-up")
        say(f"after the second set-up: {spoken}")
        self.assertEqual(spoken, [limit])
        given = next(index for index, cell in enumerate(reader.cells()) if kanji_of(cell.name) != EMPTY)
        for count in range(1, 11):
            reader.press(cells[given])
            spoken = orca.hear_until(lambda spoken: spoken, f"the news of miss {count}")
            say(f"after miss {count}: {spoken}")
            if count < 10:
                self.assertEqual(spoken, [news(f"お手つき{count}回")])
        self.assertEqual(spoken, [news("お手つき10回\u3000お手つきを１０回したのでやり直しです。")])
        reader.press(cells[given])
        self.assertEqual(orca.hear_for(2), [], "a click after the game is over")
        self.assertTrue(self.is_focused(time_box), "the keyboard focus stayed on the time box")


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    warnings.filterwarnings("ignore", category=ImportWarning)
    unittest.main(verbosity=2, warnings=False)
