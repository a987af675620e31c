#!/usr/bin/python3
# How much a blind player presses and hears to win problem 1: the real game and the real Orca in a private desktop
# session, played by keys alone, each key chosen from what Orca said after the last one.
"""Usage: benchmarks/blind_play.py SELVARIN [--language en|ja ...] [--verbose]

Plays problem 1 to its end once in each language given (English and Japanese by default), each on a desktop of its
own, and prints for each: the keys pressed per placement, the misses, and the seconds of speech per placement, as
espeak-ng at its default rate (the voice and rate that speech-dispatcher gives Orca unless told otherwise) says what
Orca spoke. Not a test: ctest never runs it.

The player has solved the problem on paper and has played it before: before Orca starts, the benchmark reads
through the accessibility bus the solution (from the answer layer), the given cells and the palette's order, as that
player knows them. From then on it has only its keys and Orca's speech, read from Orca's debug file as the test
orca_speaks_the_game reads it. Its route is planned once on paper: the tiles in the order, and each tile's cells in
the order, that need the fewest moves (arrows and Tab, from the palette slot up to the cells and back down), over
the layout that the README describes: the board walked by row and column, Down from the bottom row to the palette
slot under the column, Tab and Shift+Tab to the next and previous cell in reading order. Every move is then chosen
from where Orca last said the focus is, so a move that lands elsewhere is simply walked on from there. Orca's left
click (KP_Divide) selects and places; the player waits for the result to be said, and asks where-am-I (KP_Enter)
only when nothing is said within PATIENCE_SECONDS. It sets the problem up itself (Tab to the set-up button, space,
Shift+Tab back to the board); those three keys count too.
"""
import argparse
import collections
import itertools
import os
import re
import subprocess
import sys
import tempfile
import time
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "session"))
# A whole game takes minutes: the session's deadline, made for tests, is set to cover it.
os.environ.setdefault("SELVARIN_SESSION_DEADLINE_SECONDS", "3600")

from desktop_session import DesktopSession, wait_for  # noqa: E402 - the session tests' harness, found above
from orca_speaks_the_game import LANGUAGES, Orca, key  # noqa: E402
from screen_reader import start_game_with_screen_reader  # noqa: E402

# How long the player waits for Orca to say what a key did before taking it as silence, and how many moves in a row
# may meet silence before the player gives up.
PATIENCE_SECONDS = 5
SILENT_MOVES_TO_GIVE_UP = 3
CLICK = "KP_Divide"
WHERE_AM_I = "KP_Enter"
ROWS = COLUMNS = SLOTS = 9


class Speech:
    """What the player listens for in one language: where the focus is, a placement, a selection, a miss."""

    def __init__(self, voice, cell, slot, selected, miss):
        self.voice = voice
        self.cell, self.slot, self.selected, self.miss = map(re.compile, (cell, slot, selected, miss))

    def position(self, line):
        """Where `line` says the focus is: ("cell", index) or ("slot", number from 0), or None."""
        match = self.cell.search(line)
        if match:
            return "cell", (int(match[1]) - 1) * COLUMNS + int(match[2]) - 1
        match = self.slot.search(line)
        if match:
            return "slot", int(match[1]) - 1
        return None


SPEECH = {
    "en": Speech("en", cell=r"\b([1-9]) ([1-9])\b", slot=r"tile ([1-9])", selected=r" selected",
                 miss=r"Miss [0-9]+"),
    "ja": Speech("ja", cell=r"([1-9])の([1-9])", slot=r"([1-9])ばん", selected=r"を\u3000えらんだ",
                 miss=r"おてつき[0-9]+かい"),
}


# -- the player's map and route, worked out on paper -------------------------------------------------------------------

def moves_from(position):
    """The keys that the player expects to move the focus from `position`, and where each leads."""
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
        # The Tab order runs from cell 1 to cell 80 and on to palette slot 4; cell 0 and 1 lead elsewhere backwards.
        if number >= 1:
            moves["Tab"] = ("cell", number + 1) if number < ROWS * COLUMNS - 1 else ("slot", 4)
        if number >= 2:
            moves["shift+Tab"] = ("cell", number - 1)
    else:
        moves["Up"] = ("cell", (ROWS - 1) * COLUMNS + number)
        if number > 0:
            moves["Left"] = ("slot", number - 1)
        if number < SLOTS - 1:
            moves["Right"] = ("slot", number + 1)
    return moves


POSITIONS = [("cell", index) for index in range(ROWS * COLUMNS)] + [("slot", slot) for slot in range(SLOTS)]


def distances():
    """The fewest keys from every position to every other, by breadth-first search over the player's map."""
    table = {}
    for start in POSITIONS:
        reached = {start: 0}
        queue = collections.deque([start])
        while queue:
            here = queue.popleft()
            for there in moves_from(here).values():
                if there not in reached:
                    reached[there] = reached[here] + 1
                    queue.append(there)
        table[start] = reached
    return table


def tile_route(distance, start, cells, end):
    """The fewest moves from `start` through all of `cells` (positions), ending at `end` (or anywhere, if None); returns
    (moves, cells in that order). Exact, over subsets: a tile has at most nine cells."""
    best = {}
    for index, cell in enumerate(cells):
        best[(1 << index, index)] = (distance[start][cell], [cell])
    for mask in range(1, 1 << len(cells)):
        for last in range(len(cells)):
            if (mask, last) not in best:
                continue
            moves, order = best[(mask, last)]
            for following in range(len(cells)):
                if mask & (1 << following):
                    continue
                key_ = (mask | 1 << following, following)
                candidate = moves + distance[cells[last]][cells[following]]
                if key_ not in best or candidate < best[key_][0]:
                    best[key_] = (candidate, order + [cells[following]])
    full = (1 << len(cells)) - 1
    return min(((moves + (distance[order[-1]][end] if end else 0), order)
                for (mask, _), (moves, order) in best.items() if mask == full), key=lambda route: route[0])


def plan(distance, start, cells_of_slot):
    """The route of fewest moves from `start`: a list of (slot to select, cells to place it in, in order)."""
    slots = sorted(cells_of_slot)
    routes = {(slot, following): tile_route(distance, ("slot", slot), cells_of_slot[slot],
                                            ("slot", following) if following is not None else None)
              for slot in slots for following in slots + [None] if following != slot}
    best = None
    for order in itertools.permutations(slots):
        moves = distance[start][("slot", order[0])]
        moves += sum(routes[(slot, following)][0] for slot, following in zip(order, list(order[1:]) + [None]))
        if best is None or moves < best[0]:
            best = (moves, order)
    _, order = best
    return [(slot, routes[(slot, following)][1]) for slot, following in zip(order, list(order[1:]) + [None])]


# -- the player at the keyboard ------------------------------------------------------------------------------------

class Lost(RuntimeError):
    """The player cannot find the way: the moves say nothing."""


class Player:
    """Presses keys and listens to Orca; keeps count of both."""

    def __init__(self, orca, speech, verbose):
        self.orca, self.speech, self.verbose = orca, speech, verbose
        self.silent_moves = 0
        self.surprises = 0
        self.keys = 0
        self.heard = []
        self.silences = 0
        self.questions = 0

    def press(self, name):
        key(name)
        self.keys += 1

    def listen(self, predicate, what):
        """Takes what Orca says until `predicate(line)` holds for a line; returns that line, or None after
        PATIENCE_SECONDS of waiting (the player takes that as silence)."""
        try:
            spoken = self.orca.hear_until(lambda spoken: any(predicate(line) for line in spoken), what,
                                          PATIENCE_SECONDS)
        except TimeoutError:
            spoken, self.orca.spoken = self.orca.spoken, []
            self.heard += spoken
            self.silences += 1
            if self.verbose:
                print(f"    ({what}: not heard; heard {spoken})")
            return None
        self.heard += spoken
        if self.verbose:
            print(f"    heard {spoken}")
        return next(line for line in reversed(spoken) if predicate(line))

    def move(self, key_name, here, expected):
        """Presses a key that should take the focus from `here` to `expected`; returns where Orca says it went."""
        self.press(key_name)
        if self.verbose:
            print(f"  {key_name}")
        line = self.listen(lambda line: self.speech.position(line) not in (None, here), f"where {key_name} went")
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
        line = self.listen(heard_result, what)
        if line is None:
            self.questions += 1
            self.press(WHERE_AM_I)
            line = self.listen(heard_result, f"{what}, asked with where-am-I")
        return line


def play(player, speech, distance, route, start, tiles):
    """Walks the route from `start`; returns (placements heard, misses heard, clicks whose result was not heard)."""
    here = start
    placements = misses = unheard = 0
    for slot, cells in route:
        tile = tiles[slot]
        steps = [(("slot", slot), lambda line, tile=tile: speech.selected.search(line) and tile in line, "selection")]
        steps += [(cell, None, "placement") for cell in cells]
        for target, heard, what in steps:
            while here != target:
                key_name, expected = min(((name, there) for name, there in moves_from(here).items()),
                                         key=lambda move: distance[move[1]][target])
                here = player.move(key_name, here, expected)
            if what == "placement":
                row, column = divmod(target[1], COLUMNS)
                cell = speech.cell

                def heard(line, row=row, column=column, tile=tile):
                    if speech.miss.search(line):
                        return True
                    match = cell.search(line)
                    return match and (int(match[1]), int(match[2])) == (row + 1, column + 1) and tile in line
            line = player.click(heard, f"the {what} of {tile}")
            if line is None:
                unheard += 1
            elif what == "placement":
                if speech.miss.search(line):
                    misses += 1
                else:
                    placements += 1
    return placements, misses, unheard


class Durations:
    """Seconds that espeak-ng takes to say a text in a voice, at its default rate; each text synthesised once."""

    def __init__(self, folder):
        self.folder = folder
        self.known = {}

    def of(self, text, voice):
        if (text, voice) not in self.known:
            path = os.path.join(self.folder, "spoken.wav")
            subprocess.run(["espeak-ng", "-v", voice, "-w", path, text], check=True, timeout=60)
            with wave.open(path) as sound:
                self.known[(text, voice)] = sound.getnframes() / sound.getframerate()
        return self.known[(text, voice)]


def kind_of(line, speech, language):
    """What an utterance of Orca's was, to sum the speech by: a name of where the focus went (or of a cell that a
    placement's news or a where-am-I read), the word that says a notification, a piece of news, the name of a key
    that Orca echoes (Orca says those with a blank after them), or any other text as itself."""
    position = speech.position(line)
    if position and not speech.selected.search(line):
        return "names of cells (a placement's news too)" if position[0] == "cell" else "names of palette slots"
    if line.strip(" .。") == language.notification:
        return "the word notification"
    if speech.selected.search(line) or speech.miss.search(line) or language.completion.search(line) \
            or language.limit in line:
        return "news"
    if line.endswith(" ") and len(line.split()) == 1 or line in ("left shift ", "right shift "):
        return "echoed keys"
    return line


def play_in_language(selvarin, language_code, verbose):
    language, speech = LANGUAGES[language_code], SPEECH[language_code]
    names = language.names
    with DesktopSession() as session:
        environment = session.locale_environment(language.locale)
        _, window, reader = start_game_with_screen_reader(session, selvarin, environment, names)
        # What the player knows from paper: the solution, the given cells, the palette's order.
        reader.press(reader.named(names.set_up))
        wait_for(lambda: any(names.tile_of(cell.name) == names.empty for cell in reader.cells()), "problem 1 set up")
        solution = reader.read_solution()
        empty = [index for index, cell in enumerate(reader.cells()) if names.tile_of(cell.name) == names.empty]
        tiles = [names.tile_of(reader.palette_slot(slot).name) for slot in range(SLOTS)]
        cells_of_slot = collections.defaultdict(list)
        for index in empty:
            cells_of_slot[tiles.index(solution[index])].append(("cell", index))
        distance = distances()

        subprocess.run(["xdotool", "windowfocus", str(window)], check=True, timeout=10)
        orca = Orca(session, environment)
        orca.hear_until(lambda spoken: any(speech.position(line) for line in spoken),
                        "Orca to start and read the focused board cell", 60)
        player = Player(orca, speech, verbose)
        started = time.monotonic()

        # A fresh game of problem 1, set up from the keyboard: Tab to the set-up button, space, back to cell 0.
        player.press("Tab")
        player.listen(lambda line: names.set_up in line, "the set-up button")
        player.press("space")
        player.listen(lambda line: language.limit in line, "the news of the set-up")
        player.press("shift+Tab")
        here = speech.position(player.listen(lambda line: speech.position(line) is not None, "the first cell") or "")
        here = here or ("cell", 0)

        route = plan(distance, here, cells_of_slot)
        lost = None
        placements = misses = unheard = 0
        completion = None
        try:
            placements, misses, unheard = play(player, speech, distance, route, here, tiles)
            # The completion comes with the last placement's news, or after it.
            completion = next((line for line in player.heard if language.completion.search(line)), None) \
                or player.listen(lambda line: language.completion.search(line), "the completion")
        except Lost as error:
            lost = str(error)
        seconds = time.monotonic() - started

    with tempfile.TemporaryDirectory(prefix="blind-play-") as folder:
        durations = Durations(folder)
        where = collections.Counter()
        for line in player.heard:
            where[kind_of(line, speech, language)] += durations.of(line, speech.voice)
        speech_seconds = sum(where.values())
    return {
        "language": language_code, "cells": len(empty), "placements": placements, "misses": misses, "unheard": unheard,
        "keys": player.keys,
        "speech seconds": speech_seconds, "utterances": len(player.heard), "silences": player.silences,
        "where-am-I": player.questions, "surprises": player.surprises, "completed": bool(completion),
        "lost": lost, "wall seconds": seconds, "speech by kind": where,
    }


def report(result):
    placements = result["cells"]
    print(f"{result['language']}: {result['cells']} cells to fill, {result['placements']} placements heard, "
          f"{result['misses']} misses, "
          f"{result['unheard']} clicks whose result went unsaid, "
          f"{result['keys']} keys ({result['keys'] / placements:.2f} per placement), "
          f"{result['speech seconds']:.0f} s of speech ({result['speech seconds'] / placements:.1f} s per placement, "
          f"{result['utterances']} utterances), {result['silences']} keys met silence, "
          f"{result['where-am-I']} where-am-I, {result['surprises']} moves that went elsewhere than planned, "
          f"completed: {result['completed']}, {result['wall seconds']:.0f} s of play", flush=True)
    for kind, seconds in result["speech by kind"].most_common(6):
        print(f"    {seconds / placements:5.1f} s per placement: {kind}")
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
        report(play_in_language(options.selvarin, languages[0], options.verbose))
        return 0
    # One desktop session per process (libatspi keeps its first bus): each language is played in a process of its own.
    status = 0
    for language in languages:
        command = [sys.executable, os.path.abspath(__file__), options.selvarin, "--language", language, "--one"]
        status |= subprocess.run(command + (["--verbose"] if options.verbose else []), check=False).returncode
    return status


if __name__ == "__main__":
    sys.exit(main())
