// The desktop's settings: the XSETTINGS property read byte by byte, the input settings handed to the toolkit as GTK
// takes them, and a settings manager on a real X display followed as it starts, changes and goes.
#include "DesktopSettings.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QtEndian>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <map>

using namespace selvarin;

using Integers = std::map<QByteArray, qint32>;
using Strings = std::map<QByteArray, QByteArray>;
// Both maps are registered so data rows can carry them as columns.
Q_DECLARE_METATYPE(Integers)
Q_DECLARE_METATYPE(Strings)

namespace {

// An XSETTINGS property written field by field, in either byte order.
class PropertyBytes {
public:
    // Header: byte-order byte (1 for most significant first, 0 for least), three zero bytes,
    // serial, count. The count is not checked against the settings written.
    explicit PropertyBytes(bool isBigEndian, quint32 count) : isBigEndian(isBigEndian)
    {
        bytes.append(char(isBigEndian ? 1 : 0)).append(3, '\0');
        card32(7); // the manager's serial
        card32(count);
    }

    // Type 0: setting header plus four value bytes, with negatives kept as two's complement.
    PropertyBytes &integer(const QByteArray &name, qint32 value) { return setting(0, name).card32(quint32(value)); }
    // Type 1: a 32-bit length, then the bytes padded to four. "ocean" takes 4 + 8 bytes and ""
    // takes only the length.
    PropertyBytes &string(const QByteArray &name, const QByteArray &value)
    {
        setting(1, name).card32(quint32(value.size()));
        bytes.append(value).append(padding(value.size()), '\0');
        return *this;
    }
    // Type 2: eight bytes for four 16-bit channels; only the length matters to a reader skipping
    // it.
    PropertyBytes &colour(const QByteArray &name)
    {
        setting(2, name);
        bytes.append(8, '\x40');
        return *this;
    }
    // Gives any type a four-byte zero value, to place a type the format lacks among valid
    // settings.
    PropertyBytes &ofType(quint8 type, const QByteArray &name) { return setting(type, name).card32(0); }
    // The property without its last `count` bytes.
    QByteArray cut(int count) const { return bytes.chopped(count); }
    operator QByteArray() const { return bytes; }

private:
    // Padding to a multiple of four: 18 gives 2, 11 gives 1, and 0 gives 0.
    static int padding(qsizetype length) { return int((4 - length % 4) % 4); }
    // Type, a zero byte, the name's 16-bit length, the name padded to four, then a 32-bit serial.
    PropertyBytes &setting(quint8 type, const QByteArray &name)
    {
        bytes.append(char(type)).append('\0');
        card16(quint16(name.size()));
        bytes.append(name).append(padding(name.size()), '\0');
        return card32(3); // the serial of its last change
    }
    PropertyBytes &card16(quint16 value)
    {
        char field[2];
        isBigEndian ? qToBigEndian(value, field) : qToLittleEndian(value, field);
        bytes.append(field, 2);
        return *this;
    }
    // Written in the property's byte order, not the host's, so both orders get tested anywhere.
    PropertyBytes &card32(quint32 value)
    {
        char field[4];
        isBigEndian ? qToBigEndian(value, field) : qToLittleEndian(value, field);
        bytes.append(field, 4);
        return *this;
    }

    bool isBigEndian;
    QByteArray bytes;
};

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply *reply)
{
    // xcb replies come from malloc and are released with std::free; a null reply stays empty.
    return {reply, &std::free};
}

xcb_atom_t atom(xcb_connection_t *connection, const QByteArray &name)
{
    // Interns the name, creating the atom if needed, and blocks for the reply.
    const auto reply = owned(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(name.size()), name.constData()),
                              nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// A settings manager on a connection of its own, as a desktop's settings daemon is: it owns the screen's
// settings selection with a window that holds the property, and announces itself to the root window as it starts.
// Gone, it leaves no owner.
class SettingsManager {
public:
    // Connects through DISPLAY, walks to the reported screen's root and creates an unmapped 1×1
    // input-only window there. That window holds the settings and owns the selection.
    explicit SettingsManager(const QByteArray &property)
    {
        int screenNumber = 0;
        connection = xcb_connect(nullptr, &screenNumber);
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int index = 0; index < screenNumber; ++index)
            xcb_screen_next(&screen);
        window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // Kept as a field because every later publish writes the same property.
        settings = atom(connection, "_XSETTINGS_SETTINGS");
        // Published before taking the selection, so a client that sees the new owner already finds
        // its settings.
        publish(property);
        const xcb_atom_t selection = atom(connection, "_XSETTINGS_S" + QByteArray::number(screenNumber));
        xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
        // The ICCCM MANAGER client message, sent to the root with the structure-notify mask, lets
        // clients watching the root learn of a new owner without polling. Its data is the
        // timestamp, the selection atom and the owner window.
        xcb_client_message_event_t announcement{};
        announcement.response_type = XCB_CLIENT_MESSAGE;
        announcement.format = 32;
        announcement.window = screen.data->root;
        announcement.type = atom(connection, "MANAGER");
        announcement.data.data32[0] = XCB_CURRENT_TIME;
        announcement.data.data32[1] = selection;
        announcement.data.data32[2] = window;
        xcb_send_event(connection, false, screen.data->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&announcement));
        // Returns only once the server has processed everything above.
        sync();
    }
    SettingsManager(const SettingsManager &) = delete;
    SettingsManager &operator=(const SettingsManager &) = delete;
    ~SettingsManager() { xcb_disconnect(connection); }

    // A failed xcb_connect still yields a connection object, so failure shows only here.
    bool isConnected() const { return !xcb_connection_has_error(connection); }
    // Replaces the published settings, as a manager does when the player changes one.
    void publish(const QByteArray &property)
    {
        // Replace mode swaps the whole property, so any setting left out is gone. The sync makes
        // the change done before publish returns.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, settings, settings, 8,
                            uint32_t(property.size()), property.constData());
        sync();
    }

private:
    // Done once the server has answered a later request.
    void sync() { std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); }

    xcb_connection_t *connection;
    xcb_window_t window;
    // The _XSETTINGS_SETTINGS atom, interned once in the constructor.
    xcb_atom_t settings;
};

// Names used both to build properties and to key expected results.
const QByteArray DoubleClickTime = "Net/DoubleClickTime";
const QByteArray CursorBlink = "Net/CursorBlink";
const QByteArray CursorBlinkTime = "Net/CursorBlinkTime";
const QByteArray DragThreshold = "Net/DndDragThreshold";
const QByteArray EventSounds = "Net/EnableEventSounds";
const QByteArray SoundThemeName = "Net/SoundThemeName";

} // namespace

class DesktopSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheSettings_data();
    void readsTheSettings();
    void givesTheToolkitTheInputSettingsAsGtkTakesThem_data();
    void givesTheToolkitTheInputSettingsAsGtkTakesThem();
    void followsTheDisplaysSettingsManager();
    void readsAManagerThatRunsBeforeTheStart();
};

void DesktopSettingsTest::readsTheSettings_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<Integers>("integers");
    QTest::addColumn<Strings>("strings");
    // As a manager on a little-endian machine writes one setting, byte by byte: the name's 19 bytes padded to 20.
    const QByteArray written = QByteArray::fromHex("00000000" "05000000" "01000000"
                                                   "00001300" "4e65742f446f75626c65436c69636b54696d6500" "02000000"
                                                   "90010000");
    QTest::newRow("one integer, as written") << written << Integers{{DoubleClickTime, 400}} << Strings{};
    // Six settings in each byte order; integers and strings come back separately, and the colour
    // is skipped.
    for (const bool isBigEndian : {false, true}) {
        const char *order = isBigEndian ? ", most significant byte first" : ", least significant byte first";
        QTest::addRow("integers among strings and colours%s", order)
            << QByteArray(PropertyBytes(isBigEndian, 6)
                              .string(SoundThemeName, "ocean")
                              .integer(DoubleClickTime, 250)
                              .colour("Gtk/Colour")
                              .integer(EventSounds, 0)
                              .string("Gtk/FontName", "Cantarell 11")
                              .integer("Net/CursorBlinkTimeout", -1))
            << Integers{{DoubleClickTime, 250}, {EventSounds, 0}, {"Net/CursorBlinkTimeout", -1}}
            << Strings{{SoundThemeName, "ocean"}, {"Gtk/FontName", "Cantarell 11"}};
    }
    // The last setting takes 4 + 20 (18-byte name padded) + 4 serial + 4 length + 12
    // ("freedesktop" padded) = 44 bytes.
    const PropertyBytes three = std::move(PropertyBytes(false, 3)
                                              .integer(DoubleClickTime, 300)
                                              .integer(CursorBlinkTime, 1200)
                                              .string(SoundThemeName, "freedesktop"));
    const Integers two{{DoubleClickTime, 300}, {CursorBlinkTime, 1200}};
    // One byte removes only padding; the string itself is whole, yet the setting is still dropped.
    QTest::newRow("cut short in the last string's padding") << three.cut(1) << two << Strings{};
    // Four bytes removes the padding and the last 3 bytes of the string.
    QTest::newRow("cut short in the last string") << three.cut(4) << two << Strings{};
    // Cutting 40 bytes removes the string, its length, the serial and all 20 name bytes. Only the
    // setting's 4-byte start remains, its length promising 18 name bytes that are absent.
    QTest::newRow("cut short in the last name") << three.cut(4 + 12 + 4 + 20) << two << Strings{};
    // An empty value is kept as "", distinct from an absent setting.
    QTest::newRow("an empty string") << QByteArray(PropertyBytes(false, 1).string(SoundThemeName, ""))
                                     << Integers{} << Strings{{SoundThemeName, ""}};
    QTest::newRow("fewer settings than counted")
        << QByteArray(PropertyBytes(false, 5).integer(DoubleClickTime, 300)) << Integers{{DoubleClickTime, 300}}
        << Strings{};
    // Reading stops at type 9, losing the valid integer after it.
    QTest::newRow("a type the format does not know ends the reading")
        << QByteArray(
               PropertyBytes(false, 3).integer(DoubleClickTime, 300).ofType(9, "Odd/Setting").integer(DragThreshold, 8))
        << Integers{{DoubleClickTime, 300}} << Strings{};
    QTest::newRow("no byte order") << QByteArray::fromHex("07000000" "05000000" "00000000") << Integers{} << Strings{};
    // Seven bytes cannot hold the 12-byte header.
    QTest::newRow("a header cut short") << QByteArray::fromHex("00000000" "050000") << Integers{} << Strings{};
    QTest::newRow("nothing") << QByteArray() << Integers{} << Strings{};
}

void DesktopSettingsTest::readsTheSettings()
{
    QFETCH(QByteArray, property);
    QFETCH(Integers, integers);
    QFETCH(Strings, strings);
    const XSettings settings = readXSettings(property);
    QCOMPARE(settings.integers, integers);
    QCOMPARE(settings.strings, strings);
}

void DesktopSettingsTest::givesTheToolkitTheInputSettingsAsGtkTakesThem_data()
{
    QTest::addColumn<Integers>("settings");
    // -1 for the toolkit's own.
    QTest::addColumn<int>("doubleClickInterval");
    QTest::addColumn<int>("cursorFlashTime");
    QTest::addColumn<int>("startDragDistance");
    QTest::newRow("none") << Integers{} << -1 << -1 << -1;
    QTest::newRow("all three")
        << Integers{{DoubleClickTime, 250}, {CursorBlink, 1}, {CursorBlinkTime, 1600}, {DragThreshold, 12}} << 250
        << 1600 << 12;
    QTest::newRow("a cursor that does not blink, whatever its time")
        << Integers{{CursorBlink, 0}, {CursorBlinkTime, 1600}} << -1 << 0 << -1;
    QTest::newRow("a blink time alone") << Integers{{CursorBlinkTime, 900}} << -1 << 900 << -1;
    QTest::newRow("nothing and less than nothing")
        << Integers{{DoubleClickTime, 0}, {CursorBlinkTime, -5}, {DragThreshold, -1}} << -1 << -1 << -1;
}

// desktopInputHints is a pure function of the toolkit's hints and the settings, so nothing global
// needs restoring.
void DesktopSettingsTest::givesTheToolkitTheInputSettingsAsGtkTakesThem()
{
    QFETCH(Integers, settings);
    QFETCH(int, doubleClickInterval);
    QFETCH(int, cursorFlashTime);
    QFETCH(int, startDragDistance);
    // Values that differ from every setting in the rows, so a kept hint is distinguishable.
    const InputHints toolkit{4321, 5432, 65};
    const InputHints hints = desktopInputHints(toolkit, settings);
    QCOMPARE(hints.doubleClickInterval, doubleClickInterval < 0 ? toolkit.doubleClickInterval : doubleClickInterval);
    QCOMPARE(hints.cursorFlashTime, cursorFlashTime < 0 ? toolkit.cursorFlashTime : cursorFlashTime);
    QCOMPARE(hints.startDragDistance, startDragDistance < 0 ? toolkit.startDragDistance : startDragDistance);
}

namespace {

// Returns true when the platform is not xcb, in which case the X tests are skipped.
bool needsX()
{
    return QGuiApplication::platformName() != QLatin1String("xcb");
}

InputHints currentHints() { return InputHints::of(*QGuiApplication::styleHints()); }

} // namespace

// Through the toolkit's own connection, as the game does: no manager at the start, one that starts while the game
// runs, changes its settings, goes away, and comes again; each change reaches the toolkit and the beep through the
// connection's events alone.
void DesktopSettingsTest::followsTheDisplaysSettingsManager()
{
    if (needsX())
        QSKIP("needs an X display (QT_QPA_PLATFORM=xcb)");
    // The toolkit's hints before any desktop settings; the test ends back on them.
    const InputHints toolkit = currentHints();
    // With no manager on the display, sounds are on, the theme is empty and the hints are
    // unchanged.
    DesktopSettings desktop(*qGuiApp);
    QVERIFY(desktop.areEventSoundsOn());
    QCOMPARE(desktop.themeName(), QByteArray());
    QCOMPARE(currentHints(), toolkit);

    std::optional<SettingsManager> manager;
    // Big-endian first, so a later little-endian publish shows the order may change between
    // updates.
    manager.emplace(
        PropertyBytes(true, 3).integer(EventSounds, 0).string(SoundThemeName, "ocean").integer(DoubleClickTime, 321));
    QVERIFY(manager->isConnected());
    // QTRY_VERIFY keeps the event loop running, since changes arrive only as X events. Once sounds
    // read as off, the other values are compared at once, as they come from the same update.
    QTRY_VERIFY(!desktop.areEventSoundsOn());
    QCOMPARE(desktop.themeName(), QByteArray("ocean"));
    QCOMPARE(currentHints().doubleClickInterval, 321);

    manager->publish(
        PropertyBytes(false, 3).integer(EventSounds, 1).string(SoundThemeName, "freedesktop").integer(CursorBlink, 0));
    QTRY_VERIFY(desktop.areEventSoundsOn());
    QCOMPARE(desktop.themeName(), QByteArray("freedesktop"));
    // A setting the manager no longer gives is the toolkit's own again.
    QCOMPARE(currentHints(), (InputHints{toolkit.doubleClickInterval, 0, toolkit.startDragDistance}));

    // Only event sounds are published, so this change can be observed before the manager goes.
    manager->publish(PropertyBytes(false, 1).integer(EventSounds, 0));
    QTRY_VERIFY(!desktop.areEventSoundsOn());
    // Disconnecting leaves no owner; sounds, settings and hints all return to their defaults.
    manager.reset();
    QTRY_VERIFY(desktop.areEventSoundsOn());
    QCOMPARE(desktop.settings(), XSettings{});
    QCOMPARE(currentHints(), toolkit);

    // A manager that starts after another one left must be followed too.
    manager.emplace(PropertyBytes(false, 1).integer(DragThreshold, 17));
    QTRY_COMPARE(currentHints().startDragDistance, 17);
    manager.reset();
    QTRY_COMPARE(currentHints(), toolkit);
}

// A manager whose property is no settings gives none.
void DesktopSettingsTest::readsAManagerThatRunsBeforeTheStart()
{
    if (needsX())
        QSKIP("needs an X display (QT_QPA_PLATFORM=xcb)");
    const InputHints toolkit = currentHints();
    {
        // The manager exists before DesktopSettings is built, so the settings must be read at
        // construction; plain QCOMPARE allows no waiting.
        SettingsManager manager(PropertyBytes(true, 2).integer(DoubleClickTime, 321).string(SoundThemeName, "ocean"));
        const DesktopSettings desktop(*qGuiApp);
        QCOMPARE(desktop.themeName(), QByteArray("ocean"));
        QCOMPARE(currentHints().doubleClickInterval, 321);
    }
    // Puts back the toolkit's hints after the first block changed them, before the next case
    // compares against them.
    toolkit.applyTo(*QGuiApplication::styleHints());
    // "none" is too short to be a settings header, so no settings and no hint changes are
    // expected.
    SettingsManager manager("none");
    const DesktopSettings desktop(*qGuiApp);
    QCOMPARE(desktop.settings(), XSettings{});
    QCOMPARE(currentHints(), toolkit);
}

// QTEST_MAIN creates the QGuiApplication whose style hints and platform the tests use.
QTEST_MAIN(DesktopSettingsTest)
#include "DesktopSettingsTest.moc"
