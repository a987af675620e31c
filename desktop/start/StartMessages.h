// What the toolkit and its libraries say while the toolkit starts, held back until it is known whether it could.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace selvarin {

// A toolkit that cannot start dumps core after a screenful of plugin advice and its libraries' complaints. While this
// lives, the toolkit's messages and standard error are held; at a fatal message the one line of startFailureLine is
// printed instead and the program exits. One at a time, made just before the QApplication; any thread may say.
class StartMessages {
public:
    StartMessages();
    // Without toolkitStarted, puts standard error and the message handler back and drops what was held.
    ~StartMessages();

    StartMessages(const StartMessages &) = delete;
    StartMessages &operator=(const StartMessages &) = delete;

    // The toolkit started: gives back what was held, to standard error and to the handler installed before.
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
