#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

/// Reports a broken promise as a finding.
inline void check(bool condition, std::string_view promise)
{
    if (condition)
        return;
    std::cerr << "broken: " << promise << '\n';
    std::abort();
}
