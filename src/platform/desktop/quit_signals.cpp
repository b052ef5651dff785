#include "platform/desktop/quit_signals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vendaro {
namespace {

constexpr std::array handledSignals = {SIGTERM, SIGHUP};

// A handler may touch nothing but this and async-signal-safe calls.
volatile std::sig_atomic_t writeEnd = -1;

extern "C" void onQuitSignal(int /*signal*/)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up, so a write that fails loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : handledSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal))
{
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("The program cannot watch for the signals that end it.");
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { drain(); });
    writeEnd = pipe_[1];
    setHandler(onQuitSignal);
}

QuitSignals::~QuitSignals()
{
    setHandler(SIG_DFL);
    writeEnd = -1;
    notifier_.reset();
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void QuitSignals::drain()
{
    char bytes[16];
    bool hasSignal = false;
    while (::read(pipe_[0], bytes, sizeof bytes) > 0)
        hasSignal = true;
    if (hasSignal)
        onSignal_();
}

} // namespace vendaro
