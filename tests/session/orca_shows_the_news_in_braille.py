#!/usr/bin/python3
# The real game with the real screen reader and a braille display, on an English desktop: every piece of news that
# Orca speaks (a set-up, a miss, the completion, the end of a lost game) is flashed on the display with the same text
# and kept in Orca's notification history with it.
"""Usage: orca_shows_the_news_in_braille.py SELVARIN

The display is brltty's virtual one, played by this process (braille_display.py); Orca writes to it through BrlAPI,
as it does to a real display. A message longer than the display's 40 cells is read as its user reads it, panning
right with the display's own command.

Orca's user settings here differ from its defaults in two ways, each for the test's sake: a flashed message stays a
minute, not five seconds, so that the panning does not race the flash on a loaded machine; and the notification
history's list, which Orca 43 binds to no key, is bound to Orca+N, as its user would bind it in Orca's preferences.
The keyboard focus is on the set-up button, whose name never changes: Orca refreshes the display for a name change of
the focused element, which would end the flash early.
"""
import json
import os
import re
import subprocess
import sys
import time
import unittest
import warnings

from braille_display import BrailleDisplay
from desktop_session import DesktopSession
from orca_speaks_the_game import LANGUAGES, Orca, key, say
from screen_reader import start_game_with_screen_reader

SELVARIN = None
FLASH_MILLISECONDS = 60000
# The history's list: its newest entry first, Down to the next older one, Escape to leave it.
HISTORY_KEY = "n"


def orca_user_settings(pyatspi):
    """Orca's settings file (its JSON form) with the test's two changes from Orca's defaults."""
    # Orca's masks: the modifiers a binding looks at (all but the locking ones, Orca's own being bit 8), and the one it
    # needs pressed, the Orca key (Insert on a desktop keyboard).
    orca_modifier = 1 << 8
    considered = orca_modifier | sum(1 << modifier for modifier in (
        pyatspi.MODIFIER_SHIFT, pyatspi.MODIFIER_ALT, pyatspi.MODIFIER_CONTROL, pyatspi.MODIFIER_META2,
        pyatspi.MODIFIER_META3))
    profile = {
        "profile": ["Default", "default"],
        "enableBraille": True,
        "brailleFlashTime": FLASH_MILLISECONDS,
        "keybindings": {"enableNotificationMessageListModeHandler": [
            [HISTORY_KEY, str(considered), str(orca_modifier), "1"]]},
    }
    return {"general": {}, "pronunciations": {}, "keybindings": {}, "profiles": {"default": profile}}


def news_in(spoken, language):
    """The pieces of news that Orca spoke in `spoken`, each said alone, with no word for a notification before it."""
    for line in spoken:
        assert not line.startswith(language.notification), f"Orca said {line!r}"
    return language.news(spoken)


class OrcaShowsTheNewsInBraille(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.started = time.monotonic()
        cls.language = LANGUAGES["en"]
        cls.session = cls.enterClassContext(DesktopSession())
        cls.display = BrailleDisplay(cls.session)
        environment = cls.session.locale_environment(cls.language.locale)
        cls.game, window, cls.reader = start_game_with_screen_reader(cls.session, SELVARIN, environment,
                                                                     cls.language.names)
        subprocess.run(["xdotool", "windowfocus", str(window)], check=True, timeout=10)
        settings = os.path.join(os.environ["HOME"], ".local", "share", "orca")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "user-settings.conf"), "w", encoding="utf-8") as file:
            json.dump(orca_user_settings(cls.reader.pyatspi), file)
        cls.orca = Orca(cls.session, {**environment, **cls.display.client_environment})
        first_cell = cls.language.first_cell
        cls.orca.hear_until(lambda spoken: any(first_cell in line for line in spoken),
                            "Orca to start and read the focused board cell", 60)
        cls.display.wait_for_window(lambda text: text.startswith(first_cell),
                                    "Orca to show the focused board cell on the braille display", 60)
        # A key can take long to reach the game while Orca, which hears every key first, is busy starting up.
        key("Tab")
        cls.display.wait_for_window(lambda text: text.startswith(cls.language.names.set_up),
                                    "Orca to show the set-up button on the braille display", 60)
        cls.orca.hear_until(lambda spoken: any(line.startswith(cls.language.names.set_up) for line in spoken),
                            "Orca to read the set-up button", 60)
        print(f"session, brltty and Orca ready after {time.monotonic() - cls.started:.1f} s")

    @classmethod
    def tearDownClass(cls):
        print(f"the braille test took {time.monotonic() - cls.started:.1f} s")

    def hear_news(self, pattern, what):
        """Waits until Orca speaks a piece of news that ends with a text matching `pattern`, a regular expression,
        and checks that it spoke it once; returns the whole piece. Other news may come before it (a placement, a
        selection), and the news of the last placement comes with the completion as one piece."""
        language = self.language

        def matching(spoken):
            return [news for news in news_in(spoken, language) if re.search(f"(^| )(?:{pattern})$", news)]
        spoken = self.orca.hear_until(matching, f"Orca to speak {what}")
        self.assertEqual(len(matching(spoken)), 1, f"Orca spoke {spoken} for {what}")
        return matching(spoken)[0]

    def shows(self, news, what):
        """Checks that the display flashes `news` whole."""
        shown = self.display.read_message(news, what)
        say(f"{what}: spoken {news!r}, braille {shown!r}")
        self.assertEqual(shown, news, f"the braille display showed other text for {what} than Orca spoke")

    def test_news_are_flashed_on_the_display_and_kept_in_the_history(self):
        reader, language, names = self.reader, self.language, self.language.names
        set_up = reader.named(names.set_up)
        told = []

        def expect(pattern, what):
            news = self.hear_news(pattern, what)
            self.shows(news, what)
            told.append(news)
            return news

        reader.press(set_up)
        expect(re.escape(language.limit), "the set-up")
        cells = reader.cells()
        given = next(cell for cell in cells if names.tile_of(cell.name) != names.empty)
        reader.press(given)
        expect(re.escape(language.miss_pattern.format(1)), "the first miss")

        solution = reader.read_solution()
        tiles = [names.tile_of(reader.palette_slot(slot).name) for slot in range(9)]
        empty = [index for index, cell in enumerate(cells) if names.tile_of(cell.name) == names.empty]
        for index in empty:
            reader.press(reader.palette_slot(tiles.index(solution[index])))
            reader.press(cells[index])
        completion = expect(language.completion.pattern, "the completion")

        reader.press(set_up)
        expect(re.escape(language.limit), "the set-up of a new game")
        given = next(cell for cell in reader.cells() if names.tile_of(cell.name) != names.empty)
        for count in range(1, 10):
            reader.press(given)
            told.append(self.hear_news(re.escape(language.miss_pattern.format(count)), f"miss {count}"))
        reader.press(given)
        expect(re.escape(language.game_over), "the tenth miss")

        # The history, newest first, back to the completion (the selections and placements before it are news too,
        # and Orca keeps the last 55): each entry spoken and flashed with the text it was told with.
        key(f"Insert+{HISTORY_KEY}")
        newest = list(reversed(told))
        for age, news in enumerate(newest[:newest.index(completion) + 1]):
            if age:
                key("Down")
            self.orca.hear_until(lambda spoken, news=news: news in spoken, f"Orca to read {news!r} from its history")
            self.shows(news, f"entry {age + 1} of the notification history")
        key("Escape")


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    warnings.filterwarnings("ignore", category=ImportWarning)
    unittest.main(verbosity=2, warnings=False)
