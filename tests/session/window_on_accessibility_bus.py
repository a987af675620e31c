#!/usr/bin/python3
# The real game in a desktop session with a screen reader's bus: its window is there, named by its caption.
import sys
import unittest

from desktop_session import DesktopSession

SELVARIN = None
CAPTION = "Quenmaroギャラリー\u3000Selvarin"


class WindowOnAccessibilityBus(unittest.TestCase):
    def test_window_is_a_frame_named_by_its_caption(self):
        import pyatspi
        with DesktopSession() as session:
            session.start_accessibility_bus()
            game = session.start_game(SELVARIN)
            session.wait_for_x_window(game)
            application = session.accessible_application(game)
            window = application[0]
            print(f"screen reader hears the window: {window.getRoleName()} {window.name!r}")
            self.assertEqual(application.childCount, 1)
            self.assertEqual(window.getRole(), pyatspi.ROLE_FRAME)
            self.assertEqual(window.name, CAPTION)


if __name__ == "__main__":
    SELVARIN = sys.argv.pop(1)
    unittest.main(verbosity=2)
