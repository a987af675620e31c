# The game's window as a screen reader finds it over the accessibility bus, and a player's pointer on what it finds.
"""Reading the game's window over the accessibility bus, as a screen reader does, inside a DesktopSession.

    reader = ScreenReader(session.accessible_application(game)[0])
    game, window, reader = start_game_with_screen_reader(session, selvarin_path)   # the bus, the game, its window
    reader.named("問題セット")                  # the one element with that name (a regular expression, whole name)
    reader.text_of(reader.named(MISS_BOX))
    reader.press(element)                       # its "Press" action, as a screen reader's user does
    reader.hear_until(predicate, "what")        # takes the events until predicate(events) holds
    reader.cells()                              # the 81 board cells, indexed by row × 9 + column from their names
    reader.read_solution()                      # the solution's kanji by cell, from the shown answer layer
    reader.news(events)                         # what the announcer told in those events, in order
    click(reader.point_on_screen(element))      # a real click through the X server, where the element is
    click(reader.point_in_window(element), window=x_window_id)   # the same place in another window of the game
    reader.rectangle_in_window(element)         # where it lies in the window: x, y, width, height
    miss(reader, given_cell(reader))            # a click on a given tile's cell, once the miss box counts it
    ticks(reader, 3)                            # once the clock has ticked three times

Element names say where a tile holder is and what it shows: "3行5列　學" for a board cell, "3行5列の答え　學" for its
answer cell while the answer is shown ("3行5列の答え" while it is hidden), "使用する漢字4　學" for a palette
slot, "空き" in place of the kanji for an empty cell. The game's news (a set-up, a miss, the end of a game) come from
the announcer, a hidden notification that says it is showing and is named by the news.
"""

import re
import subprocess

from desktop_session import START_TIMEOUT_SECONDS, wait_for

CELL_NAME = re.compile("([1-9])行([1-9])列\u3000(.+)")
ANSWER_NAME = re.compile("([1-9])行([1-9])列の答え\u3000(.+)")
EMPTY = "空き"
SET_UP = "問題セット"
SHOW_ANSWER = "解答を見る"
MISS_BOX = "お手つき回数（回）"
TIME_BOX = "経過時間（.+）"
CELL_COUNT = 81


def kanji_of(name):
    """What a tile holder called `name` shows: its kanji, or EMPTY."""
    return name.split("\u3000")[-1]


def place_of(match):
    """The cell number (row × 9 + column, from 0) of a CELL_NAME or ANSWER_NAME match."""
    return (int(match[1]) - 1) * 9 + int(match[2]) - 1


def click(point, repeat=1, delay_ms=80, window=None):
    """Clicks the left button at `point` through the X server (XTEST), `repeat` times `delay_ms` apart: a point on
    the screen, or in the X window `window` (an id) when given."""
    relative = ["--window", str(window)] if window is not None else []
    subprocess.run(["xdotool", "mousemove", *relative, str(point[0]), str(point[1]),
                    "click", "--repeat", str(repeat), "--delay", str(delay_ms), "1"], check=True, timeout=10)


def start_game_with_screen_reader(session, executable):
    """Starts the accessibility bus and the game in `session`; returns the game's Popen, its X window id and a
    ScreenReader of its window, once the window is shown and on the bus."""
    session.start_accessibility_bus()
    game = session.start_game(executable)
    window = session.wait_for_x_window(game)
    return game, window, ScreenReader(session.accessible_application(game)[0])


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
        """The one element whose whole name matches the regular expression `pattern`."""
        found = [element for element in self.elements if re.fullmatch(pattern, element.name)]
        if len(found) != 1:
            raise AssertionError(f"{len(found)} elements named like {pattern!r}")
        return found[0]

    def by_role(self, role):
        return [element for element in self.elements if element.getRole() == role]

    def cells(self):
        """The 81 board cells, indexed by their places as their names give them."""
        cells = [None] * CELL_COUNT
        for element in self.by_role(self.pyatspi.ROLE_IMAGE):
            match = CELL_NAME.fullmatch(element.name)
            if match:
                cells[place_of(match)] = element
        missing = [index for index, cell in enumerate(cells) if cell is None]
        assert not missing, f"no board cell named for places {missing}"
        return cells

    def announcer(self):
        """The window's one notification."""
        found = self.by_role(self.pyatspi.ROLE_NOTIFICATION)
        assert len(found) == 1, f"{len(found)} notifications"
        return found[0]

    def news(self, events):
        """The names the announcer had each time it said it was showing, among `events` (as hear_until returns
        them). Its name is read when the event is heard, so read this before the next news comes."""
        announcer = self.announcer()
        return [announcer.name for kind, source, _ in events
                if kind == "object:state-changed:showing" and source == announcer]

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

    def is_showing(self, element):
        return element.getState().contains(self.pyatspi.STATE_SHOWING)

    def shown_answers(self):
        """The kanji of the answer cells now shown, by cell (None where none is shown). Each lies over its board
        cell, as the board cell's child."""
        answers = [None] * CELL_COUNT
        for cell in self.cells():
            for element in (cell[index] for index in range(cell.childCount)):
                match = ANSWER_NAME.fullmatch(element.name or "")
                if match and self.is_showing(element):
                    answers[place_of(match)] = match[3]
        return answers

    def read_solution(self):
        """The solution of the problem set up, as kanji by cell: presses the show-answer button, reads the answer
        cells by their names, and presses it again to take the answer away."""
        toggle = self.named(SHOW_ANSWER)
        self.press(toggle)
        self.hear_until(lambda events: None not in self.shown_answers(),
                        "the 81 answer cells to be shown with their kanji")
        solution = self.shown_answers()
        self.press(toggle)
        self.hear_until(lambda events: self.shown_answers() == [None] * CELL_COUNT, "the answer to be hidden")
        return solution

    def point_on_screen(self, element, x=None):
        """A point of `element` on the screen, half-way down: `x` pixels from its left edge (from its right edge
        if negative), or its centre."""
        extents = element.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        across = extents.width // 2 if x is None else (x if x >= 0 else extents.width + x)
        return extents.x + across, extents.y + extents.height // 2

    def rectangle_in_window(self, element):
        """Where `element` lies from the top left corner of the window's client area: x, y, width, height."""
        extents = element.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        origin = self.window.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return extents.x - origin.x, extents.y - origin.y, extents.width, extents.height

    def point_in_window(self, element):
        """The centre of `element` from the top left corner of the window's client area."""
        x, y = self.point_on_screen(element)
        origin = self.window.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return x - origin.x, y - origin.y


def given_cell(reader):
    """The first board cell that holds a given tile, once problem 1 is set up: a click on it is a miss."""
    return wait_for(lambda: next((cell for cell in reader.cells() if kanji_of(cell.name) != EMPTY), None),
                    "problem 1's given tiles")


# A tick shows within this of the last one, also on a loaded machine.
TICK_TIMEOUT_SECONDS = 5


def ticks(reader, count):
    """Waits until the time box has changed `count` times. With the clock running, the game's event loop has then run
    on by at least count - 1 seconds, and past every bound it set before the first (a miss's sound is given at most
    one second, so three ticks are past it even where the clock's timer fires a little early)."""
    clock = reader.named(TIME_BOX)
    for tick in range(1, count + 1):
        shown = ScreenReader.text_of(clock)
        wait_for(lambda: ScreenReader.text_of(clock) != shown, f"the clock to tick ({tick} of {count})",
                 TICK_TIMEOUT_SECONDS)


def miss(reader, given, timeout=START_TIMEOUT_SECONDS):
    """Clicks the given tile's cell, a miss, and waits at most `timeout` seconds for the miss box to count it."""
    miss_box = reader.named(MISS_BOX)
    before = int(reader.text_of(miss_box))
    click(reader.point_on_screen(given))
    wait_for(lambda: int(reader.text_of(miss_box)) == before + 1, f"the miss box to read {before + 1}", timeout)
