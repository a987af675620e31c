// Telling the D-Bus libraries that there is no session bus, rather than letting them start one.
#include "SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>

namespace selvarin {

namespace {

// The bus systemd's user session starts: the libraries look for it there when the environment names none.
bool hasRuntimeFolderBus()
{
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeFolder.isEmpty())
        return false;
    struct stat status {};
    return ::stat((runtimeFolder + "/bus").constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

void preventSessionBusAutolaunch()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") || hasRuntimeFolderBus())
        return;
    // No transport of this name exists, so connecting fails at once: the accessibility bridge stays off and
    // the settings are read without being watched, as they would be with the bus gone.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace selvarin
