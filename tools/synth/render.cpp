/*
 * Renders a recipe to a single channel of samples. play builds each note from its partials, filter
 * and envelope, mixInto adds it at its starting time, and level scales the finished mix, for which
 * it needs the whole sound. One random engine, seeded by the recipe, serves all the notes in turn,
 * so a recipe repeats its noise exactly, but adding or moving a noise note changes the noise of
 * those after it.
 */
#include "render.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace synth {
namespace {

using std::numbers::pi;
using Samples = std::vector<double>;

constexpr double targetLoudnessDb = -18;
constexpr double peakCeilingDb = -1;
constexpr double loudnessWindowSeconds = 0.1;
constexpr double releaseShare = 0.3;

std::size_t sampleCount(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double fromDecibels(double decibels)
{
    return std::pow(10, decibels / 20);
}

/// Rises smoothly from 0 to 1 as `x` does, and stays there.
double ramp(double x)
{
    return (1 - std::cos(pi * std::min(x, 1.0))) / 2;
}

double oscillate(Wave wave, double cycles, std::mt19937& random)
{
    switch (wave) {
    case Wave::Sine: return std::sin(2 * pi * cycles);
    // The arcsine unfolds the sine into straight slopes: a quarter cycle gives asin(1) * 2 / pi =
    // 1.
    case Wave::Triangle: return std::asin(std::sin(2 * pi * cycles)) * 2 / pi;
    // The standard fixes the engine's numbers, but not those of its distributions.
    case Wave::Noise: return 2 * static_cast<double>(random()) / std::mt19937::max() - 1;
    }
    return 0;
}

/// Runs a state-variable filter in its trapezoidal form, which is stable at every cut-off.
void applyFilter(const Filter& filter, Samples& samples)
{
    const double step = std::tan(pi * filter.hz / sampleRate);
    const double damping = 1 / filter.q;
    double bandState = 0;
    double lowState = 0;
    for (double& sample : samples) {
        // The high output is solved first from the input and the two states; band and low follow
        // from it, and the states then move on for the next sample.
        const double high =
            (sample - (damping + step) * bandState - lowState) / (1 + step * (damping + step));
        const double band = step * high + bandState;
        const double low = step * band + lowState;
        bandState = band + step * high;
        lowState = low + step * band;
        switch (filter.type) {
        case Filter::Type::LowPass: sample = low; break;
        // The band output has a gain of q at the centre frequency, so multiplying by 1 / q brings
        // it back to 1 at any sharpness.
        case Filter::Type::BandPass: sample = band * damping; break;
        case Filter::Type::HighPass: sample = high; break;
        }
    }
}

void applyEnvelope(const Layer& layer, Samples& samples)
{
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double elapsed = static_cast<double>(i) / sampleRate;
        const double left = static_cast<double>(samples.size() - 1 - i) / sampleRate;
        // The factor is 0 at the first sample, where elapsed is 0, and at the last, where left is
        // 0, so a note joins silence without a jump. For a length of 1 second the closing ramp
        // covers the last 0.3 seconds.
        samples[i] *= ramp(elapsed / layer.attack) * std::exp(-elapsed / layer.decay) *
                      ramp(left / (layer.length * releaseShare));
    }
}

Samples play(const Layer& layer, const Note& note, std::mt19937& random)
{
    Samples samples(sampleCount(layer.length));
    // The n-th root of the glide, applied once for each of n samples, multiplies the pitch by the
    // whole glide over the note.
    const double glidePerSample = std::pow(layer.glide, 1 / static_cast<double>(samples.size()));
    double hz = note.hz;
    double cycles = 0;
    for (double& sample : samples) {
        for (const Partial& partial : layer.partials)
            sample += partial.gain * oscillate(layer.wave, cycles * partial.ratio, random);
        sample *= layer.gain * note.gain;
        // The phase is summed sample by sample, so a gliding pitch bends the wave without breaking
        // it. Computing it as pitch times elapsed time would give wrong phases.
        cycles += hz / sampleRate;
        hz *= glidePerSample;
    }
    // The envelope comes last so that a ringing filter cannot leave a click at the end.
    if (layer.filter)
        applyFilter(*layer.filter, samples);
    applyEnvelope(layer, samples);
    return samples;
}

void mixInto(Samples& mix, const Samples& samples, std::size_t start)
{
    // The mix only ever grows. Gaps are filled with zeros, and notes may overlap or come in any
    // order.
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        mix[start + i] += samples[i];
}

/// The RMS of the loudest window: unlike the overall RMS, it lets a click be compared with a tune.
double loudness(const Samples& samples)
{
    const std::size_t window = sampleCount(loudnessWindowSeconds);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that leaves the window, so one pass is enough and the cost does not
        // depend on the window's size.
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        highest = std::max(highest, energy);
    }
    // Divides by the full window of 4410 samples even for a shorter sound, so a brief click
    // measures quieter than a lasting tone of equal height.
    return std::sqrt(highest / static_cast<double>(window));
}

void level(Samples& samples)
{
    const double measured = loudness(samples);
    // Must come before the division below. Gains of 0 are valid in a recipe and can lead here.
    if (measured == 0)
        throw std::runtime_error("the recipe is silent");
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The smaller gain wins, so the peak ceiling holds even if the target is missed. At a loudness
    // of 0.01 and a peak of 1, the target asks for about 12.6 but the ceiling allows 0.89.
    const double gain = std::min(fromDecibels(targetLoudnessDb) / measured,
                                 fromDecibels(peakCeilingDb) / std::max(-lowest, highest));
    for (double& sample : samples)
        sample *= gain;
}

} // namespace

std::vector<double> render(const Recipe& recipe)
{
    std::mt19937 random(recipe.seed);
    Samples mix;
    for (const Layer& layer : recipe.layers) {
        for (const Note& note : layer.notes)
            mixInto(mix, play(layer, note, random), sampleCount(note.at));
    }
    level(mix);
    return mix;
}

} // namespace synth
