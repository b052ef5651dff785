import QtQuick
import Vendaro

// The seats' panels. One that has its row to itself takes all of it.
Item {
    id: rows

    required property var seats

    Repeater {
        model: rows.seats

        WhileShown {
            id: place

            required property var modelData

            z: modelData.onTurn ? 1 : 0
            widget: modelData
            SeatPanel {
                view: place.modelData
                wide: !rows.seats.some(other => other !== view && other.shown && other.centre.y === view.centre.y)
            }
        }
    }
}
