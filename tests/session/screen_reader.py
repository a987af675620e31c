# The game's window as a screen reader finds it over the accessibility bus, and a player's pointer on what it finds.
"""Reading the game's window over the accessibility bus, as a screen reader does, inside a DesktopSession.

    reader = ScreenReader(session.accessible_application(game)[0])
    game, window, reader = start_game_with_screen_reader(session, selvarin_path)   # the bus, the game, its window
    start_game_with_screen_reader(session, selvarin_path, {"LANGUAGE": "en"}, ENGLISH)   # the game in English
    reader.named("もんだい　セット")                 # the one element with that name (a regular expression, whole name)
    reader.text_of(reader.named(MISS_BOX))
    reader.press(element)                       # its "Press" action, as a screen reader's user does
    reader.hear_until(predicate, "what")        # takes the events until predicate(events) holds
    reader.cells()                              # the 81 board cells, indexed by row × 9 + column from their names
    reader.read_solution()                      # the solution's kanji by cell, from the shown answer layer
    reader.click_aside()                        # a click that runs nothing, between a press and its like
    reader.news(events)                         # what the announcer told in those events, in order
    click(reader.point_on_screen(element))      # a real click through the X server, where the element is
    click(reader.point_in_window(element), window=x_window_id)   # the same place in another window of the game
    reader.rectangle_in_window(element)         # where it lies in the window: x, y, width, height
    miss(reader, given_cell(reader))            # a click on a given tile's cell, once the miss box counts it
    ticks(reader, 3)                            # once the clock has ticked three times

Element names say what a tile holder shows and then where it is, the tile by its reading in kana: "まなぶ　3の5"
for a board cell, "こたえ　まなぶ　3の5" for the same board cell while the answer is shown over it (the answer
cells themselves stay out of a screen reader's way), "まなぶ　4ばん" for a palette slot, "あき" in place of the tile
for an empty cell; so in Japanese,
the language the game speaks where the session names none. The game's news (a set-up, a miss, the end of a game, a
stepped number, a placement, a selection, the answer shown or hidden) come from the announcer: notifications in a
hidden status bar, each of which says it is showing and holds its news as the name of a text inside it.
"""

import re
import subprocess

from desktop_session import START_TIMEOUT_SECONDS, wait_for


class Names:
    """What the game calls its elements in one of the languages it speaks. `cell` and `answer` match a board cell's
    and a shown answer cell's names, with its row, column and tile as the groups named so; `holder` matches any tile
    holder's name (the selected-tile box's too) with what it shows as the group `tile`; `palette_slot` is a pattern
    with {} for the slot's number from 1; the other names of elements are regular expressions of whole names."""

    def __init__(self, cell, answer, holder, empty, set_up, show_answer, up, down, miss_box, time_box, palette_slot):
        self.cell, self.answer, self.holder = re.compile(cell), re.compile(answer), re.compile(holder)
        self.empty, self.set_up, self.show_answer, self.up, self.down = empty, set_up, show_answer, up, down
        self.miss_box, self.time_box, self.palette_slot = miss_box, time_box, palette_slot

    def tile_of(self, name):
        """What the tile holder called `name` (a board cell, answer cell or palette member) shows: its tile's name,
        or `empty`."""
        return self.holder.match(name)["tile"]


JAPANESE = Names(cell="(?P<tile>[^\u3000]+)\u3000(?P<row>[1-9])の(?P<column>[1-9])",
                 answer="こたえ\u3000(?P<tile>[^\u3000]+)\u3000(?P<row>[1-9])の(?P<column>[1-9])",
                 holder="(こたえ\u3000)?(?P<tile>[^\u3000]+?)を?\u3000", empty="あき",
                 set_up="もんだい\u3000セット", show_answer="かいとうを\u3000みる", up="もんだい\u3000ばんごうを\u3000ふやす",
                 down="もんだい\u3000ばんごうを\u3000へらす", miss_box="おてつきの\u3000かず", time_box="けいか\u3000じかん（.+）",
                 palette_slot=".+\u3000{}ばん")
ENGLISH = Names(cell="(?!answer )(?P<tile>.+) (?P<row>[1-9]) (?P<column>[1-9])",
                answer="answer (?P<tile>.+) (?P<row>[1-9]) (?P<column>[1-9])",
                holder="(answer )?(?P<tile>.+?)( [1-9] [1-9]|, tile [1-9]| selected)$",
                empty="empty", set_up="Set up the problem", show_answer="Show or hide the answer",
                up="Problem number up", down="Problem number down", miss_box="Misses so far",
                time_box="Elapsed time \\(.+\\)", palette_slot=".+, tile {}")

# The Japanese names, which the game speaks where the session names no language.
EMPTY, SET_UP, SHOW_ANSWER = JAPANESE.empty, JAPANESE.set_up, JAPANESE.show_answer
MISS_BOX, TIME_BOX = JAPANESE.miss_box, JAPANESE.time_box
kanji_of = JAPANESE.tile_of
CELL_COUNT = 81


def place_of(match):
    """The cell number (row × 9 + column, from 0) of a match of a cell's or an answer cell's name."""
    return (int(match["row"]) - 1) * 9 + int(match["column"]) - 1


def click(point, repeat=1, delay_ms=80, window=None):
    """Clicks the left button at `point` through the X server (XTEST), `repeat` times `delay_ms` apart: a point on
    the screen, or in the X window `window` (an id) when given."""
    relative = ["--window", str(window)] if window is not None else []
    subprocess.run(["xdotool", "mousemove", *relative, str(point[0]), str(point[1]),
                    "click", "--repeat", str(repeat), "--delay", str(delay_ms), "1"], check=True, timeout=10)


def start_game_with_screen_reader(session, executable, environment=None, names=JAPANESE):
    """Starts the accessibility bus and the game in `session`, with `environment` added to the session's (a
    language, say, in which the game's elements have `names`); returns the game's Popen, its X window id and a
    ScreenReader of its window, once the window is shown and on the bus."""
    session.start_accessibility_bus()
    game = session.start_game(executable, environment)
    window = session.wait_for_x_window(game)
    return game, window, ScreenReader(session.accessible_application(game)[0], names)


class ScreenReader:
    """Reads the game's window over the accessibility bus and hears its events, as a screen reader does."""

    def __init__(self, window, names=JAPANESE):
        """`names` are those of the language the game speaks in."""
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.window = window
        self.names = names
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
        for element in self.by_role(self.pyatspi.ROLE_LIST_ITEM):
            match = self.names.cell.fullmatch(element.name)
            if match:
                cells[place_of(match)] = element
        missing = [index for index, cell in enumerate(cells) if cell is None]
        assert not missing, f"no board cell named for places {missing}"
        return cells

    def news(self, events):
        """The names of the announcer's notifications each time one said it was showing, among `events` (as
        hear_until returns them). A name is read when this is called: the announcer takes a notification for news
        again only after its others, so read this before that many more pieces of news come."""
        return [source[0].name for kind, source, _ in events
                if kind == "object:state-changed:showing" and source.getRole() == self.pyatspi.ROLE_NOTIFICATION]

    def palette_slot(self, slot):
        return self.named(self.names.palette_slot.format(slot + 1))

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

    def is_focused(self, element):
        return element.getState().contains(self.pyatspi.STATE_FOCUSED)

    def shown_answers(self):
        """The solution's kanji by cell while the answer is shown over the board, None where it is not: an empty board
        cell is then named after its answer, and a filled one holds its answer's tile already."""
        answers = [None] * CELL_COUNT
        for element in self.by_role(self.pyatspi.ROLE_LIST_ITEM):
            match = self.names.answer.fullmatch(element.name or "")
            if not match:
                match = self.names.cell.fullmatch(element.name or "")
                if match and match["tile"] == self.names.empty:
                    continue
            if match:
                answers[place_of(match)] = match["tile"]
        return answers

    def is_answer_shown(self):
        """Whether some board cell is named after its answer."""
        return any(self.names.answer.fullmatch(element.name or "")
                   for element in self.by_role(self.pyatspi.ROLE_LIST_ITEM))

    def click_aside(self):
        """A real click on the label over the palette, which runs nothing: the game takes the next press of the button
        pressed last as the player's own, not as a screen reader's retry of that press."""
        click(self.point_on_screen(self.by_role(self.pyatspi.ROLE_LABEL)[1]))

    def read_solution(self):
        """The solution of the problem set up, as kanji by cell: presses the show-answer button, reads the board cells
        by their names, and, after a click aside, presses it again to take the answer away."""
        toggle = self.named(self.names.show_answer)
        self.press(toggle)
        self.hear_until(lambda events: None not in self.shown_answers(), "the answer to be shown in all 81 cells")
        solution = self.shown_answers()
        self.click_aside()
        self.press(toggle)
        self.hear_until(lambda events: not self.is_answer_shown(), "the answer to be hidden")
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
    names = reader.names
    return wait_for(lambda: next((cell for cell in reader.cells() if names.tile_of(cell.name) != names.empty), None),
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
    miss_box = reader.named(reader.names.miss_box)
    before = int(reader.text_of(miss_box))
    click(reader.point_on_screen(given))
    wait_for(lambda: int(reader.text_of(miss_box)) == before + 1, f"the miss box to read {before + 1}", timeout)
