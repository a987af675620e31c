// The desktop's input settings: the XSETTINGS property read byte by byte, the settings handed to the toolkit as
// GTK takes them, and read from a settings manager on a real X display.
#include "DesktopInputSettings.h"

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
// Registering the map type lets QTest::addColumn and QFETCH carry it as a data column.
Q_DECLARE_METATYPE(Integers)

namespace {

// An XSETTINGS property written field by field, in either byte order.
class PropertyBytes {
public:
    // Writes the 12-byte header: a byte-order byte (1 for most significant byte first, 0 for
    // least) and three zero bytes, then the serial and the setting count as 32-bit fields. The
    // count is taken as given, so a property can claim more settings than it holds, as the "fewer
    // settings than counted" row does.
    explicit PropertyBytes(bool isBigEndian, quint32 count) : isBigEndian(isBigEndian)
    {
        bytes.append(char(isBigEndian ? 1 : 0)).append(3, '\0');
        card32(7); // the manager's serial
        card32(count);
    }

    // An integer is type 0: the common setting header, then the value's four bytes. A negative
    // value keeps its two's-complement pattern, so -1 is written as all ones.
    PropertyBytes &integer(const QByteArray &name, qint32 value) { return setting(0, name).card32(quint32(value)); }
    // A string is type 1: after the header comes a 32-bit length, then the bytes padded to a
    // multiple of four. "Adwaita" takes 4 + 8 bytes, and an empty string takes only its length
    // field.
    PropertyBytes &string(const QByteArray &name, const QByteArray &value)
    {
        setting(1, name).card32(quint32(value.size()));
        bytes.append(value).append(padding(value.size()), '\0');
        return *this;
    }
    // A colour is type 2 with eight value bytes, the size of four 16-bit channels. Only the size
    // matters, since the reader must step over it, so every byte is the same.
    PropertyBytes &colour(const QByteArray &name)
    {
        setting(2, name);
        bytes.append(8, '\x40');
        return *this;
    }
    // Gives any type byte a four-byte zero value, so a type outside 0 to 2 can sit among real
    // settings.
    PropertyBytes &ofType(quint8 type, const QByteArray &name) { return setting(type, name).card32(0); }
    // The property without its last `count` bytes.
    QByteArray cut(int count) const { return bytes.chopped(count); }
    // Lets a builder chain stand wherever a QByteArray is expected, as in the data rows.
    operator QByteArray() const { return bytes; }

private:
    // Counts the zero bytes up to the next multiple of four. Length 19 gives (4 - 3) % 4 = 1,
    // length 20 gives 0, and length 0 gives 0 rather than 4.
    static int padding(qsizetype length) { return int((4 - length % 4) % 4); }
    // Every setting starts with its type byte, a zero byte, the name's 16-bit length, the padded
    // name and a 32-bit serial. For "Net/DndDragThreshold" (20 bytes) that is 4 + 20 + 4 = 28
    // bytes before the value.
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
        // Encodes in the property's chosen byte order, not the host's, so both orders are tested
        // on any machine.
        isBigEndian ? qToBigEndian(value, field) : qToLittleEndian(value, field);
        bytes.append(field, 2);
        return *this;
    }
    PropertyBytes &card32(quint32 value)
    {
        char field[4];
        isBigEndian ? qToBigEndian(value, field) : qToLittleEndian(value, field);
        bytes.append(field, 4);
        return *this;
    }

    // Fixed at construction; every field written afterwards follows it.
    bool isBigEndian;
    QByteArray bytes;
};

struct Hints {
    int doubleClickInterval;
    int cursorFlashTime;
    int startDragDistance;
};

// Reads the three application hints that desktop settings can change.
Hints currentHints()
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    return {hints->mouseDoubleClickInterval(), hints->cursorFlashTime(), hints->startDragDistance()};
}

// Writes all three together, both to put known values in place and to restore the toolkit's own.
void setHints(const Hints &wanted)
{
    QStyleHints *hints = QGuiApplication::styleHints();
    hints->setMouseDoubleClickInterval(wanted.doubleClickInterval);
    hints->setCursorFlashTime(wanted.cursorFlashTime);
    hints->setStartDragDistance(wanted.startDragDistance);
}

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply *reply)
{
    // xcb allocates replies with malloc, so std::free releases them on every return path; a null
    // reply gives an empty pointer.
    return {reply, &std::free};
}

xcb_atom_t atom(xcb_connection_t *connection, const QByteArray &name)
{
    // Interns the name, creating the atom if it is absent (only_if_exists is false), and waits for
    // the reply.
    const auto reply = owned(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(name.size()), name.constData()),
                              nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// A settings manager on a connection of its own, as a desktop's settings daemon is: it owns the screen's
// settings selection with a window that holds the property. Gone, it leaves no owner.
class SettingsManager {
public:
    // xcb_connect with no display name uses DISPLAY and reports its screen number, and the loop
    // walks the roots to that screen. The window is a 1×1 input-only child of the root, never
    // mapped, which only holds the property and owns the selection.
    SettingsManager(const QByteArray &property)
    {
        int screenNumber = 0;
        connection = xcb_connect(nullptr, &screenNumber);
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int index = 0; index < screenNumber; ++index)
            xcb_screen_next(&screen);
        window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t settings = atom(connection, "_XSETTINGS_SETTINGS");
        // The property's type is the same atom as its name; format 8 makes the length a byte
        // count.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, settings, settings, 8,
                            uint32_t(property.size()), property.constData());
        const xcb_atom_t selection = atom(connection, "_XSETTINGS_S" + QByteArray::number(screenNumber));
        // For screen 0 the selection is "_XSETTINGS_S0". The property is set before ownership, so
        // a client that finds the owner already finds the settings.
        xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
        // Owned once the server has answered a later request.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    SettingsManager(const SettingsManager &) = delete;
    SettingsManager &operator=(const SettingsManager &) = delete;
    // Disconnecting makes the server destroy the window, taking its property and selection
    // ownership with it.
    ~SettingsManager() { xcb_disconnect(connection); }

    // xcb_connect returns a connection object even on failure, so failure only shows here.
    bool isConnected() const { return !xcb_connection_has_error(connection); }

private:
    xcb_connection_t *connection;
    xcb_window_t window;
};

// These names key the reader's results and are used both to build properties and to state
// expectations.
const QByteArray DoubleClickTime = "Net/DoubleClickTime";
const QByteArray CursorBlink = "Net/CursorBlink";
const QByteArray CursorBlinkTime = "Net/CursorBlinkTime";
const QByteArray DragThreshold = "Net/DndDragThreshold";

} // namespace

class DesktopInputSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Saves the toolkit's hints once, before any row changes them.
    void initTestCase() { toolkitHints = currentHints(); }
    // Runs after every row, so hints one row writes never reach the next, above all the X rows
    // that compare against the hints they find.
    void cleanup() { setHints(toolkitHints); }

    void readsTheIntegers_data();
    void readsTheIntegers();
    void appliesThemAsGtkDoes_data();
    void appliesThemAsGtkDoes();
    void followsTheDisplaysSettingsManager_data();
    void followsTheDisplaysSettingsManager();

private:
    Hints toolkitHints{};
};

void DesktopInputSettingsTest::readsTheIntegers_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<Integers>("integers");
    // As a manager on a little-endian machine writes one setting, byte by byte: the name's 19 bytes padded to 20.
    const QByteArray written = QByteArray::fromHex("00000000" "05000000" "01000000"
                                                   "00001300" "4e65742f446f75626c65436c69636b54696d6500" "02000000"
                                                   "90010000");
    // A property laid out by hand rather than by PropertyBytes, so the builder is checked against
    // real bytes too.
    QTest::newRow("one integer, as written") << written << Integers{{DoubleClickTime, 400}};
    // The same six settings in both byte orders. The reader must skip the strings and the colour
    // by their lengths and keep only the three integers, negative one included.
    for (const bool isBigEndian : {false, true}) {
        const char *order = isBigEndian ? ", most significant byte first" : ", least significant byte first";
        QTest::addRow("integers among strings and colours%s", order)
            << QByteArray(PropertyBytes(isBigEndian, 6)
                              .string("Net/ThemeName", "Adwaita")
                              .integer(DoubleClickTime, 250)
                              .colour("Gtk/Colour")
                              .integer(CursorBlink, 0)
                              .string("Gtk/FontName", "Cantarell 11")
                              .integer("Net/CursorBlinkTimeout", -1))
            << Integers{{DoubleClickTime, 250}, {CursorBlink, 0}, {"Net/CursorBlinkTimeout", -1}};
    }
    // The last integer setting takes 4 + 20 + 4 + 4 = 32 bytes.
    const PropertyBytes three = std::move(PropertyBytes(false, 3)
                                              .integer(DoubleClickTime, 300)
                                              .integer(CursorBlinkTime, 1200)
                                              .integer(DragThreshold, 8));
    // Dropping one byte leaves the last value three bytes long, so that setting is dropped and the
    // two whole ones are kept.
    QTest::newRow("cut short in the last value") << three.cut(1) << Integers{{DoubleClickTime, 300}, {CursorBlinkTime, 1200}};
    // Cutting 16 bytes removes the value, the serial and 8 of the name's 20 bytes, so the name
    // runs past the end.
    QTest::newRow("cut short in the last name")
        << three.cut(4 + 4 + 8) << Integers{{DoubleClickTime, 300}, {CursorBlinkTime, 1200}};
    // The count says 5 but only one setting follows; the reader stops at the end and keeps what it
    // read.
    QTest::newRow("fewer settings than counted")
        << QByteArray(PropertyBytes(false, 5).integer(DoubleClickTime, 300)) << Integers{{DoubleClickTime, 300}};
    // Reading stops at type 9 for good, so the well-formed DragThreshold after it is lost too.
    QTest::newRow("a type the format does not know ends the reading")
        << QByteArray(PropertyBytes(false, 3).integer(DoubleClickTime, 300).ofType(9, "Odd/Setting").integer(DragThreshold, 8))
        << Integers{{DoubleClickTime, 300}};
    QTest::newRow("no byte order") << QByteArray::fromHex("07000000" "05000000" "00000000") << Integers{};
    // Seven bytes fall short of the 12-byte header, so nothing is read.
    QTest::newRow("a header cut short") << QByteArray::fromHex("00000000" "050000") << Integers{};
    QTest::newRow("nothing") << QByteArray() << Integers{};
}

void DesktopInputSettingsTest::readsTheIntegers()
{
    QFETCH(QByteArray, property);
    QFETCH(Integers, integers);
    QCOMPARE(xSettingsIntegers(property), integers);
}

void DesktopInputSettingsTest::appliesThemAsGtkDoes_data()
{
    QTest::addColumn<Integers>("settings");
    // -1 for the toolkit's own.
    QTest::addColumn<int>("doubleClickInterval");
    QTest::addColumn<int>("cursorFlashTime");
    QTest::addColumn<int>("startDragDistance");
    // In the expected columns, -1 means the hint must keep the value it had before.
    QTest::newRow("none") << Integers{} << -1 << -1 << -1;
    QTest::newRow("all three")
        << Integers{{DoubleClickTime, 250}, {CursorBlink, 1}, {CursorBlinkTime, 1600}, {DragThreshold, 12}} << 250
        << 1600 << 12;
    // CursorBlink 0 wins over any blink time and sets a flash time of 0.
    QTest::newRow("a cursor that does not blink, whatever its time")
        << Integers{{CursorBlink, 0}, {CursorBlinkTime, 1600}} << -1 << 0 << -1;
    QTest::newRow("a blink time alone") << Integers{{CursorBlinkTime, 900}} << -1 << 900 << -1;
    // Zero and negative values are ignored, so each hint keeps its own.
    QTest::newRow("nothing and less than nothing")
        << Integers{{DoubleClickTime, 0}, {CursorBlinkTime, -5}, {DragThreshold, -1}} << -1 << -1 << -1;
}

void DesktopInputSettingsTest::appliesThemAsGtkDoes()
{
    QFETCH(Integers, settings);
    QFETCH(int, doubleClickInterval);
    QFETCH(int, cursorFlashTime);
    QFETCH(int, startDragDistance);
    // Values of their own, which a setting left alone keeps.
    const Hints before{4321, 5432, 65};
    // These values differ from every setting in the rows, so a hint that was kept can be told from
    // one that was set.
    setHints(before);
    // Acts on the application's real style hints, which is why cleanup restores them.
    applyDesktopInputSettings(*QGuiApplication::styleHints(), settings);
    const Hints after = currentHints();
    QCOMPARE(after.doubleClickInterval, doubleClickInterval < 0 ? before.doubleClickInterval : doubleClickInterval);
    QCOMPARE(after.cursorFlashTime, cursorFlashTime < 0 ? before.cursorFlashTime : cursorFlashTime);
    QCOMPARE(after.startDragDistance, startDragDistance < 0 ? before.startDragDistance : startDragDistance);
}

void DesktopInputSettingsTest::followsTheDisplaysSettingsManager_data()
{
    QTest::addColumn<bool>("hasManager");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<bool>("isFollowed");
    // Big-endian, with a string between the integers and no DragThreshold, so the drag distance
    // must stay as it is.
    const QByteArray desktop =
        PropertyBytes(true, 3).integer(DoubleClickTime, 321).string("Net/ThemeName", "Adwaita").integer(CursorBlink, 0);
    // First, while no manager has ever run on the display.
    QTest::newRow("no manager") << false << QByteArray() << false;
    QTest::newRow("a manager") << true << desktop << true;
    // "none" is four bytes, short of a 12-byte header: a manager is found, yet nothing is applied.
    QTest::newRow("a manager whose property is no settings") << true << QByteArray("none") << false;
}

// Through the toolkit's own connection, on the display's default screen, as the game does at start.
void DesktopInputSettingsTest::followsTheDisplaysSettingsManager()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display (QT_QPA_PLATFORM=xcb)");
    QFETCH(bool, hasManager);
    QFETCH(QByteArray, property);
    QFETCH(bool, isFollowed);
    // The optional holds the manager for this row only. Destroying it on return disconnects it, so
    // the next row finds no owner.
    std::optional<SettingsManager> manager;
    if (hasManager) {
        manager.emplace(property);
        QVERIFY(manager->isConnected());
    }
    // After cleanup these are the toolkit's own hints.
    const Hints before = currentHints();
    // The checks straight after this call run no event loop, so it must apply the settings before
    // it returns.
    followDesktopInputSettings(*qGuiApp);
    const Hints after = currentHints();
    QCOMPARE(after.doubleClickInterval, isFollowed ? 321 : before.doubleClickInterval);
    QCOMPARE(after.cursorFlashTime, isFollowed ? 0 : before.cursorFlashTime);
    QCOMPARE(after.startDragDistance, before.startDragDistance);
}

// QTEST_MAIN creates a QGuiApplication, which styleHints and the platform check need.
QTEST_MAIN(DesktopInputSettingsTest)
#include "DesktopInputSettingsTest.moc"
