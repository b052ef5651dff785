import QtQuick
import Vendaro

// The home screen's panels between Play and the start of an online game. They become children of
// `screen`, so that their layers order them among its other panels.
Item {
    id: lobby

    required property var view
    property Item screen: parent

    Modal {
        id: table
        parent: lobby.screen
        model: lobby.view.privateTablePanel
        field: model.codeField
        PrivateTableSheet { view: table.model }
    }
    Modal {
        id: search
        parent: lobby.screen
        model: lobby.view.searchPanel
        scrim: Theme.backdropBottom
        SearchScreen { view: search.model }
    }
    Modal {
        id: overlay
        parent: lobby.screen
        model: lobby.view.InternetLoadingPanel

        WaitingNotice {
            text: Texts.of("game_reconnecting_lbl")
            strip: overlay.model.strip

            GameButton {
                anchors.horizontalCenter: parent.horizontalCenter
                model: overlay.model.cancelButton
                text: Texts.of("cancel_btn_lbl")
                color: Theme.navy
            }
        }
    }
    Modal {
        id: error
        parent: lobby.screen
        model: lobby.view.messagePanel

        Sheet {
            width: 540
            title: Texts.of("msg_lbl")
            accent: Theme.red

            Paragraph { width: parent.width; model: error.model.body; size: 28; bold: true }
        }
    }
}
