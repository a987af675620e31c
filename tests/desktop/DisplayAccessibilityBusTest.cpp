// The accessibility bus that the X server's root window names, read as the toolkit's bridge reads it: on X11 from
// the root window's property, and nowhere else, also on a backend that offers an X11 interface with no connection.
#include "AccessibilityServicesCheck.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace selvarin;

namespace {

constexpr auto Property = "AT_SPI_BUS";

// The X connection of the test's application and its root window, as the accessibility bus's launcher sets it.
struct RootWindow {
    xcb_connection_t *connection;
    xcb_window_t root;
    xcb_atom_t atom;
};

RootWindow rootWindow()
{
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, std::strlen(Property), Property), nullptr),
        &std::free);
    return {connection, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root, atom->atom};
}

} // namespace

class DisplayAccessibilityBusTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheRootWindowOnX11Only();
};

void DisplayAccessibilityBusTest::readsTheRootWindowOnX11Only()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QCOMPARE(displayAccessibilityBusAddress(), QByteArray());
        return;
    }
    const RootWindow window = rootWindow();
    QCOMPARE(displayAccessibilityBusAddress(), QByteArray());
    const QByteArray address("unix:path=/run/user/1000/at-spi/bus_0,guid=0123456789abcdef0123456789abcdef");
    xcb_change_property(window.connection, XCB_PROP_MODE_REPLACE, window.root, window.atom, XCB_ATOM_STRING, 8,
                        address.size(), address.constData());
    QCOMPARE(displayAccessibilityBusAddress(), address);
    xcb_delete_property(window.connection, window.root, window.atom);
    QCOMPARE(displayAccessibilityBusAddress(), QByteArray());
}

QTEST_MAIN(DisplayAccessibilityBusTest)
#include "DisplayAccessibilityBusTest.moc"
