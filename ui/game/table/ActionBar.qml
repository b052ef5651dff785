import QtQuick
import Vendaro

// Build, Sell, Mortgage, Redeem and Trade.
Row {
    id: bar

    required property var view
    required property bool blocked

    spacing: 8

    Repeater {
        model: ["build", "sell", "mortgage", "redeem", "trade"]

        ActionButton {
            required property string modelData

            width: (bar.width - 4 * bar.spacing) / 5
            name: modelData
            view: bar.view[modelData]
            blocked: bar.blocked
        }
    }
}
