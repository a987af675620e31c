#!/usr/bin/python3
# How much a blind player presses and hears to win problem 1: the real game and the real Orca in a private desktop
# session, played by keys alone the way the README teaches them, each key chosen from what Orca said after the last.
"""Usage: benchmarks/blind_play.py SELVARIN [--language en|ja ...] [--verbose]

Plays problem 1 to its end once in each language given (English and Japanese by default), each on a desktop of its
own, and prints for each: the keys pressed per placement, the misses, the where-am-I asked, and the seconds of speech
per placement by kind (names heard while moving, news, Orca's role words, the word that says a notification, echoed
keys, Orca's "Could not find current location." with its count, the rest). A second of speech is a second of
espeak-ng at its default rate (the voice and rate that speech-dispatcher gives Orca unless told otherwise) saying
the utterance in its own language: Japanese where it holds kana or kanji, English otherwise, as Orca's own English
messages stay English on a Japanese desktop. It also times what Orca says for R (what a row still misses) on each
row of the fresh board. Not a test: ctest never runs it.

The player has solved the problem on paper and reads the README as a newcomer does: it uses only the keys that
"Playing by ear" teaches. The arrows walk the board by row and column, Down from the bottom row reaches the palette
slot under the column and Up comes back; E and Shift+E on a board cell jump to the next and previous empty cell in
reading order, wrapping around the board; Orca's left click (KP_Divide) selects and places; Tab, Space and Shift+Tab
set the problem up. Before Orca starts, the benchmark reads through the accessibility bus the solution (from the
answer layer), the given cells and the palette's order, as that player knows them. From then on it has only its
keys and Orca's speech, read from Orca's debug file as the test orca_speaks_the_game reads it.

The route is planned once on paper: the order of the tiles, by the fewest keys over the board as it is at the start,
and then, tile by tile, the order of that tile's cells over the board as it will be when the tile is placed (the
jumps pass the cells filled before). Every key is then chosen on a shortest path, by breadth-first search over a
model of where each key leads (the jumps depending on which cells are still empty), from where Orca last said the
focus is: a key that lands elsewhere is simply walked on from there. The player waits for the result of a click to
be said, and asks where-am-I (KP_Enter) only when nothing is said within PATIENCE_SECONDS.
"""
import argparse
import collections
import gettext
import itertools
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "session"))
# A whole game takes minutes: the session's deadline, made for tests, is set to cover it.
os.environ.setdefault("SELVARIN_SESSION_DEADLINE_SECONDS", "3600")

from desktop_session import DesktopSession, wait_for  # noqa: E402 - the session tests' harness, found above
from orca_plays_by_ear import EDGE, ROW_SUMMARY, whole_word  # noqa: E402
from orca_speaks_the_game import LANGUAGES, Orca, key  # noqa: E402
from screen_reader import start_game_with_screen_reader  # noqa: E402

# How long the player waits for Orca to say what a key did before taking it as silence, and how many moves in a row
# may meet silence before the player gives up.
PATIENCE_SECONDS = 5
SILENT_MOVES_TO_GIVE_UP = 3
CLICK = "KP_Divide"
WHERE_AM_I = "KP_Enter"
ROW_SUMMARY_KEY = "r"
ROWS = COLUMNS = SLOTS = 9
CELLS = ROWS * COLUMNS
# Orca's message after a click whose pointer it did not see move; its Japanese translation, where it has one, is
# looked up in Orca's own catalogue.
LOCATION_NOT_FOUND = "Could not find current location."
# Kana, kanji and the ideographic space and full stop: a line holding one is said by the Japanese voice.
JAPANESE_CHARACTERS = re.compile("[\u3000-\u303f\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")

KINDS = ("names while moving", "news", "Orca's role words", "the word notification", "echoed keys",
         LOCATION_NOT_FOUND, "names said again after a click", "other")


def pattern_of(form, any_value):
    """A regular expression for the text `form` with `any_value` (a pattern) in place of its {}, less its full stop."""
    return re.compile(re.escape(form.rstrip(".。")).replace(re.escape("{}"), any_value))


class Speech:
    """What the player listens for in one language (an orca_speaks_the_game.Language): where the focus is, a
    placement, a selection, a miss, an edge, a row's summary."""

    def __init__(self, language, language_code):
        self.language = language
        names = language.names
        self.cell = names.cell
        self.slot = re.compile(names.palette_slot.format("(?P<slot>[1-9])"))
        self.selected = pattern_of(language.selected, ".+")
        self.miss = pattern_of(language.miss_pattern, "[0-9]+")
        self.edge = re.compile(re.escape(EDGE[language_code]))
        self.row_summary = re.compile(ROW_SUMMARY[language_code].format(row="[1-9]"))

    def position(self, line):
        """Where `line` says the focus is: ("cell", index) or ("slot", number from 0), or None."""
        match = self.cell.search(line)
        if match:
            return "cell", (int(match["row"]) - 1) * COLUMNS + int(match["column"]) - 1
        match = self.slot.search(line)
        if match:
            return "slot", int(match["slot"]) - 1
        return None

    def tells_selection(self, line, tile):
        return self.language.selected.format(tile).rstrip(".。") in line

    def tells_placement(self, line, cell, tile):
        """Whether `line` names the board cell `cell` (a position) holding `tile`."""
        return self.position(line) == cell and whole_word(tile).search(line) is not None

    def is_news(self, line):
        language = self.language
        return any(pattern.search(line) for pattern in (self.selected, self.miss, self.edge, self.row_summary,
                                                        language.completion)) or language.limit in line


# -- the player's map and route, worked out on paper -------------------------------------------------------------------

POSITIONS = [("cell", index) for index in range(CELLS)] + [("slot", slot) for slot in range(SLOTS)]


def jumps(empty):
    """Where E and Shift+E lead from each board cell, with the cells in `empty` (a frozenset of indices) empty: the
    next and previous empty cell in reading order, wrapping; None where no other cell is empty."""
    ahead, back = [None] * CELLS, [None] * CELLS
    if empty:
        ordered = sorted(empty)
        for index in range(CELLS):
            following = next((cell for cell in ordered if cell > index), ordered[0])
            preceding = next((cell for cell in reversed(ordered) if cell < index), ordered[-1])
            ahead[index] = following if following != index else None
            back[index] = preceding if preceding != index else None
    return ahead, back


def moves_from(position, jump):
    """The keys that the README teaches to move the focus from `position`, and where each leads; `jump` is what
    jumps() gives for the board as it is."""
    kind, number = position
    moves = {}
    if kind == "cell":
        row, column = divmod(number, COLUMNS)
        if row > 0:
            moves["Up"] = ("cell", number - COLUMNS)
        moves["Down"] = ("cell", number + COLUMNS) if row < ROWS - 1 else ("slot", column)
        if column > 0:
            moves["Left"] = ("cell", number - 1)
        if column < COLUMNS - 1:
            moves["Right"] = ("cell", number + 1)
        for name, targets in zip(("e", "shift+e"), jump):
            if targets[number] is not None:
                moves[name] = ("cell", targets[number])
    else:
        moves["Up"] = ("cell", (ROWS - 1) * COLUMNS + number)
        if number > 0:
            moves["Left"] = ("slot", number - 1)
        if number < SLOTS - 1:
            moves["Right"] = ("slot", number + 1)
    return moves


class Map:
    """The fewest keys between positions, for each board (a frozenset of the empty cells) asked about."""

    def __init__(self):
        self.known = {}

    def distances_from(self, start, empty):
        """The fewest keys from `start` to every position, by breadth-first search."""
        if (start, empty) not in self.known:
            jump = self.jumps_of(empty)
            reached = {start: 0}
            queue = collections.deque([start])
            while queue:
                here = queue.popleft()
                for there in moves_from(here, jump).values():
                    if there not in reached:
                        reached[there] = reached[here] + 1
                        queue.append(there)
            self.known[(start, empty)] = reached
        return self.known[(start, empty)]

    def jumps_of(self, empty):
        if ("jumps", empty) not in self.known:
            self.known[("jumps", empty)] = jumps(empty)
        return self.known[("jumps", empty)]

    def distance(self, start, end, empty):
        return self.distances_from(start, empty)[end]

    def next_key(self, here, target, empty):
        """The key that starts a shortest path from `here` to `target`, and where it should lead."""
        moves = moves_from(here, self.jumps_of(empty)).items()
        return min(moves, key=lambda move: self.distance(move[1], target, empty))


def tile_route(board, start, cells, end, empty):
    """The fewest keys from `start` through all of `cells` (positions, each filled when reached), ending at `end` (or
    anywhere, if None), with `empty` the empty cells at the start; returns (keys, cells in that order). Exact, over
    subsets: a tile has at most nine cells."""
    def empty_after(mask):
        return empty - frozenset(cells[index][1] for index in range(len(cells)) if mask & (1 << index))

    best = {(1 << index, index): (board.distance(start, cell, empty), [cell]) for index, cell in enumerate(cells)}
    for mask in range(1, 1 << len(cells)):
        for last in range(len(cells)):
            if (mask, last) not in best:
                continue
            moves, order = best[(mask, last)]
            for following in range(len(cells)):
                if mask & (1 << following):
                    continue
                state = (mask | 1 << following, following)
                candidate = moves + board.distance(cells[last], cells[following], empty_after(mask))
                if state not in best or candidate < best[state][0]:
                    best[state] = (candidate, order + [cells[following]])
    full = (1 << len(cells)) - 1
    return min(((moves + (board.distance(order[-1], end, empty_after(full)) if end else 0), order)
                for (mask, _), (moves, order) in best.items() if mask == full), key=lambda route: route[0])


def plan(board, start, cells_of_slot, empty):
    """The route from `start`: a list of (slot to select, cells to place it in, in order). The tiles' order is the one
    of fewest keys over the board as it is at the start; each tile's cells are then ordered over the board as it will
    be when that tile comes."""
    slots = sorted(cells_of_slot)
    routes = {(slot, following): tile_route(board, ("slot", slot), cells_of_slot[slot],
                                            ("slot", following) if following is not None else None, empty)[0]
              for slot in slots for following in slots + [None] if following != slot}
    order = min(itertools.permutations(slots), key=lambda order: board.distance(start, ("slot", order[0]), empty)
                + sum(routes[pair] for pair in zip(order, list(order[1:]) + [None])))
    route = []
    for slot, following in zip(order, list(order[1:]) + [None]):
        end = ("slot", following) if following is not None else None
        _, cells = tile_route(board, ("slot", slot), cells_of_slot[slot], end, empty)
        route.append((slot, cells))
        empty -= frozenset(cell for _, cell in cells)
    return route


# -- the player at the keyboard ------------------------------------------------------------------------------------

class Lost(RuntimeError):
    """The player cannot find the way: the moves say nothing."""


class Player:
    """Presses keys and listens to Orca; keeps count of both, and of what each utterance followed."""

    def __init__(self, orca, speech, verbose):
        self.orca, self.speech, self.verbose = orca, speech, verbose
        self.silent_moves = 0
        self.surprises = 0
        self.keys = 0
        self.heard = []  # (what the key was: "move", "click", "question" or "set-up"; the line; whether it told the
        # result the player waited for)
        self.silences = 0
        self.questions = 0

    def press(self, name):
        key(name)
        self.keys += 1

    def listen(self, predicate, what, action):
        """Takes what Orca says until `predicate(line)` holds for a line; returns that line, or None after
        PATIENCE_SECONDS of waiting (the player takes that as silence)."""
        try:
            spoken = self.orca.hear_until(lambda spoken: any(predicate(line) for line in spoken), what,
                                          PATIENCE_SECONDS)
        except TimeoutError:
            spoken, self.orca.spoken = self.orca.spoken, []
            self.heard += [(action, line, False) for line in spoken]
            self.silences += 1
            if self.verbose:
                print(f"    ({what}: not heard; heard {spoken})")
            return None
        found = next(index for index in reversed(range(len(spoken))) if predicate(spoken[index]))
        self.heard += [(action, line, index == found) for index, line in enumerate(spoken)]
        if self.verbose:
            print(f"    heard {spoken}")
        return spoken[found]

    def move(self, key_name, here, expected):
        """Presses a key that should take the focus from `here` to `expected`; returns where Orca says it went."""
        self.press(key_name)
        if self.verbose:
            print(f"  {key_name}")
        line = self.listen(lambda line: self.speech.position(line) not in (None, here), f"where {key_name} went",
                           "move")
        if line is None:
            self.silent_moves += 1
            if self.silent_moves >= SILENT_MOVES_TO_GIVE_UP:
                raise Lost(f"{self.silent_moves} moves in a row said nothing, the last {key_name} from {here}")
            return here
        self.silent_moves = 0
        there = self.speech.position(line)
        if there != expected:
            self.surprises += 1
        return there

    def click(self, heard_result, what):
        """Clicks the focused element with Orca's click; returns the line that said the result, asking where-am-I
        when nothing is said in time."""
        self.press(CLICK)
        if self.verbose:
            print(f"  {CLICK} ({what})")
        line = self.listen(heard_result, what, "click")
        if line is None:
            self.questions += 1
            self.press(WHERE_AM_I)
            line = self.listen(heard_result, f"{what}, asked with where-am-I", "click")
        return line


def walk(player, board, here, target, empty):
    """Moves the focus from `here` to `target`, each key on a shortest path from where Orca said it went."""
    while here != target:
        key_name, expected = board.next_key(here, target, empty)
        here = player.move(key_name, here, expected)
    return here


def play(player, speech, board, route, start, tiles, empty):
    """Walks the route from `start` over the board whose empty cells are `empty`; returns (placements heard, misses
    heard, clicks whose result was not heard)."""
    here = start
    placements = misses = unheard = 0
    for slot, cells in route:
        tile = tiles[slot]
        steps = [(("slot", slot), lambda line, tile=tile: speech.tells_selection(line, tile), "selection")]
        steps += [(cell, None, "placement") for cell in cells]
        for target, heard, what in steps:
            here = walk(player, board, here, target, empty)
            if what == "placement":
                def heard(line, target=target, tile=tile):
                    return speech.miss.search(line) or speech.tells_placement(line, target, tile)
            line = player.click(heard, f"the {what} of {tile}")
            if line is None:
                unheard += 1
            elif what == "placement":
                if speech.miss.search(line):
                    misses += 1
                else:
                    placements += 1
                    empty -= {target[1]}
    return placements, misses, unheard


def ask_every_row(player, speech, board, here, empty):
    """Presses R on a cell of each row, from the top row down; returns the focus's last position and, for each row,
    the lines that Orca said after R."""
    answers = []
    for row in range(ROWS):
        here = walk(player, board, here, ("cell", row * COLUMNS + here[1] % COLUMNS), empty)
        player.press(ROW_SUMMARY_KEY)
        before = len(player.heard)
        player.listen(lambda line: speech.row_summary.search(line), f"what row {row + 1} misses", "question")
        answers.append([line for _, line, _ in player.heard[before:]])
    return here, answers


# -- the seconds of speech --------------------------------------------------------------------------------------------

def voice_of(text):
    """The espeak-ng voice that says `text` in its own language."""
    return "ja" if JAPANESE_CHARACTERS.search(text) else "en"


class Durations:
    """Seconds that espeak-ng takes to say a text in its own language, at its default rate; each text synthesised
    once."""

    def __init__(self, folder):
        self.folder = folder
        self.known = {}

    def of(self, text):
        if not text.strip():
            return 0.0
        if text not in self.known:
            path = os.path.join(self.folder, "spoken.wav")
            subprocess.run(["espeak-ng", "-v", voice_of(text), "-w", path, text], check=True, timeout=60)
            with wave.open(path) as sound:
                self.known[text] = sound.getnframes() / sound.getframerate()
        return self.known[text]


class Vocabulary:
    """Orca's own words in the desktop's language that carry nothing of the game: the role words it says after a name
    (translated as Orca takes them from the desktop), the word before a notification's news, and its message after a
    click whose pointer it did not see move."""

    def __init__(self, language_code, notification, roles):
        desktop = gettext.translation("at-spi2-core", languages=[language_code], fallback=True)
        orca = gettext.translation("orca", languages=[language_code], fallback=True)
        self.notification = notification
        self.location_not_found = {LOCATION_NOT_FOUND, orca.gettext(LOCATION_NOT_FOUND)}
        words = sorted({desktop.gettext(role) for role in roles if role}, key=len, reverse=True)
        self.role_word = re.compile(f"[ \u3000]({'|'.join(map(re.escape, words))})[.。]?$") if words else None

    def role_of(self, line):
        """The role word that ends `line`, with its blank before it, or ""."""
        match = self.role_word.search(line) if self.role_word else None
        return match[0] if match else ""

    def notification_of(self, line):
        """The word that says a notification at the head of `line`, with its full stop, or ""."""
        match = re.match(f"{re.escape(self.notification)}[.。]? ?", line)
        return match[0] if match else ""


def speech_by_kind(heard, speech, vocabulary, durations):
    """The seconds of speech in `heard` (what Player.heard holds) summed by kind, how many utterances were Orca's
    "Could not find current location.", and the seconds of each text of the kind "other". An utterance's role word
    and notification word count as the time they add to it."""
    seconds = collections.Counter()
    others = collections.Counter()
    location_not_found = 0
    for action, line, told_result in heard:
        whole = durations.of(line)
        if line.strip() in vocabulary.location_not_found:
            seconds[LOCATION_NOT_FOUND] += whole
            location_not_found += 1
            continue
        # Orca says the name of a key it echoes with a blank after it ("slash ", "left shift ").
        if line.endswith(" ") and not speech.position(line) and not speech.is_news(line):
            seconds["echoed keys"] += whole
            continue
        rest = line[len(vocabulary.notification_of(line)):]
        rest_seconds = durations.of(rest)
        seconds["the word notification"] += whole - rest_seconds
        core = rest[:len(rest) - len(vocabulary.role_of(rest))]
        core_seconds = durations.of(core)
        seconds["Orca's role words"] += rest_seconds - core_seconds
        if not core.strip(" .。"):
            continue
        if (told_result and action == "click") or speech.is_news(core):
            kind = "news"
        elif speech.position(core) and action == "move":
            kind = "names while moving"
        elif speech.position(core):
            kind = "names said again after a click"
        else:
            kind = "other"
            others[core] += core_seconds
        seconds[kind] += core_seconds
    return seconds, location_not_found, others


# -- a game --------------------------------------------------------------------------------------------------------

def play_in_language(selvarin, language_code, verbose):
    language = LANGUAGES[language_code]
    speech = Speech(language, language_code)
    names = language.names
    with DesktopSession() as session:
        environment = session.locale_environment(language.locale)
        _, window, reader = start_game_with_screen_reader(session, selvarin, environment, names)
        # What the player knows from paper: the solution, the given cells, the palette's order.
        reader.press(reader.named(names.set_up))
        wait_for(lambda: any(names.tile_of(cell.name) == names.empty for cell in reader.cells()), "problem 1 set up")
        solution = reader.read_solution()
        empty = frozenset(index for index, cell in enumerate(reader.cells())
                          if names.tile_of(cell.name) == names.empty)
        tiles = [names.tile_of(reader.palette_slot(slot).name) for slot in range(SLOTS)]
        cells_of_slot = collections.defaultdict(list)
        for index in sorted(empty):
            cells_of_slot[tiles.index(solution[index])].append(("cell", index))
        roles = {element.getRoleName() for element in reader.elements}

        subprocess.run(["xdotool", "windowfocus", str(window)], check=True, timeout=10)
        orca = Orca(session, environment)
        orca.hear_until(lambda spoken: any(speech.position(line) for line in spoken),
                        "Orca to start and read the focused board cell", 60)
        player = Player(orca, speech, verbose)
        board = Map()
        started = time.monotonic()

        # A fresh game of problem 1, set up from the keyboard: Tab to the set-up button, space, back to cell 0.
        player.press("Tab")
        player.listen(lambda line: names.set_up in line, "the set-up button", "set-up")
        player.press("space")
        player.listen(lambda line: language.limit in line, "the news of the set-up", "set-up")
        player.press("shift+Tab")
        here = speech.position(player.listen(lambda line: speech.position(line) is not None, "the first cell",
                                             "set-up") or "")
        here = here or ("cell", 0)

        # What each row misses, asked on the fresh board; those keys and words are not the game's.
        asking = Player(orca, speech, verbose)
        here, row_answers = ask_every_row(asking, speech, board, here, empty)

        route = plan(board, here, cells_of_slot, empty)
        lost = None
        placements = misses = unheard = 0
        completion = None
        try:
            placements, misses, unheard = play(player, speech, board, route, here, tiles, empty)
            # The completion comes with the last placement's news, or after it.
            completion = next((line for _, line, _ in player.heard if language.completion.search(line)), None) \
                or player.listen(lambda line: language.completion.search(line), "the completion", "click")
        except Lost as error:
            lost = str(error)
        seconds = time.monotonic() - started

    vocabulary = Vocabulary(language_code, language.notification, roles)
    with tempfile.TemporaryDirectory(prefix="blind-play-") as folder:
        durations = Durations(folder)
        by_kind, location_not_found, others = speech_by_kind(player.heard, speech, vocabulary, durations)
        row_seconds = [sum(durations.of(line) for line in answer) for answer in row_answers]
        row_news = [next((line for line in answer if speech.row_summary.search(line)), "") for answer in row_answers]
        row_news_seconds = [durations.of(line) for line in row_news]
    return {
        "language": language_code, "cells": len(empty), "placements": placements, "misses": misses, "unheard": unheard,
        "keys": player.keys, "speech seconds": sum(by_kind.values()), "utterances": len(player.heard),
        "silences": player.silences, "where-am-I": player.questions, "surprises": player.surprises,
        "completed": bool(completion), "lost": lost, "wall seconds": seconds, "speech by kind": by_kind,
        "location not found": location_not_found, "others": others, "row seconds": row_seconds,
        "row news": row_news, "row news seconds": row_news_seconds,
    }


def report(result, verbose):
    placements = result["cells"]
    print(f"{result['language']}: {result['cells']} cells to fill, {result['placements']} placements heard, "
          f"{result['misses']} misses, "
          f"{result['unheard']} clicks whose result went unsaid, "
          f"{result['keys']} keys ({result['keys'] / placements:.2f} per placement), "
          f"{result['speech seconds']:.0f} s of speech ({result['speech seconds'] / placements:.1f} s per placement, "
          f"{result['utterances']} utterances), {result['silences']} keys met silence, "
          f"{result['where-am-I']} where-am-I, {result['surprises']} moves that went elsewhere than planned, "
          f"{result['location not found']} times {LOCATION_NOT_FOUND!r}, "
          f"completed: {result['completed']}, {result['wall seconds']:.0f} s of play", flush=True)
    for kind in KINDS:
        print(f"    {result['speech by kind'][kind] / placements:5.2f} s per placement: {kind}")
    if verbose:
        for line, seconds in result["others"].most_common(10):
            print(f"        {seconds:6.1f} s in all: {line!r}")
    rows, news = result["row seconds"], result["row news seconds"]
    longest = max(range(len(rows)), key=lambda row: rows[row])
    print(f"    R on each row of the fresh board: {min(rows):.2f} to {max(rows):.2f} s of speech (median "
          f"{statistics.median(rows):.2f}), the news alone {min(news):.2f} to {max(news):.2f} s (median "
          f"{statistics.median(news):.2f}); the longest {result['row news'][longest]!r}", flush=True)
    if result["lost"]:
        print(f"{result['language']}: the player gave up: {result['lost']}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("selvarin")
    parser.add_argument("--language", action="append", choices=sorted(LANGUAGES))
    parser.add_argument("--verbose", action="store_true", help="print every key and what Orca said after it")
    parser.add_argument("--one", action="store_true", help=argparse.SUPPRESS)
    options = parser.parse_args()
    languages = options.language or ["en", "ja"]
    if options.one:
        report(play_in_language(options.selvarin, languages[0], options.verbose), options.verbose)
        return 0
    # One desktop session per process (libatspi keeps its first bus): each language is played in a process of its own.
    status = 0
    for language in languages:
        command = [sys.executable, os.path.abspath(__file__), options.selvarin, "--language", language, "--one"]
        status |= subprocess.run(command + (["--verbose"] if options.verbose else []), check=False).returncode
    return status


if __name__ == "__main__":
    sys.exit(main())
