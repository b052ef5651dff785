import QtQuick
import Vendaro

// A square's picture and numbers. When compact, the picture stands beside the numbers.
Column {
    id: facts

    required property var view
    property bool compact: false
    property bool smoking: false

    spacing: 8

    Flow {
        width: facts.width
        spacing: facts.compact ? Theme.gap : 8

        CardPicture {
            id: picture

            width: facts.compact ? 216 : facts.width
            model: facts.view.picture

            Item {
                x: parent.width * 0.34
                y: parent.height * 0.24

                Repeater {
                    model: facts.smoking ? 4 : 0
                    Puff { required property int index; dx: 110; dy: -50; delay: index * 350 }
                }
            }
        }

        Column {
            id: numbers

            readonly property int size: facts.compact ? 22 : 24

            width: facts.compact ? facts.width - picture.width - Theme.gap - 1 : facts.width

            Fact { width: parent.width; size: numbers.size; caption: Texts.of("price_lbl"); value: facts.view.price }
            Fact { width: parent.width; size: numbers.size; caption: Texts.of("rent_lbl"); value: facts.view.rent }
            Fact { width: parent.width; size: numbers.size; caption: Texts.of("build_lbl") + " :"; value: facts.view.houseCost }
            Fact { width: parent.width; size: numbers.size; caption: Texts.of("bank_mortgage_value_lbl"); value: facts.view.mortgageValue }
        }
    }

    Row {
        spacing: 8
        visible: facts.view.levelRents.shown

        Repeater {
            model: facts.view.levelRents.items

            LevelRent {
                required property var modelData
                required property int index

                width: (facts.width - 24) / 4
                level: index + 1
                rent: modelData
                compact: facts.compact
                color: Qt.tint(Theme.card, Qt.alpha(facts.view.tint, 0.24))
            }
        }
    }

    Paragraph { width: facts.width; model: facts.view.description; size: facts.compact ? Math.max(Theme.textSmall, Theme.textSmallest) : 23 }
}
