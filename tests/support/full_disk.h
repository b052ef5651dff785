#pragma once

#include <csignal>
#include <sys/resource.h>

namespace vendaro::test {

/// While it lives, every write into a file of this process fails as it would on a full disk: the
/// write that reaches the system is refused, while those that only fill a buffer are still taken.
/// It holds the file-size limit of the process at zero, so it must not outlive the test.
class FullDisk {
public:
    FullDisk()
    {
        // Past the limit the system would otherwise end the process, rather than fail the write.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit none{.rlim_cur = 0, .rlim_max = previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace vendaro::test
