import QtQuick
import Vendaro

// A square's picture and numbers. When compact, the picture stands beside the numbers.
Column {
    id: facts

    required property var view
    property bool compact: false
    property bool smoking: false
    readonly property real half: compact ? width * 0.44 : width

    spacing: 12

    Flow {
        width: facts.width
        spacing: facts.compact ? Theme.gap : 10

        Picture {
            width: facts.half
            height: width * 5 / 8
            radius: Theme.radius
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

            readonly property int size: facts.compact ? 22 : Theme.textBody

            width: facts.compact ? facts.width - facts.half - Theme.gap - 1 : facts.width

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

            Rectangle {
                id: level

                required property var modelData
                required property int index

                width: (facts.width - 24) / 4
                height: facts.compact ? 72 : 88
                radius: 14
                color: Qt.tint(Theme.card, Qt.alpha(facts.view.tint, 0.24))

                LevelIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    level: level.index + 1
                    size: facts.compact ? 30 : 38
                }
                Caption {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 40
                    model: level.modelData
                    size: 23
                    ink: Theme.ink
                }
            }
        }
    }

    Paragraph { width: facts.width; model: facts.view.description; size: 23 }
}
