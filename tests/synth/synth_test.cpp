/*
 * Checks the sound synthesizer from recipe to file bytes: a recipe is read from a stream and
 * rendered to samples, which are judged by level, repeatability and pitch. The recipes in
 * SOUNDS_DIR are held to common rules, while small inline ones test single properties. The WAV
 * encoder is tested apart, on two samples.
 */
#include "synth/recipe.h"
#include "synth/render.h"
#include "synth/wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace synth {
namespace {

// The fields are spliced in after a fixed name and decay, so they must be JSON members without a
// trailing comma.
std::vector<double> renderLayer(const std::string& fields)
{
    std::istringstream input(R"({"name": "x", "layers": [{"decay": 1, )" + fields + "}]}");
    return render(readRecipe(input));
}

TEST(Synth, EverySoundIsRepeatableAudibleUnclippedAndFreeOfEndClicks)
{
    int sounds = 0;
    for (const auto& file : std::filesystem::directory_iterator(SOUNDS_DIR)) {
        SCOPED_TRACE(file.path());
        std::ifstream input(file.path());
        const Recipe recipe = readRecipe(input);
        EXPECT_EQ(recipe.name, "Music&Sound/" + file.path().stem().string());

        const auto samples = render(recipe);
        EXPECT_EQ(samples, render(recipe));
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(highest, 0.125);
        EXPECT_LT(std::max(-lowest, highest), 0.9);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        ++sounds;
    }
    // An empty folder would run none of the checks above and still pass.
    EXPECT_GT(sounds, 0);
}

TEST(Synth, AGlideOfAnOctavePassesThroughTheRightNumberOfCycles)
{
    const auto samples =
        renderLayer(R"("wave": "sine", "length": 1, "glide": 2, "notes": [{"at": 0, "hz": 100}])");
    int cycles = 0;
    // Counts upward crossings, so the start from zero adds none: 100 * 2^t Hz over one second
    // makes 144.27 cycles, of which 144 are complete.
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1] < 0 && samples[i] > 0;
    EXPECT_EQ(cycles, 144); // 100 / ln 2
}

TEST(Synth, ABadRecipeSaysWhatIsWrong)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"("wave": "saw")", R"("wave" cannot be "saw")"},
        {R"("wave": "sine")", R"("length" is missing)"},
        {R"("wave": "sine", "lenght": 1)", R"("lenght" is not a known key)"},
        {R"("wave": "sine", "length": -1)", R"("length" must be a number from 0.0005 to 10)"},
        {R"("wave": "sine", "length": 1, "notes": [{"at": 0, "gain": 0}])", "the recipe is silent"},
    };
    for (const auto& [fields, reason] : cases) {
        try {
            renderLayer(fields);
            ADD_FAILURE() << "accepted " << fields;
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), reason);
        }
    }
}

TEST(Synth, WavIsSixteenBitMonoPcm)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes. Two samples give 4 bytes of data and a RIFF size of 36 +
    // 4 = 40 (0x28); 1.0 becomes 32767 and -1.0 becomes -32767.
    EXPECT_EQ(encodeWav(std::vector{1.0, -1.0}),
              "RIFF\x28\0\0\0WAVE"
              "fmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0"
              "data\x04\0\0\0\xff\x7f\x01\x80"s);
}

} // namespace
} // namespace synth
