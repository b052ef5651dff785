/*
 * Fills the board of the chosen country and puts it on screen. A fresh game goes from start()
 * through InitalizeCityData, which parses the square records out of the language file, and on to
 * showBoard, which draws them. showBoard takes prices and colours from the records in
 * vendaro_city_Array, so the array must be filled before it is called.
 */
#include "board/city_properties.h"

#include "board/board_geometry.h"
#include "board/board_view.h"
#include "board/palette.h"
#include "common/board_tables.h"

namespace vendaro {
namespace {

constexpr std::array<const char*, boardCount> countrywiseBoardName = {
    "World_cities", "Indian_cities", "Usa_cities", "Canada_cities", "Indonesia_cities"};

constexpr QColor communityChestColor(241, 33, 95);

int boardOrFirst(int index)
{
    return index >= 0 && index < boardCount ? index : 0;
}

} // namespace

void cityProperties::start()
{
    // The restore of a saved game has filled the board already.
    if (!isShown_)
        InitalizeCityData(boardOrFirst(settings().getInt(ResourceManager::SELECTED_COUNTRY_INDEX)));
}

void cityProperties::InitalizeCityData(int index)
{
    // Boards are separated by '#' and the rows of a board by '@', one row for each square in board
    // order. The index goes into at() as it comes, so start() passes it through boardOrFirst
    // first.
    const QStringList rows = text("country_board_selection").split('#').at(index).split('@');
    for (Square square : allSquares)
        vendaro_city_Array[square] = parseBoardRow(rows.at(square).toStdString()).value();
    showBoard(index);
}

void cityProperties::showBoard(int index)
{
    isShown_ = true;
    countryIndex = boardOrFirst(index);
    const QStringList names = text("city_name").split('@').at(countryIndex).split(',');
    const QString pictures =
        QString("Sprites/CountryWiseBoard/%1/").arg(countrywiseBoardName[countryIndex]);

    for (Square square : allSquares) {
        const vendaro_city& city = vendaro_city_Array[square];
        SquareView& view = boardView().squares[square];
        view.setCentre(geometry::centreOf(square));
        // value() gives an empty name if the list is shorter than the board.
        view.name.setText(names.value(square));
        view.picture.setSprite(pictures + QString::number(square));
        view.price.setText(dollars(city.price));
        view.price.setShown(isProperty(square));
        view.button.setTint(square == TaxableProperties::COMMUNITY_CHEST
                                ? communityChestColor
                                : palette::cityColors(city.cityColor));
        view.marker.setPosition(geometry::tokenImagePos(square));
    }
}

} // namespace vendaro
