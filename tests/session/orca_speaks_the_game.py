#!/usr/bin/python3
# The real game with the real screen reader, on a desktop in Japanese or in English: Orca speaks every event of a game
# once, in order and in the desktop's language, without the player moving, keeps quiet while the clock ticks under the
# keyboard focus, and reads a board row in flat review.
"""Usage: orca_speaks_the_game.py SELVARIN LANGUAGE, LANGUAGE being ja or en.

What Orca speaks is read from its debug file, its "SPEECH OUTPUT:" lines; it speaks through speech-dispatcher's
dummy module and libao's null driver, so nothing is heard and nothing waits for a sound card.

Orca writes its debug file through a block-buffered Python file, so a reader would see speech seconds late and in
chunks, matched to the wrong key. Orca runs the user's orca-customizations.py at start, after it has opened the
file: the one in the session's home switches the file to line buffering, so each line is there as soon as it is
written. Lines are taken whole (up to their newline) and only once.

That Orca says nothing is shown without waiting for silence: the game's own news (the number stepped with ▲ or ▼,
pressed through the accessibility bus so that the keyboard focus stays where it is) follows what should go unsaid on
the game's one connection to the bus, and Orca speaks in the order its events come; so what it speaks before that
news is everything it made of the events before it.
"""
import os
import re
import subprocess
import sys
import time
import unittest
import warnings

from desktop_session import DesktopSession, ProcessEnded, wait_for
from screen_reader import ENGLISH, JAPANESE, click, start_game_with_screen_reader

SELVARIN = None
LANGUAGE = None

SPEECHD_CONF = 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
LIBAO_CONF = "default_driver=null\n"
LINE_BUFFERED_DEBUG_FILE = """# Written by the game's session test: the debug file is read while Orca runs.
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""
SPEECH_LINE = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*\[?\{[^']*'established'")
# Orca's generation of what it says for a notification, logged before it speaks the news.
NOTIFICATION_GENERATION = re.compile(r"SPEECH GENERATOR: Starting unfocused generation for \[notification \|")
BRAILLE_LINE = re.compile(r" - BRAILLE LINE:  '(.*)'$")
ANSWER_SET_UP_PLACEMENTS = 20
BURST_PLACEMENTS = 6
# A block line's and a glyph store's names, which flat review does not read.
LINE_NAMES = {"ja": "ふとせん", "en": "Line"}
STORE_NAMES = {"ja": "ひかえ1の1", "en": "Store 1-1"}
FLAT_REVIEW_PLACEMENTS = 3
NUMBER_BOX_NAMES = {"ja": "もんだい\u3000ばんごう", "en": "Problem number"}
# Orca's line for the number box's text, problem number 1, all selected.
NUMBER_ONE = re.compile(r"1\b")
SPEECH_TIMEOUT = 30
TICK_TIMEOUT = 10


class News(str):
    """A line that Orca spoke for a notification: a piece of the game's news."""


class Language:
    """A desktop's language and what the game says in it: its news as Orca speaks them, and the names it reads."""

    def __init__(self, locale, names, notification, limit, miss, number, game_over, completion, first_cell,
                 board_row, time_box, answer_shown, answer_hidden, selected):
        self.locale, self.names, self.notification = locale, names, notification
        self.limit, self.game_over = limit, game_over
        self.first_cell, self.time_box = first_cell, time_box
        self.miss_pattern, self.number_pattern = miss, number
        self.completion, self.board_row = re.compile(completion), re.compile(board_row)
        self.answer_shown, self.answer_hidden, self.selected = answer_shown, answer_hidden, selected

    def told(self, *news):
        """What Orca speaks when the game's announcer tells each of `news` in turn: the news alone, without the role
        word ("notification") that Orca says before a notification outside a status bar."""
        return list(news)

    def news(self, spoken):
        """The news among `spoken` (Orca's lines), in order."""
        return [line for line in spoken if isinstance(line, News)]

    def miss(self, count):
        return self.miss_pattern.format(count)

    def number(self, number):
        return self.number_pattern.format(number)

    def as_news(self, name):
        """The news that tells the element named `name`: the name as a sentence of its own."""
        end = "。" if self.locale.startswith("ja") else "."
        return name if name.endswith(end) else name + end


def said(text):
    """A name as Orca speaks it at the end of what it says: with a full stop after a letter or a digit."""
    return text + "." if text[-1:].isalnum() else text


# The desktop's locale in each language: Orca's own words and the game's follow it.
LANGUAGES = {
    "ja": Language(
        locale="ja_JP.UTF-8", names=JAPANESE, notification="通知",
        limit="おてつきは\u300010かいまでです。", miss="おてつき{}かい。", number="だい{}もん。",
        answer_shown="こたえを\u3000だした。", answer_hidden="こたえを\u3000けした。", selected="{}を\u3000えらんだ。",
        game_over="おてつき10かい。おてつきを\u300010かい\u3000したので\u3000やりなおしです。",
        completion="せいかいです。じかんは\u3000(([0-9]+じかん)?[0-9]+ふん)?[0-9]+びょう\u3000でした。",
        first_cell="みせってい\u30001の1",
        # Flat review reads a board row as the names of its nine cells.
        board_row="\\S+\u3000([1-9])の1( \\S+\u3000\\1の[2-9]){8}",
        time_box="けいか\u3000じかん（じ、ふん、びょう）"),
    "en": Language(
        locale="en_US.UTF-8", names=ENGLISH, notification="notification",
        limit="Up to ten misses are allowed.", miss="Miss {}.", number="Problem {}.",
        answer_shown="Answer shown.", answer_hidden="Answer hidden.", selected="{} selected.",
        game_over="Miss 10. Ten misses: the game is over. Set up a problem to start again.",
        completion="Solved. Your time was (([0-9]+ hours?, )?[0-9]+ minutes? and )?[0-9]+ seconds?\\.",
        first_cell="not set up 1 1",
        board_row="[a-z]+ ([1-9]) 1( [a-z]+ \\1 [2-9]){8}",
        time_box="Elapsed time (hours:minutes:seconds)"),
}


def say(line):
    print(f"Orca: {line}")


class Orca:
    """Orca running in the session, and what it has spoken so far."""

    def __init__(self, session, environment):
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
                                             {"PATH": f"{tools}:{os.environ['PATH']}", **environment},
                                             stdout=self.output, stderr=subprocess.STDOUT)
        self.read_bytes = 0
        self.spoken = []
        self.telling = False
        self.braille = None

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
            if NOTIFICATION_GENERATION.search(line):
                self.telling = True
            elif match := SPEECH_LINE.search(line):
                self.spoken.append(News(match[1]) if self.telling else match[1])
                self.telling = False
            elif match := BRAILLE_LINE.search(line):
                self.braille = match[1]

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

    def wait_for_braille(self, predicate, what, timeout=SPEECH_TIMEOUT):
        """Waits until the line Orca last put on the braille display satisfies `predicate`; returns it."""
        def shown():
            self._take_new_speech()
            return self.braille if self.braille is not None and predicate(self.braille) else None
        try:
            return wait_for(shown, what, timeout)
        except TimeoutError:
            print(f"Orca's braille line was {self.braille!r} while the test waited for {what}")
            raise

    def wait_in_debug_file(self, text, what):
        """Waits until a line of Orca's debug file holds `text`: Orca writes what it brailles just after what it
        speaks."""
        wait_for(lambda: self.count_in_debug_file(text), what, SPEECH_TIMEOUT)

    def count_in_debug_file(self, text):
        """How many lines of Orca's debug file so far hold `text`."""
        with open(self.debug_file, encoding="utf-8", errors="replace") as debug:
            return sum(text in line for line in debug)

    def hear_up_to(self, news, what):
        """Takes what Orca speaks up to and including the piece of news `news` (the name of a cell that takes the
        focus may be the same words before it); returns it."""
        return self.hear_until(lambda spoken: any(isinstance(line, News) and line == news for line in spoken), what)


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True, timeout=10)


class OrcaSpeaksTheGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.started = time.monotonic()
        cls.language = LANGUAGES[LANGUAGE]
        cls.session = cls.enterClassContext(DesktopSession())
        environment = cls.session.locale_environment(cls.language.locale)
        cls.game, window, cls.reader = start_game_with_screen_reader(cls.session, SELVARIN, environment,
                                                                     cls.language.names)
        # No window manager: the keyboard goes to the window that the X server gives the focus to.
        subprocess.run(["xdotool", "windowfocus", str(window)], check=True, timeout=10)
        cls.orca = Orca(cls.session, environment)
        spoken = cls.orca.hear_until(lambda spoken: any(cls.language.first_cell in line for line in spoken),
                                     "Orca to start and read the focused board cell", 60)
        say(" / ".join(spoken))
        print(f"session and Orca ready after {time.monotonic() - cls.started:.1f} s")

    @classmethod
    def tearDownClass(cls):
        print(f"Orca's test took {time.monotonic() - cls.started:.1f} s")

    def is_focused(self, element):
        return element.getState().contains(self.reader.pyatspi.STATE_FOCUSED)

    def tab_to(self, element):
        """Presses Tab until `element` has the keyboard focus, each time until Orca has read where it went."""
        for _ in range(30):
            self.reader.forget()
            key("Tab")
            events = self.reader.hear_until(
                lambda events: any(kind == "object:state-changed:focused" and self.is_focused(source)
                                   for kind, source, _ in events), "the keyboard focus to move")
            focused = next(source for kind, source, _ in reversed(events)
                           if kind == "object:state-changed:focused" and self.is_focused(source))
            spoken = self.orca.hear_until(lambda spoken: any(focused.name in line for line in spoken),
                                          f"Orca to read {focused.name}")
            if focused == element:
                say(f"Tab to {element.name}: {spoken}")
                return spoken
        self.fail(f"Tab never reached {element.name}")

    def step_number(self, button, number, what):
        """Presses ▲ or ▼ through the accessibility bus, which leaves the keyboard focus where it is, and takes what
        Orca speaks up to the news of the new problem number: checks that it is that news alone, and so that Orca
        said nothing of `what` happened before."""
        self.reader.press(self.reader.named(button))
        spoken = self.orca.hear_up_to(self.language.number(number), f"the news of problem number {number}")
        say(f"{what}, then the number stepped to {number}: {spoken}")
        self.assertEqual(spoken, self.language.told(self.language.number(number)), f"Orca spoke of {what}")

    def read_solution(self):
        """The solution, read off the shown answer through the bus. Orca tells the answer shown and, after a click
        aside (else the second press would count as a retry of the first), hidden; each heard before the next."""
        reader, language = self.reader, self.language
        toggle = reader.named(language.names.show_answer)
        reader.press(toggle)
        spoken = self.orca.hear_up_to(language.answer_shown, "the news of the answer shown")
        # Where a board cell has the keyboard focus, Orca says its new name, the answer's, beside the news.
        self.assertEqual(language.news(spoken), [language.answer_shown])
        solution = reader.shown_answers()
        reader.click_aside()
        reader.press(toggle)
        spoken = self.orca.hear_up_to(language.answer_hidden, "the news of the answer hidden")
        self.assertEqual(language.news(spoken), [language.answer_hidden])
        self.assertNotIn(None, solution)
        return solution

    def select(self, slot):
        """Selects palette slot `slot` with its press action; returns the news that tells it."""
        self.reader.press(self.reader.palette_slot(slot))
        return (self.language.selected.format(self.language.names.tile_of(self.reader.palette_slot(slot).name)))

    def place_in_bursts(self, cells, indices, tiles, solution):
        """Places the right tile in each of `indices`, BURST_PLACEMENTS at a time, each a selection and a press on the
        cell with no wait between; checks that Orca tells every selection and placement once, in order, none
        dropped. Returns what it spoke."""
        names, language = self.language.names, self.language
        everything = []
        for first in range(0, len(indices), BURST_PLACEMENTS):
            burst = indices[first:first + BURST_PLACEMENTS]
            expected = []
            for index in burst:
                slot = tiles.index(solution[index])
                expected += [language.selected.format(tiles[slot]), None]
                self.reader.press(self.reader.palette_slot(slot))
                self.reader.press(cells[index])
            for position, index in enumerate(burst):
                expected[2 * position + 1] = language.as_news(wait_for(
                    lambda: cells[index].name if names.tile_of(cells[index].name) != names.empty else None,
                    f"cell {index} to be filled"))
            spoken = self.orca.hear_up_to(expected[-1], f"the news of {len(burst)} placements")
            self.assertEqual(language.news(spoken), expected)
            everything += spoken
        return everything

    def place(self, slot, cell, index):
        """Selects `slot` and presses board cell `cell` (number `index`), as a screen reader's user does, and returns
        the news of both: the selected tile, then the cell with its new tile."""
        selection = self.select(slot)
        self.reader.press(cell)
        name = wait_for(lambda: cell.name if self.language.names.tile_of(cell.name) != self.language.names.empty
                        else None, f"cell {index} to be filled")
        return [selection, self.language.as_news(name)]

    def click_quickly(self, first, second):
        """Clicks `first` and then `second` with the mouse, 20 ms apart, through the X server."""
        first, second = (self.reader.point_on_screen(element) for element in (first, second))
        subprocess.run(["xdotool", "mousemove", *map(str, first), "click", "1", "sleep", "0.02",
                        "mousemove", *map(str, second), "click", "1"], check=True, timeout=10)

    def wait_for_ticks(self, time_box, ticks):
        """Waits until the clock has shown `ticks` new times in the time box."""
        for _ in range(ticks):
            shown = self.reader.text_of(time_box)
            wait_for(lambda: self.reader.text_of(time_box) != shown, "the clock to tick", TICK_TIMEOUT)

    def test_game_events_are_spoken_once_in_order_and_the_clock_is_not(self):
        reader, orca, language, names = self.reader, self.orca, self.language, self.language.names
        set_up = reader.named(names.set_up)
        time_box = reader.named(names.time_box)
        miss_box = reader.named(names.miss_box)

        # A set-up from the keyboard, then ▲ and ▼ from the keyboard: the new problem number is told.
        self.tab_to(set_up)
        key("space")
        spoken = orca.hear_up_to(language.limit, "the news of the set-up")
        say(f"after space on {set_up.name}: {spoken}")
        self.assertEqual(spoken[-1:], language.told(language.limit))
        # Orca flashes a notification's text on the braille display, and keeps the same text in its list.
        orca.wait_in_debug_file(f"BRAILLE LINE:  '{language.limit}'", "the set-up on the display")
        for button, number in ((names.up, 2), (names.down, 1)):
            self.tab_to(reader.named(button))
            key("space")
            spoken = orca.hear_up_to(language.number(number), f"the news of problem number {number}")
            say(f"after space on {button}: {spoken}")
            self.assertEqual(spoken[-1:], language.told(language.number(number)))

        # Tab onto the number box: its name, and its number.
        heard = self.tab_to(reader.named(NUMBER_BOX_NAMES[LANGUAGE]))
        if not any(NUMBER_ONE.match(line) for line in heard):
            heard += orca.hear_until(lambda spoken: any(NUMBER_ONE.match(line) for line in spoken),
                                     "Orca to read the number box's number")
        say(f"Tab onto the number box: {heard}")

        # The clock runs while the time box has the keyboard focus: Orca says nothing of it.
        self.tab_to(time_box)
        before = reader.text_of(time_box)
        self.wait_for_ticks(time_box, 2)
        say(f"the time box went from {before!r} to {reader.text_of(time_box)!r}")
        self.step_number(names.up, 2, "two ticks")
        self.step_number(names.down, 1, "nothing")

        # Where-am-I reads the time on demand, named with its units.
        key("KP_Enter")
        spoken = orca.hear_until(lambda spoken: any(re.search(" *-?[0-9]+: *[0-9]+: *[0-9]+", line)
                                                    for line in spoken), "where-am-I on the time box")
        say(f"where am I: {spoken}")
        self.assertTrue(any(line.startswith(language.time_box) for line in spoken), spoken)

        # Flat review, from the time box up to a board row; a tick later it is still there.
        row = None
        for _ in range(12):
            key("KP_Home")
            spoken = orca.hear_until(lambda spoken: spoken, "flat review to read the previous line")
            row = next((line for line in spoken if language.board_row.fullmatch(line)), None)
            if row:
                break
        self.assertIsNotNone(row, "flat review reached no board row")
        say(f"flat review, previous line: {row}")
        self.wait_for_ticks(time_box, 1)
        key("KP_Up")
        spoken = orca.hear_until(lambda spoken: spoken, "flat review to read the current line")
        say(f"flat review, current line a tick later: {spoken}")
        self.assertEqual(spoken, [row])

        # A miss, made with press actions as a screen reader's user makes it: the selection, then the miss with its
        # new count.
        solution = self.read_solution()
        tiles = [names.tile_of(reader.palette_slot(slot).name) for slot in range(9)]
        cells = reader.cells()
        empty = [index for index, cell in enumerate(cells) if names.tile_of(cell.name) == names.empty]
        given = [index for index, cell in enumerate(cells) if names.tile_of(cell.name) != names.empty]
        selection = self.select((tiles.index(solution[empty[0]]) + 1) % 9)
        reader.press(cells[empty[0]])
        spoken = orca.hear_up_to(language.miss(1), "the news of the miss")
        say(f"after a miss: {spoken}")
        self.assertEqual(spoken, language.told(selection, language.miss(1)))
        self.assertEqual(reader.text_of(miss_box), "1")

        self.assertTrue(self.is_focused(time_box), "the keyboard focus stayed on the time box")

        # Two misses 20 ms apart, real clicks on two given cells: each is told, in order. Each cell takes the
        # keyboard focus, and Orca reads it.
        self.click_quickly(cells[given[0]], cells[given[1]])
        spoken = orca.hear_up_to(language.miss(3), "the news of two quick misses")
        say(f"after two misses 20 ms apart: {spoken}")
        self.assertEqual(language.news(spoken), [language.miss(2), language.miss(3)])

        # A set-up mid-game, with a tile placed, and a miss right after it, real clicks 20 ms apart: both are told,
        # in order. (A button's press action clicks it a tenth of a second late, the toolkit's animated click.)
        placement = self.place(tiles.index(solution[empty[0]]), cells[empty[0]], empty[0])
        self.click_quickly(set_up, cells[given[0]])
        spoken = orca.hear_up_to(language.miss(1), "the news of a set-up and a miss right after it")
        say(f"after a placement, a set-up and a miss right after it: {spoken}")
        self.assertEqual(language.news(spoken), placement + [language.limit, language.miss(1)])
        reader.forget()
        self.assertEqual(names.tile_of(cells[empty[0]].name), names.empty)

        # The busiest set-up: problem 2 over problem 1 with placements and the answer shown. The board cells are
        # renamed, the answer cells come and go quietly, and the news must not drown among them.
        placed = empty[:ANSWER_SET_UP_PLACEMENTS]
        self.place_in_bursts(cells, placed, tiles, solution)
        reader.press(reader.named(names.show_answer))
        spoken = orca.hear_up_to(language.answer_shown, "the news of the answer shown")
        self.assertEqual(language.news(spoken), [language.answer_shown])
        self.step_number(names.up, 2, f"{len(placed)} placements and {names.show_answer}")
        reader.press(set_up)
        spoken = orca.hear_up_to(language.limit, "the news of problem 2 set up over the shown answer")
        say(f"after problem 2 set up over the shown answer: {spoken}")
        self.assertEqual(language.news(spoken), [language.limit])

        # Problem 2 played to the end in bursts: the selection and the cell with its tile, each once; the last with
        # the completion's time.
        solution = self.read_solution()
        tiles = [names.tile_of(reader.palette_slot(slot).name) for slot in range(9)]
        cells = reader.cells()
        empty = [index for index, cell in enumerate(cells) if names.tile_of(cell.name) == names.empty]
        self.place_in_bursts(cells, empty[:-1], tiles, solution)
        news = self.place(tiles.index(solution[empty[-1]]), cells[empty[-1]], empty[-1])
        spoken = orca.hear_until(lambda spoken: any(language.completion.search(line) for line in spoken),
                                 "the news of the completion")
        say(f"after the last placement: {spoken}")
        # The placement and the completion it makes are told in one piece of news, as two sentences.
        told = language.news(spoken)
        self.assertEqual(len(told), 2, told)
        self.assertEqual(told[0], news[0])
        self.assertRegex(told[1], f"^{re.escape(cells[empty[-1]].name)}(\\. |。){language.completion.pattern}$")

        # A new game, lost: each miss with its count, the tenth with the end of the game; a click after it is no news.
        self.step_number(names.up, 3, "the completion")
        self.step_number(names.down, 2, "nothing")
        reader.press(set_up)
        spoken = orca.hear_up_to(language.limit, "the news of the set-up of a new game")
        self.assertEqual(spoken, language.told(language.limit))
        cells = reader.cells()
        given = next(cell for cell in cells if names.tile_of(cell.name) != names.empty)
        for count in range(1, 10):
            reader.press(given)
            spoken = orca.hear_up_to(language.miss(count), f"the news of miss {count}")
            self.assertEqual(spoken, language.told(language.miss(count)))
        reader.press(given)
        spoken = orca.hear_up_to(language.game_over, "the news of the tenth miss")
        say(f"after the tenth miss: {spoken}")
        self.assertEqual(spoken, language.told(language.game_over))
        orca.wait_in_debug_file(f"BRAILLE LINE:  '{language.game_over}'", "game over on the display")
        reader.press(given)
        self.step_number(names.up, 3, "a click after the game is over")

    def test_results_of_clicks_are_heard_at_once_and_flat_review_clicks_place_once(self):
        reader, orca, language, names = self.reader, self.orca, self.language, self.language.names
        self.step_number(names.down, 2, "the game before")
        self.step_number(names.down, 1, "nothing")
        reader.press(reader.named(names.set_up))
        spoken = orca.hear_up_to(language.limit, "the news of the set-up of problem 1")
        self.assertEqual(language.news(spoken), [language.limit])
        solution = self.read_solution()
        tiles = [names.tile_of(reader.palette_slot(slot).name) for slot in range(9)]
        cells = reader.cells()
        empty = [index for index, cell in enumerate(cells) if names.tile_of(cell.name) == names.empty]
        miss_box = reader.named(names.miss_box)
        misses = int(reader.text_of(miss_box))

        # A burst of placements, each a selection and a press on the cell with no wait between: every piece of news is
        # told once, in order, none dropped; on the braille display too, where Orca flashes the same text.
        burst = empty[:BURST_PLACEMENTS]
        spoken = self.place_in_bursts(cells, burst, tiles, solution)
        say(f"after a burst of {len(burst)} placements: {spoken}")
        self.assertEqual(int(reader.text_of(miss_box)), misses)
        # The display shows each as the game told it, a sentence with its full stop.
        for shown in language.news(spoken):
            orca.wait_in_debug_file(f"BRAILLE LINE:  '{shown}'", f"{shown} on the braille display")

        # A real click on a cell: the news of the placement. The cell takes the keyboard focus, which Orca reads too,
        # with its new name where the placement has come before Orca comes to the focus.
        index = empty[len(burst)]
        selection = self.select(tiles.index(solution[index]))
        click(reader.point_on_screen(cells[index]))
        name = wait_for(lambda: cells[index].name if names.tile_of(cells[index].name) != names.empty else None,
                        f"cell {index} to be filled")
        spoken = orca.hear_up_to(language.as_news(name), "the news of the clicked cell")
        say(f"after a selection and a click on {name}: {spoken}")
        self.assertEqual(language.news(spoken), [selection, language.as_news(name)])
        self.assertFalse([line for line in spoken if line.startswith(language.miss(1)[:4])], spoken)

        # Orca's own click (KP_Divide) on a cell that flat review shows, reached with the arrow keys: it places once,
        # and its retries, should its pointer check fail, count no miss. Orca reads each cell the arrows reach.
        targets = [cell for cell in empty[len(burst) + 1:] if cell // 9 == index // 9][:FLAT_REVIEW_PLACEMENTS]
        self.assertTrue(targets, "no empty cell right of the clicked one in its row")
        at = index
        for target in targets:
            self.select(tiles.index(solution[target]))
            while at < target:
                key("Right")
                at += 1
                spoken = orca.hear_until(lambda spoken, at=at: any(cells[at].name in line for line in spoken),
                                         f"Orca to read cell {at}")
                # The cell's name alone, with no role word after it.
                self.assertIn(said(cells[at].name), spoken)
            key("KP_Begin")
            orca.hear_until(lambda spoken, at=at: any(cells[at].name in line for line in spoken),
                            f"flat review to read cell {at}")
            key("KP_Divide")
            name = wait_for(lambda: cells[target].name if names.tile_of(cells[target].name) != names.empty
                            else None, f"cell {target} to be filled")
            spoken = orca.hear_up_to(language.as_news(name), f"the news of cell {target}")
            say(f"KP_Divide on cell {target}: {spoken}")
            self.assertEqual(language.news(spoken), [language.as_news(name)])
        # The braille display flashes the news, then shows the focused cell again: with its new name.
        line = orca.wait_for_braille(lambda line: name in line and line != name,
                                     f"the braille display to show cell {target} with its tile after the news")
        say(f"braille after the news of cell {target}: {line!r}")
        # Orca handles one key at a time, its click's retries included: once it reads where Left goes, every retry
        # has reached the game.
        key("Left")
        orca.hear_until(lambda spoken: any(cells[at - 1].name in line for line in spoken),
                        f"Orca to read cell {at - 1}")
        retried = orca.count_in_debug_file("Pointer didn't move")
        say(f"Orca found its pointer unmoved {retried} times")
        self.assertEqual(int(reader.text_of(miss_box)), misses)
        for target in targets:
            self.assertEqual(names.tile_of(cells[target].name), solution[target])

        # Down to the palette: flat review's line there holds the tiles and the selected tile, no glyph store or block
        # line, and with the answer shown a board row reads the answer in its empty cells.
        at -= 1
        while at < 72:
            key("Down")
            at += 9
            orca.hear_until(lambda spoken, at=at: any(cells[at].name in line for line in spoken),
                            f"Orca to read cell {at}")
        key("Down")
        slot = reader.palette_slot(at % 9)
        orca.hear_until(lambda spoken: any(slot.name in line for line in spoken), "Orca to read the palette slot")
        key("KP_Up")
        line = orca.hear_until(lambda spoken: any(slot.name in line for line in spoken), "flat review's line")
        say(f"flat review on the palette: {line}")
        decoration = (LINE_NAMES[LANGUAGE], STORE_NAMES[LANGUAGE])
        self.assertFalse([part for part in decoration if any(part in spoken for spoken in line)], line)
        reader.press(reader.named(names.show_answer))
        orca.hear_up_to(language.answer_shown, "the news of the answer shown")
        # Flat review keeps the words it found when it started; a move of the focus starts it afresh.
        key("Up")
        orca.hear_until(lambda spoken: any(cells[at].name in line for line in spoken), f"Orca to read cell {at}")
        key("KP_Up")
        spoken = orca.hear_until(lambda spoken: spoken, "flat review to read the bottom row")
        say(f"flat review of the bottom row with the answer shown: {spoken}")
        self.assertTrue(any(names.answer.search(line) for line in spoken), spoken)
        # Tab goes from the board cell to its answer cell, which says the same.
        key("Tab")
        spoken = orca.hear_until(lambda spoken: any(cells[at].name in line for line in spoken),
                                 f"Orca to read the answer cell of cell {at}")
        say(f"Tab onto the answer cell of cell {at}: {spoken}")
        self.assertIn(said(cells[at].name), spoken)

if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    LANGUAGE = sys.argv.pop(1)
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    warnings.filterwarnings("ignore", category=ImportWarning)
    unittest.main(verbosity=2, warnings=False)
