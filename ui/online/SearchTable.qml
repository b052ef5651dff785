import QtQuick
import Vendaro

// The table of a search: two or four seats, and the chest between them.
Rectangle {
    id: table

    required property var view
    readonly property bool twoRows: view.seats.items[2].shown

    height: twoRows ? 590 : 400
    radius: 48
    color: Theme.table
    border.width: 8
    border.color: Qt.darker(Theme.table, 1.5)

    Rectangle {
        anchors.centerIn: chest
        width: 210
        height: width
        radius: width / 2
        color: table.view.coineffector.shown ? Qt.alpha(Theme.gold, 0.45) : Theme.shade
        scale: table.view.coineffector.shown ? 1.12 : 1

        Behavior on color { ColorAnimation { duration: 400 } }
        Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
    }
    Picture { id: chest; anchors.centerIn: parent; width: 156; model: table.view.coinbox }

    Repeater {
        model: table.view.seats.items

        SearchSeat {
            required property var modelData
            required property int index

            view: modelData
            x: index % 2 === 0 ? 24 : table.width - width - 24
            y: !table.twoRows ? (table.height - height) / 2 : index < 2 ? 34 : table.height - height - 34
            colour: [Theme.red, Theme.gold, Theme.blue, Theme.green][index]
            coinTarget: Qt.point(table.width / 2 - x, table.height / 2 - y)
        }
    }
}
