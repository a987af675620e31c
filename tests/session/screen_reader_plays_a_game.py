#!/usr/bin/python3
# The real game as a screen reader finds it from outside: the window and its captions, messages and tile names read,
# problem 1 played to the end with press actions alone from the solution its answer layer shows, and a player's real
# double-click placing one tile.
import re
import subprocess
import sys
import time
import unittest
import warnings

from desktop_session import DesktopSession
from screen_reader import EMPTY, MISS_BOX, SET_UP, TIME_BOX, click, kanji_of, start_game_with_screen_reader

SELVARIN = None
CAPTION = "クエンマロ\u3000ギャラリー\u3000セルバリン"
# The labels in the order the window makes them, each read by its caption in kana, which the default voice reads;
# the message line, which is empty until a set-up, by its name.
LABEL_NAMES = [
    "もんだい",
    "しようする\u3000かんじ",
    "メッセージ",
    "おてつき\u3000かいすう",
    "えらんだ\u3000かんじ",
    "セルバリン（ホームページ\u3000こうかいばん\u3000ぜん2もん）。ルール：9かける9の\u3000わくに\u30009この\u3000かんじが、"
    "たて9れつ、よこ9ぎょう\u3000および\u3000ふとせんで\u3000かこまれた\u30003かける3の\u3000かく\u3000ブロックに、"
    "ちょうふく\u3000しないように\u30001もじずつ\u3000はいります。",
    "じかん",
    "クエンマロ\u3000ギャラリー\u3000パズル\u3000コーナー",
    "セルバリン",
    "クエンマロ\u3000ギャラリーでは、まいつき\u3000あたらしい\u3000かんじ\u3000パズルを\u3000こうかい\u3000しています。",
    "ホームページ\u3000エグザンプル\u3000ドット\u3000オーグ\u3000スラッシュ\u3000セルバリン。"
    "メール\u3000セルバリン\u3000アット\u3000エグザンプル\u3000ドット\u3000オーグ",
    "ごいけん、ごかんそうは\u3000こちらまで",
    "この\u3000ゲームは\u3000むりょうです。エムアイティー\u3000ライセンスで\u3000じゆうに\u3000かいへん、はいふ\u3000できます。"
    "2026ねん12がつ\u3000さくせい。",
]
# The selected-tile box, with a tile selected or before the first selection.
SELECTED_BOX = "(.+を\u3000えらんだ|まだ\u3000えらんでいない)"
MISS_LIMIT_MESSAGE = "メッセージ\u3000おてつきは\u300010かいまでです。"
# The time in hours, minutes and seconds, the hours and minutes left out while they are 0.
COMPLETION_MESSAGE = re.compile("メッセージ\u3000せいかいです。じかんは\u3000(([0-9]+じかん)?[0-9]+ふん)?[0-9]+びょう\u3000でした。")


def say(line):
    print(f"screen reader hears: {line}")


def from_source(events, source):
    return [event for event in events if event[1] == source]


class ScreenReaderPlaysAGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.started = time.monotonic()
        cls.session = cls.enterClassContext(DesktopSession())
        cls.game, _, cls.reader = start_game_with_screen_reader(cls.session, SELVARIN)
        cls.application = cls.reader.window.parent
        print(f"session ready after {time.monotonic() - cls.started:.1f} s")

    @classmethod
    def tearDownClass(cls):
        print(f"session tests took {time.monotonic() - cls.started:.1f} s")

    def set_up_problem_1(self):
        """Presses the set-up button with problem 1 in the number box; returns the message line."""
        reader = self.reader
        self.assertEqual(reader.text_of(reader.named("もんだい\u3000ばんごう")), "1")
        reader.press(reader.named(SET_UP))
        message = reader.named("メッセージ.*")
        miss_box = reader.named(MISS_BOX)
        reader.hear_until(lambda events: message.name == MISS_LIMIT_MESSAGE and reader.text_of(miss_box) == "0"
                          and sum(kanji_of(cell.name) == EMPTY for cell in reader.cells()) == 57,
                          "a fresh game of problem 1")
        return message

    def palette(self):
        """The kanji of the nine palette slots, in slot order."""
        return [kanji_of(self.reader.palette_slot(slot).name) for slot in range(9)]

    def test_1_window_and_labels_are_read_by_their_names(self):
        reader = self.reader
        window = reader.window
        say(f"{window.getRoleName()} {window.name}")
        self.assertEqual(window.getRole(), reader.pyatspi.ROLE_FRAME)
        self.assertEqual(window.name, CAPTION)
        self.assertEqual(self.application.childCount, 1, "the game shows one window")
        labels = reader.by_role(reader.pyatspi.ROLE_LABEL)
        for label in labels:
            say(f"{label.getRoleName()} {label.name}")
        self.assertEqual([label.name for label in labels], LABEL_NAMES)
        for element in reader.elements:
            self.assertNotIn(element.getRole(), (reader.pyatspi.ROLE_FILLER, reader.pyatspi.ROLE_UNKNOWN),
                             element.name)
            # The news bar's notifications carry their news as the names of the texts inside them.
            if element.getRole() != reader.pyatspi.ROLE_STATUS_BAR:
                self.assertTrue(element.name.strip(), f"nameless {element.getRoleName()}")

    def test_2_whole_game_by_press_actions_with_one_miss(self):
        reader = self.reader
        message = self.set_up_problem_1()
        say(message.name)
        solution = reader.read_solution()
        say("the answer layer reads " + "".join(solution))
        miss_box = reader.named(MISS_BOX)
        selected = reader.named(SELECTED_BOX)
        self.assertEqual(reader.text_of(miss_box), "0")
        kanji = self.palette()
        say("palette " + " ".join(reader.palette_slot(slot).name for slot in range(9)))
        self.assertEqual(sorted(set(solution)), sorted(kanji), "the solution is made of the palette's kanji")
        cells = reader.cells()
        empty = [index for index, cell in enumerate(cells) if kanji_of(cell.name) == EMPTY]
        self.assertEqual(len(empty), 57)
        say(f"{len(empty)} cells read {EMPTY}, such as {cells[empty[0]].name}; given ones such as "
            f"{next(cell.name for cell in cells if kanji_of(cell.name) != EMPTY)}")
        for index, cell in enumerate(cells):
            if index not in empty:
                self.assertEqual(kanji_of(cell.name), solution[index], f"given tile of {cell.name}")

        # One deliberate miss: a wrong tile on the first empty cell.
        first = empty[0]
        wrong_slot = (kanji.index(solution[first]) + 1) % 9
        reader.press(reader.palette_slot(wrong_slot))
        reader.press(cells[first])
        heard = reader.hear_until(lambda events: "おてつき1かい。" in reader.news(events), "the news of the miss")
        say(f"news {reader.news(heard)} after {kanji[wrong_slot]} on {cells[first].name}; "
            f"{miss_box.name} {reader.text_of(miss_box)}")
        # The selection is news too.
        self.assertEqual(reader.news(heard), [selected.name + "。", "おてつき1かい。"])
        self.assertEqual(reader.text_of(miss_box), "1")
        self.assertEqual(kanji_of(cells[first].name), EMPTY)
        # The news is the miss box's one report: the box's own text change is not told beside it.
        self.assertEqual(from_source(heard, miss_box), [])

        for index in empty:
            slot = kanji.index(solution[index])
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
        self.assertEqual([kanji_of(cell.name) for cell in cells], solution)

    def test_3_clock_tells_nothing(self):
        reader = self.reader
        self.set_up_problem_1()
        time_box = reader.named(TIME_BOX)
        reader.forget()
        shown = [reader.text_of(time_box)]

        def two_ticks_read(events):
            if reader.text_of(time_box) != shown[-1]:
                shown.append(reader.text_of(time_box))
            return len(shown) > 2
        heard = reader.hear_until(two_ticks_read, "two ticks of the clock, read from the time box")
        say(f"{time_box.name} {reader.text_of(time_box)} after two ticks, and the events heard: "
            + (", ".join(sorted({event[0] for event in heard})) or "none"))
        self.assertEqual(time_box.name, "けいか\u3000じかん（じ、ふん、びょう）")
        self.assertEqual([event[0] for event in heard], [])

    def test_4_double_click_is_one_click(self):
        reader = self.reader
        self.set_up_problem_1()
        solution = reader.read_solution()
        miss_box = reader.named(MISS_BOX)
        selected = reader.named(SELECTED_BOX)
        cells = reader.cells()
        cell = next(index for index, cell in enumerate(cells) if kanji_of(cell.name) == EMPTY)
        slot = self.palette().index(solution[cell])
        kanji = solution[cell]
        reader.press(reader.palette_slot(slot))
        placed = cells[cell].name.replace(EMPTY, kanji)

        # Two presses 80 ms apart through XTEST, as a player's double-click; a click on another palette slot
        # afterwards shows when the game has taken all of it.
        click(reader.point_on_screen(cells[cell]), repeat=2)
        other = reader.palette_slot((slot + 1) % 9)
        click(reader.point_on_screen(other))
        reader.hear_until(lambda events: kanji_of(selected.name) == kanji_of(other.name),
                          "the other slot to be selected")
        say(f"after a double-click: {cells[cell].name}, {miss_box.name} {reader.text_of(miss_box)}")
        self.assertEqual(cells[cell].name, placed)
        self.assertEqual(reader.text_of(miss_box), "0")

        # On the cell it has just filled, a double-click is one miss.
        click(reader.point_on_screen(cells[cell]), repeat=2)
        reader.hear_until(lambda events: reader.text_of(miss_box) != "0", "the miss box to change")
        click(reader.point_on_screen(reader.palette_slot(slot)))
        reader.hear_until(lambda events: kanji_of(selected.name) == kanji, "the slot to be selected again")
        say(f"after a double-click on a filled cell: {miss_box.name} {reader.text_of(miss_box)}")
        self.assertEqual(reader.text_of(miss_box), "1")

        # Two quick presses a few pixels apart across the edge between two palette slots are a click on each.
        left, right = reader.palette_slot(2), reader.palette_slot(3)
        x_left, y = reader.point_on_screen(left, x=-3)
        x_right, _ = reader.point_on_screen(right, x=2)
        subprocess.run(["xdotool", "mousemove", str(x_left), str(y), "click", "1", "sleep", "0.08",
                        "mousemove", str(x_right), str(y), "click", "1"], check=True, timeout=10)
        reader.hear_until(lambda events: kanji_of(selected.name) == kanji_of(right.name),
                          "the right-hand slot to be selected")
        say(f"after quick clicks on two neighbouring slots: {selected.name}")


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    # The accessibility bindings warn about their own use of older calls; that is not this test's business.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    warnings.filterwarnings("ignore", category=ImportWarning)
    unittest.main(verbosity=2, warnings=False)
