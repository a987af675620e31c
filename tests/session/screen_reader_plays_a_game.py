#!/usr/bin/python3
# The real game as a screen reader finds it from outside: captions, messages and tile names read, problem 1 played to
# the end with press actions alone, and a player's real double-click placing one tile.
import os
import re
import subprocess
import sys
import time
import unittest
import warnings

from desktop_session import DesktopSession, wait_for

SELVARIN = None
PROBLEMS_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "logic", "Problems.h")

# The labels in the order the window makes them, each read by its caption alone; the message line, which is
# empty until a set-up, by its name.
LABEL_CAPTIONS = [
    "第\u3000\u3000\u3000\u3000問",
    "使用する漢字",
    "メッセージ",
    "お手つき回数\u3000\u3000\u3000\u3000回",
    "\u3000選択した漢字",
    "\u3000Selvarin\u3000（ＨＰ公開版\u3000全２問）              \u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
    "ルール\u3000\u3000９Ｘ９のワクに９個の漢字が縦９列・横９列のおよび太線で囲まれた３Ｘ３の各ブロックに重複しない"
    "ように１文字ずつ入ります。",
    "時間",
    "Quenmaroギャラリー\u3000パズルコーナー",
    "Selvarin",
    "Quenmaroギャラリーでは、毎月新しい漢字パズルを公開しています。",
    "https://example.org/selvarin/    メール selvarin@example.org",
    "ご意見ご感想はこちらまで",
    "このゲームは無料です。MITライセンスで自由に改変・配布できます。\u3000２０２６年１２月作成",
]
MISS_LIMIT_MESSAGE = "メッセージ\u3000お手つきは１０回までです。"
# The time as the clock shows it: three fields, each a blank and the number without zero-filling.
COMPLETION_MESSAGE = re.compile("メッセージ\u3000正解です。時間は [0-9]+: [0-9]+: [0-9]+でした。")
CELL_NAME = re.compile("([1-9])行([1-9])列\u3000(.+)")
EMPTY = "空き"


def solution_of_problem_1():
    """Tile numbers 1 to 9 of problem 1's solution, cell by cell, as the game's own table has them."""
    with open(PROBLEMS_HEADER, encoding="utf-8") as header:
        text = header.read()
    numbers = [int(number) for number in re.findall(r"\d+", text[text.index("Problems[ProblemCount] = {"):])]
    return numbers[:81]


class ScreenReader:
    """Reads the game's window over the accessibility bus and hears its events, as a screen reader does."""

    def __init__(self, window):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.window = window
        self.events = []
        pyatspi.Registry.registerEventListener(self._hear, "object")
        self.elements = [window[index] for index in range(window.childCount)]

    def _hear(self, event):
        self.events.append((event.type, event.source, event.any_data))

    def pump(self):
        while self.context.iteration(False):
            pass

    def hear_until(self, predicate, what, timeout=20):
        """Takes the events as they come until `predicate(events)` holds; returns the events heard."""
        def heard():
            self.pump()
            return predicate(self.events)
        wait_for(heard, what, timeout, interval=0.01)
        events, self.events = self.events, []
        return events

    def forget(self):
        self.pump()
        self.events = []

    def named(self, pattern):
        found = [element for element in self.elements if re.fullmatch(pattern, element.name)]
        if len(found) != 1:
            raise AssertionError(f"{len(found)} elements named like {pattern!r}")
        return found[0]

    def by_role(self, role):
        return [element for element in self.elements if element.getRole() == role]

    def cells(self):
        """The 81 board cells, row by row."""
        cells = [element for element in self.by_role(self.pyatspi.ROLE_IMAGE) if CELL_NAME.fullmatch(element.name)]
        assert len(cells) == 81, f"{len(cells)} board cells found"
        return cells

    def palette_slot(self, slot):
        return self.named(f"使用する漢字{slot + 1}\u3000.+")

    def press(self, element):
        actions = element.queryAction()
        names = [actions.getName(index) for index in range(actions.nActions)]
        assert "Press" in names, f"{element.name} offers {names}"
        actions.doAction(names.index("Press"))

    @staticmethod
    def text_of(element):
        text = element.queryText()
        return text.getText(0, text.characterCount)

    def point_on_screen(self, element, x=None):
        """A point of `element` on the screen, half-way down: `x` pixels from its left edge (from its right edge
        if negative), or its centre."""
        extents = element.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        across = extents.width // 2 if x is None else (x if x >= 0 else extents.width + x)
        return extents.x + across, extents.y + extents.height // 2


def kanji_of(name):
    return name.split("\u3000")[-1]


def say(line):
    print(f"screen reader hears: {line}")


def from_source(events, source):
    return [event for event in events if event[1] == source]


class ScreenReaderPlaysAGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.started = time.monotonic()
        cls.session = cls.enterClassContext(DesktopSession())
        cls.session.start_accessibility_bus()
        cls.game = cls.session.start_game(SELVARIN)
        cls.session.wait_for_x_window(cls.game)
        application = cls.session.accessible_application(cls.game)
        cls.reader = ScreenReader(application[0])
        print(f"session ready after {time.monotonic() - cls.started:.1f} s")

    @classmethod
    def tearDownClass(cls):
        print(f"session tests took {time.monotonic() - cls.started:.1f} s")

    def set_up_problem_1(self):
        """Presses the set-up button with problem 1 in the number box; returns the message line."""
        reader = self.reader
        self.assertEqual(reader.text_of(reader.named("問題番号")), "1")
        reader.press(reader.named("問題セット"))
        message = reader.named("メッセージ.*")
        miss_box = reader.named("お手つき回数")
        reader.hear_until(lambda events: message.name == MISS_LIMIT_MESSAGE and reader.text_of(miss_box) == "0"
                          and sum(kanji_of(cell.name) == EMPTY for cell in reader.cells()) == 57,
                          "a fresh game of problem 1")
        return message

    def test_1_labels_are_read_by_their_captions(self):
        reader = self.reader
        window = reader.window
        say(f"{window.getRoleName()} {window.name}")
        self.assertEqual(window.getRole(), reader.pyatspi.ROLE_FRAME)
        labels = reader.by_role(reader.pyatspi.ROLE_LABEL)
        for label in labels:
            say(f"{label.getRoleName()} {label.name}")
        self.assertEqual([label.name for label in labels], LABEL_CAPTIONS)
        for element in reader.elements:
            self.assertNotIn(element.getRole(), (reader.pyatspi.ROLE_FILLER, reader.pyatspi.ROLE_UNKNOWN),
                             element.name)
            self.assertTrue(element.name.strip(), f"nameless {element.getRoleName()}")

    def test_2_whole_game_by_press_actions_with_one_miss(self):
        reader = self.reader
        solution = solution_of_problem_1()
        message = self.set_up_problem_1()
        say(message.name)
        miss_box = reader.named("お手つき回数")
        selected = reader.named("選択した漢字\u3000.+")
        self.assertEqual(reader.text_of(miss_box), "0")
        kanji = [kanji_of(reader.palette_slot(slot).name) for slot in range(9)]
        say("palette " + " ".join(reader.palette_slot(slot).name for slot in range(9)))
        cells = reader.cells()
        empty = [index for index, cell in enumerate(cells) if kanji_of(cell.name) == EMPTY]
        self.assertEqual(len(empty), 57)
        say(f"{len(empty)} cells read {EMPTY}, such as {cells[empty[0]].name}; given ones such as {cells[0].name}")

        # One deliberate miss: a wrong tile on the first empty cell.
        first = empty[0]
        wrong_slot = solution[first] % 9
        reader.press(reader.palette_slot(wrong_slot))
        reader.press(cells[first])
        heard = reader.hear_until(lambda events: from_source(events, miss_box), "the miss box to change")
        say(f"{miss_box.name} {reader.text_of(miss_box)} after {kanji[wrong_slot]} on {cells[first].name}")
        self.assertEqual(reader.text_of(miss_box), "1")
        self.assertEqual(kanji_of(cells[first].name), EMPTY)
        self.assertIn("1", [event[2] for event in from_source(heard, miss_box) if event[0].endswith(":insert")])

        for index in empty:
            slot = solution[index] - 1
            reader.press(reader.palette_slot(slot))
            self.assertEqual(kanji_of(selected.name), kanji[slot])
            reader.press(cells[index])
            reader.hear_until(lambda events: from_source(events, cells[index]), f"{cells[index].name} to change")
            say(f"{selected.name}, then {cells[index].name}")
            self.assertEqual(kanji_of(cells[index].name), kanji[slot])

        try:
            reader.hear_until(lambda events: COMPLETION_MESSAGE.fullmatch(message.name), "the completion message")
        finally:
            say(message.name)
        say(f"{miss_box.name} {reader.text_of(miss_box)}")
        self.assertEqual(reader.text_of(miss_box), "1")
        self.assertEqual([kanji_of(cell.name) for cell in cells], [kanji[tile - 1] for tile in solution])

    def test_3_clock_changes_only_the_time_box(self):
        reader = self.reader
        self.set_up_problem_1()
        time_box = reader.named("経過時間")
        reader.forget()
        heard = reader.hear_until(
            lambda events: len([event for event in from_source(events, time_box) if event[0].endswith(":insert")]) >= 2,
            "two ticks of the clock")
        say(f"{time_box.name} {reader.text_of(time_box)}, and nothing else: "
            + ", ".join(sorted({event[0] for event in heard})))
        self.assertEqual([event[0] for event in heard if event[1] != time_box], [])
        self.assertLessEqual({event[0] for event in heard},
                             {"object:text-changed:delete", "object:text-changed:insert", "object:text-caret-moved"})

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True, timeout=10)

    def test_4_double_click_is_one_click(self):
        reader = self.reader
        solution = solution_of_problem_1()
        self.set_up_problem_1()
        miss_box = reader.named("お手つき回数")
        selected = reader.named("選択した漢字\u3000.+")
        cells = reader.cells()
        cell = next(index for index, cell in enumerate(cells) if kanji_of(cell.name) == EMPTY)
        slot = solution[cell] - 1
        kanji = kanji_of(reader.palette_slot(slot).name)
        reader.press(reader.palette_slot(slot))
        placed = cells[cell].name.replace(EMPTY, kanji)

        # Two presses 80 ms apart through XTEST, as a player's double-click; a click on another palette slot
        # afterwards shows when the game has taken all of it.
        x, y = reader.point_on_screen(cells[cell])
        self.xdotool("mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1")
        other = reader.palette_slot((slot + 1) % 9)
        x, y = reader.point_on_screen(other)
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        reader.hear_until(lambda events: kanji_of(selected.name) == kanji_of(other.name),
                          "the other slot to be selected")
        say(f"after a double-click: {cells[cell].name}, {miss_box.name} {reader.text_of(miss_box)}")
        self.assertEqual(cells[cell].name, placed)
        self.assertEqual(reader.text_of(miss_box), "0")

        # On the cell it has just filled, a double-click is one miss.
        x, y = reader.point_on_screen(cells[cell])
        self.xdotool("mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1")
        reader.hear_until(lambda events: reader.text_of(miss_box) != "0", "the miss box to change")
        x, y = reader.point_on_screen(reader.palette_slot(slot))
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        reader.hear_until(lambda events: kanji_of(selected.name) == kanji, "the slot to be selected again")
        say(f"after a double-click on a filled cell: {miss_box.name} {reader.text_of(miss_box)}")
        self.assertEqual(reader.text_of(miss_box), "1")

        # Two quick presses a few pixels apart across the edge between two palette slots are a click on each.
        left, right = reader.palette_slot(2), reader.palette_slot(3)
        x_left, y = reader.point_on_screen(left, x=-3)
        x_right, _ = reader.point_on_screen(right, x=2)
        self.xdotool("mousemove", str(x_left), str(y), "click", "1", "sleep", "0.08",
                     "mousemove", str(x_right), str(y), "click", "1")
        reader.hear_until(lambda events: kanji_of(selected.name) == kanji_of(right.name),
                          "the right-hand slot to be selected")
        say(f"after quick clicks on two neighbouring slots: {selected.name}")


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    # The accessibility bindings warn about their own use of older calls; that is not this test's business.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    warnings.filterwarnings("ignore", category=ImportWarning)
    unittest.main(verbosity=2, warnings=False)
