// Writes one packaged language file from a folder of texts and the board numbers.
//
// Each JSON file in the folder holds texts by key. Two members are not copied as they stand:
// "names", which translates the English names of the squares, and "help", a list of
// {"title", "rule"}.

#include "common/board_tables.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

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

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "Usage: vendaro-languages TEXTS_FOLDER OUTPUT_FILE\n";
        return 2;
    }
    try {
        json texts = readTexts(argv[1]);
        addBoards(texts);
        addHelp(texts);
        std::ofstream output(argv[2]);
        if (!(output << texts.dump(1) << std::endl))
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
