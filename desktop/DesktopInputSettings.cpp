// Reading the desktop's input settings from its XSETTINGS manager and handing them to the toolkit.
#include "DesktopInputSettings.h"

#include "X11Property.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QtEndian>

#include <X11/Xlib.h>

#include <optional>

namespace selvarin {

namespace {

// The property's byte orders, as X11 numbers them.
constexpr char LeastSignificantFirst = 0;
constexpr char MostSignificantFirst = 1;

enum class SettingType : quint8 { Integer = 0, String = 1, Colour = 2 };

// Reads the property front to back; a read past its end fails and moves nothing.
class PropertyReader {
public:
    PropertyReader(const QByteArray &data, bool isBigEndian) : data(data), isBigEndian(isBigEndian) {}

    std::optional<quint8> card8() { return number<quint8>(); }
    std::optional<quint16> card16() { return number<quint16>(); }
    std::optional<quint32> card32() { return number<quint32>(); }
    std::optional<QByteArray> text(quint32 length)
    {
        const qsizetype start = at;
        if (!take(length))
            return std::nullopt;
        return data.mid(start, length);
    }
    // Strings are padded to whole four-byte units.
    bool skipPadding(quint32 length) { return take((4 - length % 4) % 4); }
    bool skip(qsizetype length) { return take(length); }

private:
    bool take(qsizetype length)
    {
        if (length > data.size() - at)
            return false;
        at += length;
        return true;
    }
    template <typename Number>
    std::optional<Number> number()
    {
        if (!take(sizeof(Number)))
            return std::nullopt;
        const char *bytes = data.constData() + at - sizeof(Number);
        return isBigEndian ? qFromBigEndian<Number>(bytes) : qFromLittleEndian<Number>(bytes);
    }

    const QByteArray &data;
    const bool isBigEndian;
    qsizetype at = 0;
};

// One setting's value: the integer, or nothing for a string or a colour; false where the data ends early or
// the type is unknown.
bool readValue(PropertyReader &reader, quint8 type, std::optional<qint32> &integer)
{
    switch (SettingType(type)) {
    case SettingType::Integer:
        if (const auto value = reader.card32()) {
            integer = qint32(*value);
            return true;
        }
        return false;
    case SettingType::String: {
        const auto length = reader.card32();
        return length && reader.skip(*length) && reader.skipPadding(*length);
    }
    case SettingType::Colour:
        return reader.skip(4 * 2); // red, blue, green, alpha
    }
    return false;
}

// The desktop's setting names, as gnome-settings-daemon, xfsettingsd and xsettingsd publish them.
constexpr auto DoubleClickTime = "Net/DoubleClickTime";
constexpr auto CursorBlink = "Net/CursorBlink";
constexpr auto CursorBlinkTime = "Net/CursorBlinkTime";
constexpr auto DragThreshold = "Net/DndDragThreshold";

std::optional<qint32> positive(const std::map<QByteArray, qint32> &settings, const char *name)
{
    const auto found = settings.find(name);
    if (found == settings.end() || found->second <= 0)
        return std::nullopt;
    return found->second;
}

// The bytes of the settings manager's property for `screen`, or nothing where no manager runs.
std::optional<QByteArray> readSettingsProperty(xcb_connection_t *connection, int screen)
{
    const QByteArray selectionName = "_XSETTINGS_S" + QByteArray::number(screen);
    const QByteArray propertyName = "_XSETTINGS_SETTINGS";
    // Both names are asked for before either answer is waited for: one round trip for the two.
    const xcb_intern_atom_cookie_t selectionCookie =
        xcb_intern_atom(connection, true, uint16_t(selectionName.size()), selectionName.constData());
    const xcb_intern_atom_cookie_t propertyCookie =
        xcb_intern_atom(connection, true, uint16_t(propertyName.size()), propertyName.constData());
    const auto selection = ownedReply(xcb_intern_atom_reply(connection, selectionCookie, nullptr));
    const auto property = ownedReply(xcb_intern_atom_reply(connection, propertyCookie, nullptr));
    // An atom that does not exist yet has never been used on this display: no manager has run.
    if (!selection || !property || selection->atom == XCB_NONE || property->atom == XCB_NONE)
        return std::nullopt;
    const auto owner = ownedReply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection->atom), nullptr));
    if (!owner || owner->owner == XCB_NONE)
        return std::nullopt;
    // Far more than any desktop publishes; the length is counted in four-byte units.
    constexpr uint32_t MaximumUnits = 64 * 1024;
    return byteProperty(connection, owner->owner, property->atom, property->atom, MaximumUnits);
}

} // namespace

std::map<QByteArray, qint32> xSettingsIntegers(const QByteArray &property)
{
    std::map<QByteArray, qint32> integers;
    if (property.isEmpty() || (property[0] != LeastSignificantFirst && property[0] != MostSignificantFirst))
        return integers;
    PropertyReader reader(property, property[0] == MostSignificantFirst);
    // The byte order with three unused bytes, and the manager's serial, before the count.
    const auto count = reader.skip(4) && reader.card32() ? reader.card32() : std::nullopt;
    for (quint32 index = 0; count && index < *count; ++index) {
        const auto type = reader.card8();
        const auto nameLength = reader.skip(1) ? reader.card16() : std::nullopt;
        if (!type || !nameLength)
            break;
        const auto name = reader.text(*nameLength);
        std::optional<qint32> integer;
        if (!name || !reader.skipPadding(*nameLength) || !reader.card32() /* last change */
            || !readValue(reader, *type, integer))
            break;
        if (integer)
            integers[*name] = *integer;
    }
    return integers;
}

void applyDesktopInputSettings(QStyleHints &hints, const std::map<QByteArray, qint32> &settings)
{
    if (const auto interval = positive(settings, DoubleClickTime))
        hints.setMouseDoubleClickInterval(*interval);
    // GTK's blink time is one whole cycle, on and off, like the toolkit's flash time; no blink is a flash time
    // of 0.
    if (const auto blink = settings.find(CursorBlink); blink != settings.end() && blink->second == 0)
        hints.setCursorFlashTime(0);
    else if (const auto cycle = positive(settings, CursorBlinkTime))
        hints.setCursorFlashTime(*cycle);
    if (const auto distance = positive(settings, DragThreshold))
        hints.setStartDragDistance(*distance);
}

void followDesktopInputSettings(QGuiApplication &application)
{
    const auto *x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    // The settings are per screen; the toolkit shows its windows on the display's default one.
    const int screen = x11->display() ? DefaultScreen(x11->display()) : 0;
    if (const std::optional<QByteArray> property = readSettingsProperty(x11->connection(), screen))
        applyDesktopInputSettings(*QGuiApplication::styleHints(), xSettingsIntegers(*property));
}

} // namespace selvarin
