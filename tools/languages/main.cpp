// Writes one packaged language file from a folder of texts and the board numbers.
//
// Each JSON file in the folder holds texts by key. Two members are not copied as they stand:
// "names", which translates the English names of the squares, and "help", a list of
// {"title", "rule"}.
//
// Given the list of flags, it also writes the caption of each flag under "flagname_" and its stored
// name: the region's name from the ISO 3166 table, translated by the language's gettext
// catalogue when one is given. A caption written in the folder stands before both; a flag
// without a region code must have one there.

#include "common/board_tables.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace {

using nlohmann::json;

/// Gathers texts into one, between separators that must not occur in them.
class Joined {
public:
    explicit Joined(char separator) : separator_(separator) {}

    void add(const std::string& part)
    {
        if (part.find(separator_) != std::string::npos)
            throw std::runtime_error('"' + part + "\" contains the separator " + separator_);
        if (!std::exchange(isEmpty_, false))
            text_ += separator_;
        text_ += part;
    }

    const std::string& text() const { return text_; }

private:
    char separator_;
    std::string text_;
    bool isEmpty_ = true;
};

json readTexts(const std::filesystem::path& folder)
{
    json texts = json::object();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const json part = json::parse(std::ifstream(file.path()));
        for (const auto& [key, text] : part.items())
            if (!texts.emplace(key, text).second)
                throw std::runtime_error('"' + key + "\" stands in two files");
    }
    return texts;
}

/// Without "names" the squares keep their English names; with it, every name must be there.
void addBoards(json& texts)
{
    const json translations = texts.value("names", json());
    texts.erase("names");

    Joined allNames('@');
    Joined allRows('#');
    for (int index = 0; index < vendaro::boardCount; ++index) {
        Joined names(',');
        Joined rows('@');
        for (vendaro::vendaro_city city : vendaro::boardTable(index)) {
            if (!translations.is_null())
                city.name = translations.at(city.name);
            names.add(city.name);
            rows.add(formatBoardRow(city));
        }
        allNames.add(names.text());
        allRows.add(rows.text());
    }
    texts["city_name"] = allNames.text();
    texts["country_board_selection"] = allRows.text();
}

void addHelp(json& texts)
{
    Joined titles(',');
    Joined rules('@');
    for (const json& entry : texts.value("help", json::array())) {
        titles.add(entry.at("title"));
        rules.add(entry.at("rule"));
    }
    texts.erase("help");
    texts["mainscreen_help_titlearray"] = titles.text();
    texts["mainscreen_help_rulesarray"] = rules.text();
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string content{std::istreambuf_iterator<char>(file), {}};
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return content;
}

/// The translations of a compiled gettext catalogue (.mo), by original text.
std::map<std::string, std::string> readCatalogue(const std::filesystem::path& path)
{
    const std::string data = readFile(path);
    const auto failure = [&] { return std::runtime_error(path.string() + " is not a catalogue"); };
    const auto word = [&](std::size_t at, bool swapped) {
        if (at > data.size() || data.size() - at < 4)
            throw failure();
        std::uint32_t value = 0;
        for (int byte = 0; byte < 4; ++byte) {
            const auto part = static_cast<std::uint8_t>(data[at + (swapped ? 3 - byte : byte)]);
            value |= std::uint32_t{part} << (8 * byte);
        }
        return value;
    };
    constexpr std::uint32_t magic = 0x950412de;
    const bool swapped = word(0, false) != magic;
    if (word(0, swapped) != magic)
        throw failure();
    const auto text = [&](std::uint32_t table, std::uint32_t index) {
        const std::size_t entry = table + std::size_t{8} * index;
        const std::size_t length = word(entry, swapped);
        const std::size_t start = word(entry + 4, swapped);
        if (start > data.size() || data.size() - start < length)
            throw failure();
        return data.substr(start, length);
    };

    const std::uint32_t count = word(8, swapped);
    const std::uint32_t originals = word(12, swapped);
    const std::uint32_t translations = word(16, swapped);
    std::map<std::string, std::string> catalogue;
    for (std::uint32_t index = 0; index < count; ++index) {
        // Plural forms follow the first after a NUL; a region name has none.
        const std::string translated = text(translations, index);
        catalogue.emplace(text(originals, index), translated.substr(0, translated.find('\0')));
    }
    return catalogue;
}

/// The two parts of a name in the inverted form "Korea, Republic of", with a Latin or an Arabic
/// comma, or nothing if it has no such form.
std::optional<std::pair<std::string, std::string>> invertedParts(const std::string& name)
{
    std::size_t comma = std::string::npos, length = 0;
    for (const std::string_view mark : {",", "\u060C"}) {
        if (const std::size_t at = name.find(mark); at < comma)
            comma = at, length = mark.size();
    }
    if (comma == std::string::npos)
        return std::nullopt;
    const auto trimmed = [](std::string part) {
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        return part;
    };
    std::string head = trimmed(name.substr(0, comma)), tail = trimmed(name.substr(comma + length));
    if (head.empty() || tail.empty())
        return std::nullopt;
    return std::pair(std::move(head), std::move(tail));
}

/// Captions for the flags of the first file, from the ISO table and the catalogue that follow.
///
/// The short name reads best; an older or longer one may be all that is translated. A name in
/// the inverted form is cut to the part before its comma where no other flag reads the same, or
/// else taken as the part after it where that holds the whole name, as in Arabic; failing both,
/// the official name or the whole name serves.
void addFlags(json& texts, const std::vector<std::string>& files)
{
    const json flags = json::parse(readFile(files.at(0)));
    const json table = json::parse(readFile(files.at(1)));
    std::map<std::string, json> regions;
    for (const json& region : table.at("3166-1"))
        regions.emplace(region.at("alpha_2").get<std::string>(), region);
    const auto catalogue =
        files.size() > 2 ? readCatalogue(files[2]) : std::map<std::string, std::string>();

    struct Choice {
        std::string key, caption, official;
        std::optional<std::pair<std::string, std::string>> parts;
    };
    std::vector<Choice> choices;
    for (const json& flag : flags) {
        Choice& choice = choices.emplace_back();
        choice.key = "flagname_" + flag.at("name").get<std::string>();
        if (texts.contains(choice.key)) {
            choice.caption = texts[choice.key].get<std::string>();
            continue;
        }
        const std::string code = flag.at("code").get<std::string>();
        const auto region = regions.find(code);
        if (region == regions.end())
            throw std::runtime_error("no caption for the flag " + choice.key);
        const auto inLanguage = [&](const char* name) {
            const std::string english = region->second.value(name, std::string());
            if (english.empty() || catalogue.empty())
                return english;
            const auto translated = catalogue.find(english);
            return translated == catalogue.end() ? std::string() : translated->second;
        };
        choice.official = inLanguage("official_name");
        for (const char* name : {"common_name", "name", "official_name"}) {
            if (choice.caption = inLanguage(name); !choice.caption.empty())
                break;
        }
        // Where nothing is translated, the English name stands.
        for (const char* name : {"common_name", "name", "official_name"}) {
            if (choice.caption.empty())
                choice.caption = region->second.value(name, std::string());
        }
        choice.parts = invertedParts(choice.caption);
    }

    std::multiset<std::string> plainCaptions;
    for (const Choice& choice : choices)
        plainCaptions.insert(choice.parts ? choice.parts->first : choice.caption);
    for (const Choice& choice : choices) {
        std::string caption = choice.caption;
        if (choice.parts) {
            const auto& [head, tail] = *choice.parts;
            if (plainCaptions.count(head) == 1)
                caption = head;
            else if (tail.find(head) != std::string::npos)
                caption = tail;
            else if (!choice.official.empty() && !invertedParts(choice.official))
                caption = choice.official;
        }
        texts[choice.key] = caption;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && (argc < 6 || argc > 7 || std::string(argv[3]) != "--flags")) {
        std::cerr << "Usage: vendaro-languages TEXTS_FOLDER OUTPUT_FILE"
                     " [--flags FLAGS_JSON ISO_3166_JSON [CATALOGUE_MO]]\n";
        return 2;
    }
    try {
        json texts = readTexts(argv[1]);
        addBoards(texts);
        addHelp(texts);
        if (argc > 3)
            addFlags(texts, std::vector<std::string>(argv + 4, argv + argc));
        std::ofstream output(argv[2]);
        if (!(output << texts.dump(1) << std::endl))
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
