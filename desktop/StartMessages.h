// What the toolkit and its libraries say while the toolkit starts, held back until it is known whether it could.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <mutex>
#include <vector>

namespace selvarin {

// Where the toolkit cannot start (a display that is named but cannot be reached, a platform plugin that is not
// installed), it gives up with a fatal message, which would abort and dump core after a screenful of plugin advice,
// and the libraries it tried first (libwayland) write their own complaints straight to standard error. While this
// lives, the toolkit's messages are kept and what is written to standard error goes to a file of its own; at the
// toolkit's fatal message the one line of startFailureLine (ProgramStart.h) is printed instead and the program
// exits with a failure. One at a time: make it just before the QApplication, and call toolkitStarted once that is
// made.
class StartMessages {
public:
    StartMessages();
    // Without toolkitStarted, puts standard error and the message handler back and drops what was held.
    ~StartMessages();

    StartMessages(const StartMessages &) = delete;
    StartMessages &operator=(const StartMessages &) = delete;

    // The toolkit started after all: writes what the libraries wrote to standard error, then passes each message
    // to the message handler that was installed before, with its type and category, and puts that handler back.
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
    void giveBackStandardError();
    // Gives back standard error and the message handler that was installed before.
    void stopHolding();

    std::mutex mutex; // the toolkit's X thread may say something too
    std::vector<HeldMessage> held;
    QtMessageHandler previousHandler = nullptr;
    int standardError = -1; // the process's own standard error while it is held back
    int heldErrors = -1;    // the file that stands in for it
    bool isHolding = false;
};

} // namespace selvarin
