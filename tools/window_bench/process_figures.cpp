#include "process_figures.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace vendaro::bench {
namespace {

double secondNumberIn(const char* path)
{
    double first = 0;
    double second = 0;
    std::ifstream(path) >> first >> second;
    return second;
}

} // namespace

double processorSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

double ownSeconds()
{
    // The stall meter asks twice for every event, so the file stays open and is read with one
    // call: opening and parsing it through a stream each time cost ten microseconds, which the
    // meter counted as the game's.
    thread_local const int schedule = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    std::array<char, 96> text{};
    const ssize_t read = pread(schedule, text.data(), text.size() - 1, 0);
    text[static_cast<std::size_t>(std::max<ssize_t>(read, 0))] = '\0';
    char* afterFirst = nullptr;
    std::strtod(text.data(), &afterFirst);
    const double waiting = std::strtod(afterFirst, nullptr);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    return now.count() - waiting / 1e9;
}

double residentMebibytes()
{
    return secondNumberIn("/proc/self/statm") * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double anonymousMebibytes()
{
    // The same counter that scripts/bench reads for the empty window.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("RssAnon:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / (1 << 10);
    return 0;
}

} // namespace vendaro::bench
