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

// The message handler is a plain function that any thread may call, also while holding ends: what it reaches goes
// through this one lock, which outlives every StartMessages. `previous` is kept after holding ends, for a message
// that had found the hook installed just before it was taken down.
struct Hook {
    std::mutex mutex;
    StartMessages *holding = nullptr;
    QtMessageHandler previous = nullptr;
} hook;

// Set while this thread is inside the hook: a message said from there (a library the hook calls) goes straight on.
thread_local bool isInHook = false;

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
    const std::lock_guard lock(hook.mutex);
    hook.holding = this;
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
    hook.previous = qInstallMessageHandler(hold);
}

StartMessages::~StartMessages()
{
    // The toolkit's start never came to an end: what was held is dropped.
    const std::lock_guard lock(hook.mutex);
    if (hook.holding == this)
        stopHolding();
    if (heldErrors >= 0)
        ::close(heldErrors);
}

std::vector<StartMessages::HeldMessage> StartMessages::stopHolding()
{
    qInstallMessageHandler(hook.previous);
    hook.holding = nullptr;
    giveBackStandardError();
    return std::exchange(held, {});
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
    std::vector<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(hook.mutex);
        if (hook.holding != this)
            return;
        messages = stopHolding();
        previous = hook.previous;
    }
    if (heldErrors >= 0) {
        char buffer[4096];
        ::lseek(heldErrors, 0, SEEK_SET);
        for (ssize_t size; (size = ::read(heldErrors, buffer, sizeof buffer)) > 0;)
            writeAll(STDERR_FILENO, buffer, size);
        ::close(std::exchange(heldErrors, -1));
    }
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                         orNull(message.category));
        previous(message.type, context, message.text);
    }
}

void StartMessages::hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::unique_lock lock(hook.mutex, std::defer_lock);
    if (!isInHook)
        lock.lock();
    if (isInHook || !hook.holding) {
        // Holding has ended since this thread found the hook, or this is said from inside it.
        const QtMessageHandler previous = hook.previous;
        if (lock.owns_lock())
            lock.unlock();
        return previous(type, context, message);
    }
    isInHook = true;
    StartMessages &self = *hook.holding;
    self.held.push_back({type, context.category, context.file, context.function, context.line, message});
    if (type == QtFatalMsg) {
        QStringList texts;
        for (const HeldMessage &held : self.held)
            texts << held.text;
        // What the libraries wrote is dropped: the one line says why the window cannot open.
        self.giveBackStandardError();
        std::fputs(qPrintable(startFailureLine(texts) + QLatin1Char('\n')), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    isInHook = false;
}

} // namespace selvarin
