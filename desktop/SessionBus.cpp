// The session bus's address, looked up in the environment and the runtime folder.
#include "SessionBus.h"

#include <QtGlobal>

#include <sys/stat.h>

namespace selvarin {

QByteArray sessionBusAddress()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Without a runtime folder the libraries look in none: not at "/bus".
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeFolder.isEmpty())
        return {};
    const QByteArray socket = runtimeFolder + "/bus";
    struct stat status {};
    if (::stat(socket.constData(), &status) != 0 || !S_ISSOCK(status.st_mode))
        return {};
    return "unix:path=" + socket;
}

} // namespace selvarin
