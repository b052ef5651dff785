#pragma once

#include <span>
#include <string>

namespace synth {

/// Returns the bytes of a 16-bit mono PCM WAV file holding `samples`, which lie in -1 to 1.
std::string encodeWav(std::span<const double> samples);

} // namespace synth
