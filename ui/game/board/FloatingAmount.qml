import QtQuick
import Vendaro

// An amount just received, which floats up from the item's position.
WhileShown {
    id: floating

    required property var view

    widget: view

    Item {
        Caption {
            x: -width / 2
            model: floating.view
            size: 42
            ink: Theme.white
            style: Text.Outline
            styleColor: Theme.ink

            Animated { widget: floating.view }
        }
    }
}
