import QtQuick
import Vendaro

// One square of the board: its name on its colour, its picture, its price and its buildings.
Pressable {
    id: tile

    required property var view
    readonly property color colour: Qt.colorEqual(model.tint, Theme.white) ? Theme.card : model.tint
    // The top of the owner marker, which stands 37 below the middle and is 26 high.
    readonly property real markerTop: height / 2 + 37 - 13
    readonly property real markGap: 1
    readonly property real smallestMark: 20
    // Every city's picture is this high at least, whatever the length of its name: below that it
    // could not be told from the others. Where the room above the price is less, the picture
    // reaches the square's foot and the price stands on it.
    readonly property real smallestPicture: 40
    readonly property bool priceOnPicture: view.price.shown && 78 - name.height < smallestPicture

    model: view.button
    x: view.centre.x - width / 2
    y: view.centre.y - height / 2
    width: 98
    height: 98
    scale: down ? 0.95 : 1

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: tile.colour
    }

    Caption {
        id: name

        x: 1
        y: 1
        width: parent.width - 2
        // A name that would shrink below the smallest readable size takes a second line from the
        // picture.
        // As tall as its lines reach, the foot of the last one included, so that the picture never
        // covers it: lines closer than their own height leave that foot below the text's content,
        // and a box only that tall would hand it to the picture. The lines are measured as they
        // are drawn, for letters from a fallback font, as in Chinese or Arabic, make them taller.
        height: Math.ceil(lines.contentHeight * (1 + (lines.lineCount - 1) * lineHeight)
                          / (Math.max(1, lines.lineCount) * lineHeight))
        verticalAlignment: Text.AlignTop
        model: tile.view.name
        size: Theme.textSmallest
        // A third line only for the few names whose words are too long for two even in regular
        // letters, for it costs the picture.
        maximumLines: 3
        boldLines: 2
        keepsHeight: false
        lineHeight: laid.lines > 2 ? 0.7 : 0.8
        // Its size is the smallest readable one: a longer name takes a second line.
        shrinks: false
        // A single word a little too wide for the square, and too short to part, is set lighter.
        lightens: true
        ink: Theme.textOn(tile.colour)

        // The same lines without a box, which could elide them.
        Text {
            id: lines

            visible: false
            text: name.text
            font: name.font
            lineHeight: name.lineHeight
            textFormat: Text.PlainText
        }
    }

    Rectangle {
        x: 4
        y: name.height
        width: 90
        height: 96 - y
        radius: 6
        color: Theme.card
    }

    Picture {
        x: 4
        y: name.height + (tile.view.price.shown || name.wantsTwoLines ? 0 : 7)
        width: 90
        height: (tile.view.price.shown && !tile.priceOnPicture ? 78 : 96) - y
        radius: 6
        model: tile.view.picture
    }

    // On the picture, the price stands on a card of its own so that it reads as well as below it.
    Rectangle {
        visible: tile.priceOnPicture
        anchors.centerIn: price
        width: price.contentWidth + 10
        height: price.height + 2
        radius: height / 2
        color: Theme.card
    }

    Caption {
        id: price

        y: 77
        width: parent.width
        height: 18
        model: tile.view.price
        size: Theme.textSmallest
        shrinks: false
        ink: Theme.ink
    }

    Loader {
        x: 5
        // Below the name, which may take two lines.
        y: Math.max(22, name.height)
        active: tile.view.buildings.hotel.shown || tile.view.buildings.houses.items[0].shown
        sourceComponent: Row {
            spacing: -3

            Repeater {
                model: tile.view.buildings.houses.items

                Picture {
                    required property var modelData
                    model: modelData
                    width: 28
                    sprite: "Sprites/house"
                }
            }
            Picture { model: tile.view.buildings.hotel; width: 36; sprite: "Sprites/hotel" }
        }
    }

    // A panel's lock darkens the whole square. The mark of a mortgaged or sold-out city darkens
    // only what lies below its name, so that the name reads as well as on any other square.
    WhileShown {
        x: tile.view.locked ? 0 : 4
        y: tile.view.locked ? 0 : name.height
        width: parent.width - 2 * x
        height: tile.view.locked ? parent.height : 96 - y
        widget: tile.view.overlay
        Rectangle { radius: tile.view.locked ? 9 : 6; color: Theme.veil }
    }

    Loader {
        id: mark

        // Between the name and the owner marker, which every marked city has and which is drawn
        // above the squares, tokens and all: as large as that room allows, but never so small that
        // it cannot be made out, when it reaches a little under the marker.
        readonly property real room: tile.markerTop - name.height - 2 * tile.markGap
        readonly property real size: Math.max(tile.smallestMark, Math.min(room, 44))
        readonly property bool soldOut: tile.view.soldOutMark.shown

        x: (parent.width - size) / 2
        y: name.height + tile.markGap + Math.max(0, (room - size) / 2)
        active: soldOut || tile.view.mortgageMark.shown
        sourceComponent: Picture {
            width: mark.size
            sprite: mark.soldOut ? "Sprites/sold_out" : "Sprites/chain"
        }
    }
}
