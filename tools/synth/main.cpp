/*
 * Reads a JSON recipe, renders it and writes the sound as a WAV file, with both paths taken from
 * the command line. A standard exception on the way is reported with the recipe's path and turned
 * into a failing exit code.
 */
#include "recipe.h"
#include "render.h"
#include "wav.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

void synthesise(const std::string& recipePath, const std::string& wavPath)
{
    std::ifstream input(recipePath);
    if (!input)
        throw std::runtime_error("cannot open the recipe");
    // Rendered before the output is opened, so that a bad recipe leaves an earlier file intact.
    const std::string wav = synth::encodeWav(synth::render(synth::readRecipe(input)));

    std::ofstream output(wavPath, std::ios::binary);
    // Flushing here brings out errors that buffering would hide until the destructor, where they
    // would be lost. The same test catches a file that could not be opened.
    if (!(output << wav << std::flush))
        throw std::runtime_error("cannot write " + wavPath);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: vendaro-synth RECIPE.json OUT.wav\n";
        return EXIT_FAILURE;
    }
    try {
        synthesise(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "vendaro-synth: " << argv[1] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
