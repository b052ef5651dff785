#include "process_figures.h"

#include <unistd.h>

#include <chrono>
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
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    return now.count() - secondNumberIn("/proc/thread-self/schedstat") / 1e9;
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
