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

    template <typename Number>
    std::optional<Number> number()
    {
        if (!skip(sizeof(Number)))
            return std::nullopt;
        const char *bytes = data.constData() + at - sizeof(Number);
        return isBigEndian ? qFromBigEndian<Number>(bytes) : qFromLittleEndian<Number>(bytes);
    }
    std::optional<QByteArray> text(quint32 length)
    {
        const qsizetype start = at;
        if (!skip(length))
            return std::nullopt;
        return data.mid(start, length);
    }
    // Names and strings are padded to whole four-byte units.
    bool skipPadding(quint32 length) { return skip((4 - length % 4) % 4); }
    bool skip(qsizetype length)
    {
        if (length > data.size() - at)
            return false;
        at += length;
        return true;
    }

private:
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
        if (const auto value = reader.number<quint32>()) {
            settings.integers[name] = qint32(*value);
            return true;
        }
        return false;
    case SettingType::String: {
        const auto length = reader.number<quint32>();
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
    const auto count = reader.skip(4) && reader.number<quint32>() ? reader.number<quint32>() : std::nullopt;
    for (quint32 index = 0; count && index < *count; ++index) {
        const auto type = reader.number<quint8>();
        const auto nameLength = reader.skip(1) ? reader.number<quint16>() : std::nullopt;
        if (!type || !nameLength)
            break;
        const auto name = reader.text(*nameLength);
        if (!name || !reader.skipPadding(*nameLength) || !reader.number<quint32>() /* last change */
            || !readValue(reader, *type, *name, settings))
            break;
    }
    return settings;
}

} // namespace selvarin
