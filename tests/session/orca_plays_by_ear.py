#!/usr/bin/python3
# The real game with the real Orca, played by ear: what a row still misses and a jump to the next empty cell are
# heard, an arrow at an edge is told and moves nothing, and a wrong click that a screen reader retries costs one miss.
"""Usage: orca_plays_by_ear.py SELVARIN LANGUAGE [unittest's arguments], LANGUAGE being ja or en.

One desktop session, with problem 1 set up and its solution read from the answer layer before Orca starts, serves
every case; each case puts the keyboard focus where it starts (the element's grab-focus, as a screen reader's user
reaches an element) and waits for Orca to read it there before its first key. What Orca speaks is read from its debug
file (orca_speaks_the_game.Orca).
"""
import re
import subprocess
import sys
import time
import unittest
import warnings

from desktop_session import DesktopSession, wait_for
from orca_speaks_the_game import LANGUAGES, Orca, key, say
from screen_reader import click, start_game_with_screen_reader

SELVARIN = None
LANGUAGE = None

# What the game says of an arrow pressed where no box stands that way, and how what R says of row {row} begins.
EDGE = {"en": "Edge", "ja": "はし"}
ROW_SUMMARY = {"en": "\\bRow {row} (needs|full|empty)\\b", "ja": "(?<![0-9]){row}ぎょう(に|は)"}
# When each click of a retry comes, in seconds after the first: Orca's flat-review click as it retries a click whose
# pointer it did not see move (its second synthesized click, then the cell's press action), and a retry whose last
# click comes more than 2 s after the first but less than 2 s after the one before.
RETRIES = {
    "Orca's retry": (0.0, 0.8, 1.65),
    "a retry spread over 2.4 s": (0.0, 1.2, 2.4),
}
# How long Orca takes at most to say what a key did, on a loaded machine.
SPEECH_TIMEOUT = 20


def whole_word(word):
    """A pattern for `word` standing alone, not inside a longer word (kana count as letters)."""
    return re.compile(f"(?<!\\w){re.escape(word)}(?!\\w)")


class OrcaPlaysByEar(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.started = time.monotonic()
        cls.language = LANGUAGES[LANGUAGE]
        names = cls.language.names
        cls.session = cls.enterClassContext(DesktopSession())
        environment = cls.session.locale_environment(cls.language.locale)
        _, window, cls.reader = start_game_with_screen_reader(cls.session, SELVARIN, environment, names)
        reader = cls.reader
        reader.press(reader.named(names.set_up))
        wait_for(lambda: any(names.tile_of(cell.name) == names.empty for cell in reader.cells()), "problem 1 set up")
        cls.solution = reader.read_solution()
        cls.cells = reader.cells()
        cls.empty = [index for index, cell in enumerate(cls.cells) if names.tile_of(cell.name) == names.empty]
        cls.tiles = [names.tile_of(reader.palette_slot(slot).name) for slot in range(9)]
        # No window manager: the keyboard goes to the window that the X server gives the focus to.
        subprocess.run(["xdotool", "windowfocus", str(window)], check=True, timeout=10)
        cls.orca = Orca(cls.session, environment)
        first = cls.cells[0].name
        cls.orca.hear_until(lambda spoken: any(first in line for line in spoken),
                            "Orca to start and read the focused board cell", 60)
        print(f"session and Orca ready after {time.monotonic() - cls.started:.1f} s")

    def focus(self, element):
        """Gives `element` the keyboard focus and waits until Orca has read it."""
        self.assertTrue(element.queryComponent().grabFocus(), f"{element.name} took no focus")
        self.hear(lambda line: element.name in line, f"Orca to read {element.name}")

    def hear(self, predicate, what):
        """Waits until Orca speaks a line for which `predicate` holds; returns that line."""
        spoken = self.orca.hear_until(lambda spoken: any(predicate(line) for line in spoken), what, SPEECH_TIMEOUT)
        say(f"{what}: {spoken}")
        return next(line for line in spoken if predicate(line))

    def misses(self):
        return int(self.reader.text_of(self.reader.named(self.language.names.miss_box)))

    def wrong_slot(self, index):
        """A palette slot whose tile does not belong in cell `index`."""
        return (self.tiles.index(self.solution[index]) + 1) % 9

    def test_what_a_row_misses_and_a_jump_to_the_next_empty_cell_are_heard(self):
        names = self.language.names
        start = self.empty[0]
        row = start // 9
        held = {names.tile_of(self.cells[row * 9 + column].name) for column in range(9)}
        missing = [tile for tile in self.tiles if tile not in held]
        self.focus(self.cells[start])

        key("r")
        summary = re.compile(ROW_SUMMARY[LANGUAGE].format(row=row + 1))
        news = self.hear(lambda line: summary.search(line), f"what row {row + 1} misses")
        # Past five missing tiles the game names the fewer that the row holds.
        held_tiles = [tile for tile in self.tiles if tile in held]
        named, unnamed = (missing, held_tiles) if len(missing) <= 5 else (held_tiles, missing)
        self.assertEqual([tile for tile in named if not whole_word(tile).search(news)], [], news)
        self.assertEqual([tile for tile in unnamed if whole_word(tile).search(news)], [], news)
        self.assertTrue(self.reader.is_focused(self.cells[start]), "R moved the focus")

        # E and Shift+E: to the next empty cell in reading order and back.
        following = self.empty[1]
        for name, there in (("e", following), ("shift+e", start)):
            key(name)
            self.hear(lambda line, there=there: self.cells[there].name in line, f"{name} to reach cell {there}")
            self.assertTrue(self.reader.is_focused(self.cells[there]), f"{name} left the focus elsewhere")

    def test_an_arrow_at_an_edge_is_told_and_moves_nothing(self):
        cases = (("the top row", self.cells[0], "Up"), ("the last column", self.cells[8], "Right"),
                 ("the palette's first slot", self.reader.palette_slot(0), "Left"))
        edge = whole_word(EDGE[LANGUAGE])
        for what, element, arrow in cases:
            with self.subTest(what):
                self.focus(element)
                key(arrow)
                self.hear(lambda line: edge.search(line), f"{arrow} at {what}")
                self.assertTrue(self.reader.is_focused(element), f"{arrow} at {what} moved the focus")

    def test_a_retried_wrong_click_costs_one_miss(self):
        reader = self.reader
        targets = iter(reversed(self.empty))
        for what, moments in RETRIES.items():
            with self.subTest(what):
                index = next(targets)
                cell = self.cells[index]
                before = self.misses()
                reader.press(reader.palette_slot(self.wrong_slot(index)))
                # Two clicks through the X server, then the press action through the accessibility bus, each at its
                # moment after the first.
                first = time.monotonic()
                for moment in moments[:-1]:
                    time.sleep(max(first + moment - time.monotonic(), 0))
                    click(reader.point_on_screen(cell))
                time.sleep(max(first + moments[-1] - time.monotonic(), 0))
                # The press action returns once the game has run it, after the clicks that came before it.
                reader.press(cell)
                say(f"{what}: the press action came {time.monotonic() - first:.2f} s after the first click")
                self.assertEqual(self.misses(), before + 1)

        # Orca's own click, from flat review on the focused cell, with a wrong tile. Orca retries should its check of
        # the pointer fail; a retry or not, one miss.
        index = next(targets)
        cell = self.cells[index]
        before = self.misses()
        retried = self.orca.count_in_debug_file("Pointer didn't move")
        reader.press(reader.palette_slot(self.wrong_slot(index)))
        self.focus(cell)
        key("KP_Begin")
        self.hear(lambda line: cell.name in line, "flat review to read the cell")
        key("KP_Divide")
        wait_for(lambda: self.misses() > before, "Orca's click to count a miss")
        # Orca handles one key at a time, its click's retries included: once it has said what Up did, every retry
        # has reached the game.
        key("Up")
        self.hear(lambda line: self.cells[index - 9].name in line, "Orca to read the cell above")
        retried = self.orca.count_in_debug_file("Pointer didn't move") - retried
        say(f"Orca found its pointer unmoved {retried} times on its click")
        self.assertEqual(self.misses(), before + 1)


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    LANGUAGE = sys.argv.pop(1)
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    warnings.filterwarnings("ignore", category=ImportWarning)
    unittest.main(verbosity=2, warnings=False)
