#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace synth {

/// Samples per second of every sound.
inline constexpr int sampleRate = 44100;

enum class Wave { Sine, Triangle, Noise };

/// One component of a timbre, relative to the note's pitch and gain.
struct Partial {
    double ratio = 1;
    double gain = 1;
};

/// A two-pole filter; a higher `q` makes it ring longer at `hz`.
struct Filter {
    enum class Type { LowPass, BandPass, HighPass };

    Type type;
    double hz;
    double q;
};

/// One strike of a layer, `at` seconds into the sound.
struct Note {
    double at;
    double hz;
    double gain;
};

/// An instrument and the notes it plays. Times are in seconds.
struct Layer {
    Wave wave;
    std::vector<Partial> partials;
    double gain;
    double length;
    double attack;
    double decay; ///< Time in which a note falls to 1/e.
    double glide; ///< Pitch at the end of a note, as a multiple of its first pitch.
    std::optional<Filter> filter;
    std::vector<Note> notes;
};

/// The whole description of one sound.
struct Recipe {
    std::string name;
    std::uint32_t seed;
    std::vector<Layer> layers;
};

/// Reads a recipe from JSON. Throws an exception with a one-line reason when it is malformed,
/// has an unknown key, or holds a value out of range.
Recipe readRecipe(std::istream& input);

} // namespace synth
