/*
 * Builds the file from the inside out, since the size in front of each chunk is known only once
 * its body is finished.
 */
#include "wav.h"

#include "recipe.h"

#include <cmath>
#include <cstdint>

namespace synth {
namespace {

constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint16_t channels = 1;
constexpr std::uint16_t bytesPerSample = 2;
constexpr double fullScale = 32767;

template <typename Unsigned>
void appendLittleEndian(std::string& bytes, Unsigned value)
{
    // Lowest byte first on any machine: 0x1234 becomes 34 12.
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

std::string chunk(std::string tag, const std::string& body)
{
    // The size leaves out these eight header bytes. Every body here has an even length, so RIFF's
    // pad byte is never due.
    appendLittleEndian(tag, static_cast<std::uint32_t>(body.size()));
    return tag + body;
}

} // namespace

std::string encodeWav(std::span<const double> samples)
{
    std::string format;
    appendLittleEndian(format, pcmFormat);
    appendLittleEndian(format, channels);
    appendLittleEndian<std::uint32_t>(format, sampleRate);
    appendLittleEndian<std::uint32_t>(format, sampleRate * channels * bytesPerSample);
    appendLittleEndian<std::uint16_t>(format, channels * bytesPerSample);
    appendLittleEndian<std::uint16_t>(format, 8 * bytesPerSample);

    std::string data;
    // A sample of -1 becomes -32767, which the cast keeps as the bytes 01 80.
    for (const double sample : samples)
        appendLittleEndian(data, static_cast<std::uint16_t>(std::lround(sample * fullScale)));

    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

} // namespace synth
