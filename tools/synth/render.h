#pragma once

#include "recipe.h"

#include <vector>

namespace synth {

/// Returns the recipe's samples, the same on every run. They start and end at zero, and their
/// loudest tenth of a second has an RMS of -18 dBFS, or less where a peak would pass -1 dBFS.
/// Throws when the recipe makes no sound.
std::vector<double> render(const Recipe& recipe);

} // namespace synth
