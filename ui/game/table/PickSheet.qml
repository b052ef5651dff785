import QtQuick
import Vendaro

// Asks for a square to be tapped, and then shows the one that was.
Sheet {
    id: sheet

    required property var view
    required property string action
    readonly property bool picked: view.pick.text !== ""

    width: 400
    padding: 22
    spacing: 14
    title: Texts.of(action + "_lbl")
    emblem: "Sprites/icons/" + action

    // The same size with and without a pick, so that the buttons keep their places.
    Rectangle {
        width: sheet.contentWidth
        height: 120
        radius: Theme.radius
        color: Theme.cardInset

        CardPicture { id: picture; width: sheet.picked ? 192 : 0; sprite: sheet.view.picture.sprite }

        Caption {
            anchors.fill: parent
            anchors.margins: 10
            anchors.leftMargin: picture.width + 10
            words: sheet.picked ? sheet.view.pick.text : sheet.view.title.text
            ink: Theme.ink
            wrapMode: Text.WordWrap
        }
    }

    Fact {
        width: sheet.contentWidth
        caption: Texts.of("mortgagevalue_lbl")
        value: sheet.view.amount
    }

    Caption {
        width: sheet.contentWidth
        // As high as the reason takes, which no one may miss.
        height: Math.max(2 * size + 12, implicitHeight)
        maximumLines: 4
        keepsHeight: false
        model: sheet.view.shortfall
        size: Math.max(Theme.textSmall, Theme.textSmallest)
        ink: Theme.red
        wrapMode: Text.WordWrap
    }

    ButtonRow {
        GameButton { width: parent.share; model: sheet.view.cancelButton; text: Texts.of("cancel_btn_lbl"); color: Theme.red }
        GameButton { width: parent.share; model: sheet.view.doneButton; text: Texts.of("done_lbl"); color: Theme.green }
    }
}
