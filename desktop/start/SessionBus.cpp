// The session bus's address, looked up in the environment and the runtime folder, and the bridge kept off it.
#include "SessionBus.h"

#include <QDBusConnection>

#include <sys/stat.h>

#include <cstdio>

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

std::optional<QString> keepAccessibilityBridgeOff(const BridgeConnectionNames &names)
{
    for (const QString &name : {names.sessionBus, names.accessibilityBus})
        QDBusConnection::connectToBus(QString::fromLatin1(NoBusAddress), name);
    // The session bus as the bridge asks for it: where the toolkit's name holds, the dead connection comes back at
    // once, and no process is asked; where it does not, the bridge itself would connect here next.
    QString alive;
    if (QDBusConnection::sessionBus().isConnected())
        alive = QStringLiteral("session bus");
    else if (QDBusConnection(names.accessibilityBus).isConnected())
        alive = QStringLiteral("accessibility bus (%1)").arg(names.accessibilityBus);
    if (alive.isEmpty())
        return std::nullopt;
    const QString line = QStringLiteral("selvarin: the toolkit's %1 connection could not be kept off; the window may "
                                        "wait on the unanswering service")
                             .arg(alive);
    std::fprintf(stderr, "%s\n", qPrintable(line));
    return line;
}

} // namespace selvarin
