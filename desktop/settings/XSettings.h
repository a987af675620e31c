// The desktop's settings as an XSETTINGS manager publishes them: the format of its property.
#pragma once

#include <QByteArray>

#include <map>

namespace selvarin {

// The integer and string settings of an XSETTINGS property, by name. Colours are passed over.
struct XSettings {
    std::map<QByteArray, qint32> integers;
    std::map<QByteArray, QByteArray> strings;

    bool operator==(const XSettings &) const = default;
};

// The settings in `property` (the bytes of the manager's _XSETTINGS_SETTINGS). Whatever follows a setting that is
// cut short or of a type the format does not know is lost, and a property whose header is not one gives none.
XSettings readXSettings(const QByteArray &property);

} // namespace selvarin
