// What the toolkit and its libraries say while the toolkit starts, held back until it is known whether it could.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace selvarin {

// Where the toolkit cannot start (a display named but unreachable, a platform plugin missing), it gives up with a
// fatal message, which would dump core after a screenful of plugin advice, while the libraries it tried first write
// their own complaints to standard error. While this lives, the toolkit's messages are kept and standard error goes to
// a file of its own; at a fatal message the one line of startFailureLine (ProgramStart.h) is printed instead and the
// program exits with a failure. One at a time: make it just before the QApplication; messages may come on any thread.
class StartMessages {
public:
    StartMessages();
    // Without toolkitStarted, puts standard error and the message handler back and drops what was held.
    ~StartMessages();

    StartMessages(const StartMessages &) = delete;
    StartMessages &operator=(const StartMessages &) = delete;

    // The toolkit started after all: writes what the libraries wrote to standard error, then passes each message, with
    // its type and category, to the handler installed before, which from now on gets every message again.
    void toolkitStarted();

private:
    // A message as the toolkit said it, kept with what its handler needs to pass it on later.
    struct HeldMessage {
        QtMsgType type;
        QByteArray category;
        QByteArray file;
        QByteArray function;
        int line;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &message);
    // Ends holding and gives back standard error; returns what was held. Call with the hook's lock held.
    std::vector<HeldMessage> stopHolding();
    void giveBackStandardError();

    std::vector<HeldMessage> held;
    int standardError = -1; // the process's own standard error while it is held back
    int heldErrors = -1;    // the file that stands in for it
};

} // namespace selvarin
