// The warning beep: the desktop's bell where it handles bells, else the theme's sound on a thread of its own.
#include "DesktopBeeper.h"

#include "SoundModule.h"
#include "XkbWindowBell.h"

#include <QApplication>
#include <QTimer>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace selvarin {

// The thread that owns the sound and makes its calls, one at a time, in the order they were asked for. It is
// started by the first sound. Its answers go to the receiver's thread as queued calls, while there is a receiver.
class DesktopBeeper::SoundThread : public std::enable_shared_from_this<SoundThread> {
public:
    using Answer = std::function<void(std::uint32_t id, bool isStarted)>;

    SoundThread(std::unique_ptr<ThemeSound> sound, QObject *receiver, Answer answer)
        : sound(std::move(sound)), receiver(receiver), answer(std::move(answer))
    {
    }

    void play(const QByteArray &themeName, std::uint32_t id, std::chrono::steady_clock::time_point startBy)
    {
        post([themeName, id, startBy](SoundThread &thread) {
            const bool isStarted = thread.sound->play(themeName, id, startBy);
            const std::lock_guard lock(thread.mutex);
            if (thread.receiver)
                QMetaObject::invokeMethod(
                    thread.receiver, [answer = thread.answer, id, isStarted] { answer(id, isStarted); },
                    Qt::QueuedConnection);
        });
    }

    void cancel(std::uint32_t id)
    {
        post([id](SoundThread &thread) { thread.sound->cancel(id); });
    }

    // Sends no more answers and lets the thread end. A thread still waiting for the sound is left to finish on
    // its own (it holds what it uses), so that leaving the game never waits for a frozen sound server.
    void stop()
    {
        std::unique_lock lock(mutex);
        receiver = nullptr;
        isStopping = true;
        const bool isIdle = !isBusy && jobs.empty();
        lock.unlock();
        wake.notify_one();
        if (!worker.joinable())
            return;
        if (isIdle)
            worker.join();
        else
            worker.detach();
    }

private:
    using Job = std::function<void(SoundThread &)>;

    void post(Job job)
    {
        {
            const std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            if (!worker.joinable())
                worker = std::thread(&SoundThread::run, shared_from_this());
        }
        wake.notify_one();
    }

    static void run(std::shared_ptr<SoundThread> self) { self->runJobs(); }

    void runJobs()
    {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return isStopping || !jobs.empty(); });
            if (isStopping)
                break;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            isBusy = true;
            lock.unlock();
            job(*this);
            lock.lock();
            isBusy = false;
        }
        lock.unlock();
        // The sound's context belongs to this thread to the end.
        sound.reset();
    }

    std::unique_ptr<ThemeSound> sound;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool isBusy = false;
    bool isStopping = false;
    QObject *receiver;
    Answer answer;
    std::thread worker;
};

DesktopBeeper::DesktopBeeper(const SoundSettings &settings, const QString &applicationName,
                             const QString &applicationId)
    : DesktopBeeper(makeModuleSound(std::make_shared<SoundModule>(
                                        soundModuleCandidates(QCoreApplication::applicationDirPath())),
                                    applicationName.toUtf8(), applicationId.toUtf8()),
                    settings, XkbWindowBell::ofDisplay(*qGuiApp))
{
}

DesktopBeeper::DesktopBeeper(std::unique_ptr<ThemeSound> sound, const SoundSettings &settings,
                             std::unique_ptr<WindowBell> bell)
    : settings(settings), bell(std::move(bell)),
      thread(std::make_shared<SoundThread>(std::move(sound), &receiver,
                                           [this](std::uint32_t id, bool isStarted) { answered(id, isStarted); }))
{
}

DesktopBeeper::~DesktopBeeper() { thread->stop(); }

bool DesktopBeeper::isStartingSound() const { return waitingId != 0; }

void DesktopBeeper::beep()
{
    // The desktop's bell and the game's own sound are never both heard for one miss.
    if (bell && bell->isHandledByDesktop()) {
        bell->ring();
        return;
    }
    if (!settings.areEventSoundsOn())
        return;
    // The sound server has not yet answered for the last miss: it is slow or frozen, and this miss would wait
    // behind that one.
    if (isStartingSound()) {
        beepToolkit();
        return;
    }
    waitingId = ++lastId; // from 1 on: 0 is no sound, and no game comes near 2^32 misses
    hasFallenBack = false;
    const std::chrono::milliseconds bound = hasAnswered ? SoundStartBound : FirstSoundStartBound;
    thread->play(settings.themeName(), waitingId, std::chrono::steady_clock::now() + bound - AnswerTime);
    afterBound(bound, [this, id = waitingId] { late(id); });
}

void DesktopBeeper::answered(std::uint32_t id, bool isStarted)
{
    if (id != waitingId)
        return;
    waitingId = 0;
    hasAnswered = true;
    if (isStarted && hasFallenBack)
        thread->cancel(id);
    else if (!isStarted && !hasFallenBack)
        beepToolkit();
}

void DesktopBeeper::late(std::uint32_t id)
{
    if (id != waitingId || hasFallenBack)
        return;
    hasFallenBack = true;
    beepToolkit();
}

void DesktopBeeper::beepToolkit() { QApplication::beep(); }

void DesktopBeeper::afterBound(std::chrono::milliseconds bound, std::function<void()> passed)
{
    QTimer::singleShot(bound, &receiver, std::move(passed));
}

} // namespace selvarin
