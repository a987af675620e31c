// The X bell on a real X server: whether the desktop handles it, followed as a window manager switches the server's
// own beep off and on, and the bell rung for the game's window as the desktop hears it.
#include "XkbWindowBell.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <X11/XKBlib.h>

using namespace selvarin;

namespace {

// The desktop's side, on a connection of its own as a window manager's: it switches the server's beep off and on
// and hears the bells.
class Desktop {
public:
    Desktop() : display(XOpenDisplay(nullptr))
    {
        int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        if (!display || !XkbQueryExtension(display, &opcode, &eventBase, &error, &major, &minor))
            return;
        XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
        XSync(display, false);
    }
    ~Desktop()
    {
        if (display) {
            setAudibleBell(true);
            XCloseDisplay(display);
        }
    }
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    bool hasXkb() const { return display && eventBase; }
    void setAudibleBell(bool isOn)
    {
        XkbChangeEnabledControls(display, XkbUseCoreKbd, XkbAudibleBellMask, isOn ? XkbAudibleBellMask : 0);
        XSync(display, false);
    }
    // The windows named by the bells heard since the last call, in order.
    QList<Window> bells()
    {
        QList<Window> windows;
        XSync(display, false);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const auto *xkb = reinterpret_cast<const XkbEvent *>(&event);
            if (event.type == eventBase && xkb->any.xkb_type == XkbBellNotify)
                windows << xkb->bell.window;
        }
        return windows;
    }

private:
    Display *display;
    int eventBase = 0;
};

} // namespace

class XkbWindowBellTest : public QObject {
    Q_OBJECT

private slots:
    void followsWhetherTheDesktopHandlesTheBell();
    void ringsForTheGamesWindow();
};

// As mutter does when it starts, and kaccess when its system bell is turned off: the server's own beep off means a
// desktop that handles the bell; seen through the toolkit's connection, without asking per beep.
void XkbWindowBellTest::followsWhetherTheDesktopHandlesTheBell()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display (QT_QPA_PLATFORM=xcb)");
    Desktop desktop;
    QVERIFY(desktop.hasXkb());
    const std::unique_ptr<XkbWindowBell> bell = XkbWindowBell::ofDisplay(*qGuiApp);
    QVERIFY(bell);
    QVERIFY(!bell->isHandledByDesktop());
    desktop.setAudibleBell(false);
    QTRY_VERIFY(bell->isHandledByDesktop());
    desktop.setAudibleBell(true);
    QTRY_VERIFY(!bell->isHandledByDesktop());

    // Made while the desktop handles it, and asked before any change comes.
    desktop.setAudibleBell(false);
    const std::unique_ptr<XkbWindowBell> later = XkbWindowBell::ofDisplay(*qGuiApp);
    QVERIFY(later->isHandledByDesktop());
}

// One bell a ring, naming the window that has the focus, as a window manager needs to flash it.
void XkbWindowBellTest::ringsForTheGamesWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display (QT_QPA_PLATFORM=xcb)");
    Desktop desktop;
    desktop.setAudibleBell(false);
    const std::unique_ptr<XkbWindowBell> bell = XkbWindowBell::ofDisplay(*qGuiApp);
    QWindow window;
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), &window);

    bell->ring();
    QList<Window> heard;
    QTRY_VERIFY((heard += desktop.bells(), !heard.isEmpty()));
    QCOMPARE(heard, QList<Window>{Window(window.winId())});
    // The server's own beep stays off: the bell is the desktop's alone.
    QVERIFY(bell->isHandledByDesktop());
}

QTEST_MAIN(XkbWindowBellTest)
#include "XkbWindowBellTest.moc"
