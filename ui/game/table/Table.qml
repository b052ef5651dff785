import QtQuick
import Vendaro

// The green table inside the ring: the bank, the banker's words, Done, and the panels that must
// leave the squares free.
Rectangle {
    id: table

    required property var board
    required property var screen
    required property var transactions

    radius: 12
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.tableEdge }
        GradientStop { position: 0.4; color: Theme.table }
        GradientStop { position: 1; color: Theme.tableEdge }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 12
        radius: 10
        color: "transparent"
        border.width: 2
        border.color: Theme.glass
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 46
        width: 440
        height: 80
        opacity: 0.22
        sprite: "Sprites/skyline"
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 134
        width: 212
        height: 180
        sprite: "Sprites/bank"
        transformOrigin: Item.Bottom

        Animated { widget: table.screen.bank }
    }

    FloatingAmount { x: table.width / 2; y: 96; view: table.screen.AnimateTextwhenBankTransaction }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 340
        width: 420
        height: 60
        radius: height / 2
        color: Theme.shade

        Caption {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            model: table.board.lblBankerMessage
        }
    }

    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 444
        width: 260
        height: 88
        model: table.screen.doneButton
        text: Texts.of("done_lbl")
        textSize: Theme.textLarge
        color: Theme.green
    }

    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 444
        width: 400
        height: 88
        model: table.screen.bankruptButton
        text: Texts.of("declarebankrupt_lbl")
        icon: "Sprites/bankrupt"
        color: Theme.red
    }

    Reveal {
        id: bubble

        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        model: table.board.bankMsgPopUp
        BankerBubble { view: bubble.model }
    }

    Repeater {
        model: [
            { view: table.transactions.buildOuterPanel, title: "build_lbl", accent: Theme.green },
            { view: table.transactions.sellOuterPanel, title: "sell_lbl", accent: Theme.orange },
            { view: table.transactions.mortgageOuterPanel, title: "mortgage_lbl", accent: Theme.purple },
            { view: table.transactions.redeemOuterPanel, title: "redeem_lbl", accent: Theme.blue },
            { view: table.transactions.tradeOuterPanel, title: "trade_lbl", accent: Theme.blue }
        ]

        Reveal {
            id: outer

            required property var modelData

            anchors.horizontalCenter: parent.horizontalCenter
            y: 124
            model: modelData.view
            PickSheet { view: outer.model; title: Texts.of(outer.modelData.title); accent: outer.modelData.accent }
        }
    }

    Reveal {
        id: debt

        anchors.centerIn: parent
        model: table.transactions.InufficeintFundPanel
        DebtSheet { view: debt.model }
    }
}
