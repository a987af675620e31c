// The toolkit's start-up messages held in a list, and standard error in an anonymous file, until the start is known.
#include "StartMessages.h"

#include "ProgramStart.h"

#include <QStringList>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace selvarin {

namespace {

// The message handler is a plain function: it reaches the one StartMessages holding through this.
StartMessages *holding = nullptr;

const char *orNull(const QByteArray &text) { return text.isNull() ? nullptr : text.constData(); }

void writeAll(int file, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(file, data, static_cast<size_t>(size));
        if (written <= 0)
            return;
        data += written;
        size -= written;
    }
}

} // namespace

StartMessages::StartMessages()
{
    holding = this;
    isHolding = true;
    previousHandler = qInstallMessageHandler(hold);
    // An anonymous file, not a pipe: a library that writes a screenful never waits for a reader.
    std::fflush(stderr);
    heldErrors = ::memfd_create("selvarin-start-errors", MFD_CLOEXEC);
    standardError = heldErrors >= 0 ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
    if (standardError < 0 || ::dup2(heldErrors, STDERR_FILENO) < 0) {
        // Not held back, then: said as it comes.
        if (heldErrors >= 0)
            ::close(heldErrors);
        if (standardError >= 0)
            ::close(standardError);
        heldErrors = standardError = -1;
    }
}

StartMessages::~StartMessages()
{
    if (!std::exchange(isHolding, false))
        return;
    // The toolkit's start never came to an end: what was held is dropped.
    if (heldErrors >= 0)
        ::close(heldErrors);
    stopHolding();
}

void StartMessages::stopHolding()
{
    giveBackStandardError();
    qInstallMessageHandler(previousHandler);
    holding = nullptr;
}

void StartMessages::giveBackStandardError()
{
    if (standardError < 0)
        return;
    std::fflush(stderr);
    ::dup2(standardError, STDERR_FILENO);
    ::close(standardError);
    standardError = -1;
}

void StartMessages::toolkitStarted()
{
    if (!std::exchange(isHolding, false))
        return;
    const int errors = std::exchange(heldErrors, -1);
    stopHolding();
    if (errors >= 0) {
        char buffer[4096];
        ::lseek(errors, 0, SEEK_SET);
        for (ssize_t size; (size = ::read(errors, buffer, sizeof buffer)) > 0;)
            writeAll(STDERR_FILENO, buffer, size);
        ::close(errors);
    }
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(mutex);
        messages = std::exchange(held, {});
    }
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                         orNull(message.category));
        previousHandler(message.type, context, message.text);
    }
}

void StartMessages::hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    StartMessages &self = *holding;
    std::lock_guard lock(self.mutex);
    self.held.push_back({type, context.category, context.file, context.function, context.line, message});
    if (type != QtFatalMsg)
        return;
    QStringList texts;
    for (const HeldMessage &held : self.held)
        texts << held.text;
    // What the libraries wrote is dropped: the one line says why the window cannot open.
    self.giveBackStandardError();
    std::fputs(qPrintable(startFailureLine(texts) + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace selvarin
