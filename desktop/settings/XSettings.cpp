// Reading an XSETTINGS property byte by byte.
#include "XSettings.h"

#include <QtEndian>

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
    // Names and strings are padded to whole four-byte units.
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

// Reads one setting's value into `settings` under `name` (a colour is read and passed over); false where the
// data ends early or the type is unknown.
bool readValue(PropertyReader &reader, quint8 type, const QByteArray &name, XSettings &settings)
{
    switch (SettingType(type)) {
    case SettingType::Integer:
        if (const auto value = reader.card32()) {
            settings.integers[name] = qint32(*value);
            return true;
        }
        return false;
    case SettingType::String: {
        const auto length = reader.card32();
        const auto value = length ? reader.text(*length) : std::nullopt;
        if (!value || !reader.skipPadding(*length))
            return false;
        settings.strings[name] = *value;
        return true;
    }
    case SettingType::Colour:
        return reader.skip(4 * 2); // red, blue, green, alpha
    }
    return false;
}

} // namespace

XSettings readXSettings(const QByteArray &property)
{
    XSettings settings;
    if (property.isEmpty() || (property[0] != LeastSignificantFirst && property[0] != MostSignificantFirst))
        return settings;
    PropertyReader reader(property, property[0] == MostSignificantFirst);
    // The byte order with three unused bytes, and the manager's serial, before the count.
    const auto count = reader.skip(4) && reader.card32() ? reader.card32() : std::nullopt;
    for (quint32 index = 0; count && index < *count; ++index) {
        const auto type = reader.card8();
        const auto nameLength = reader.skip(1) ? reader.card16() : std::nullopt;
        if (!type || !nameLength)
            break;
        const auto name = reader.text(*nameLength);
        if (!name || !reader.skipPadding(*nameLength) || !reader.card32() /* last change */
            || !readValue(reader, *type, *name, settings))
            break;
    }
    return settings;
}

} // namespace selvarin
