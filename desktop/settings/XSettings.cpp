// Reading an XSETTINGS property through a data stream.
#include "XSettings.h"

#include <QDataStream>
#include <QIODevice>

#include <optional>

namespace selvarin {

namespace {

// The property's byte orders, as X11 numbers them.
constexpr char LeastSignificantFirst = 0;
constexpr char MostSignificantFirst = 1;

enum class SettingType : quint8 { Integer = 0, String = 1, Colour = 2 };

// Reads `length` bytes and the padding that makes them whole four-byte units; nothing where the data ends first.
std::optional<QByteArray> readPadded(QDataStream &stream, quint32 length)
{
    const quint32 padding = (4 - length % 4) % 4;
    if (stream.status() != QDataStream::Ok || stream.device()->bytesAvailable() < qint64(length) + padding)
        return std::nullopt;
    QByteArray text(length, Qt::Uninitialized);
    stream.readRawData(text.data(), int(length));
    stream.skipRawData(int(padding));
    return text;
}

// Reads one setting's value into `settings` under `name` (a colour is read and passed over); false where the
// data ends early or the type is unknown.
bool readValue(QDataStream &stream, quint8 type, const QByteArray &name, XSettings &settings)
{
    quint32 value = 0;
    switch (SettingType(type)) {
    case SettingType::Integer:
        stream >> value;
        if (stream.status() != QDataStream::Ok)
            return false;
        settings.integers[name] = qint32(value);
        return true;
    case SettingType::String: {
        stream >> value;
        const auto text = readPadded(stream, value);
        if (!text)
            return false;
        settings.strings[name] = *text;
        return true;
    }
    case SettingType::Colour:
        return stream.skipRawData(4 * 2) == 4 * 2; // red, blue, green, alpha
    }
    return false;
}

} // namespace

XSettings readXSettings(const QByteArray &property)
{
    XSettings settings;
    if (property.isEmpty() || (property[0] != LeastSignificantFirst && property[0] != MostSignificantFirst))
        return settings;
    QDataStream stream(property);
    stream.setByteOrder(property[0] == MostSignificantFirst ? QDataStream::BigEndian : QDataStream::LittleEndian);
    // The byte order with three unused bytes, and the manager's serial, before the count.
    quint32 serial = 0;
    quint32 count = 0;
    stream.skipRawData(4);
    stream >> serial >> count;
    // A read past the end stops the stream: whatever follows is lost.
    for (quint32 index = 0; index < count && stream.status() == QDataStream::Ok; ++index) {
        quint8 type = 0;
        quint16 nameLength = 0;
        quint32 lastChange = 0;
        stream >> type;
        stream.skipRawData(1);
        stream >> nameLength;
        const auto name = readPadded(stream, nameLength);
        stream >> lastChange;
        if (!name || stream.status() != QDataStream::Ok || !readValue(stream, type, *name, settings))
            break;
    }
    return settings;
}

} // namespace selvarin
