import QtQuick
import Vendaro

// The green table inside the ring: the bank, the banker's words, Done, and the panels that must
// leave the squares free.
Picture {
    id: table

    required property var board
    required property var screen
    required property var transactions

    sprite: "Sprites/table"

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 502
        width: 472
        height: 85
        opacity: 0.4
        sprite: "Sprites/skyline"
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        width: 236
        height: 200
        sprite: "Sprites/bank"
        transformOrigin: Item.Bottom

        Animated { widget: table.screen.bank }
    }

    FloatingAmount { x: table.width / 2; y: 66; view: table.screen.AnimateTextwhenBankTransaction }

    BankerLine { anchors.horizontalCenter: parent.horizontalCenter; y: 328; board: table.board }

    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 410
        width: 260
        height: 88
        model: table.screen.doneButton
        text: Texts.of("done_lbl")
        textSize: Theme.textLarge
        color: Theme.green
        scale: visible ? 1 : 0.7

        Behavior on scale { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutBack } }
    }

    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 410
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
            { view: table.transactions.buildOuterPanel, action: "build", accent: Theme.green },
            { view: table.transactions.sellOuterPanel, action: "sell", accent: Theme.orange },
            { view: table.transactions.mortgageOuterPanel, action: "mortgage", accent: Theme.purple },
            { view: table.transactions.redeemOuterPanel, action: "redeem", accent: Theme.blue },
            { view: table.transactions.tradeOuterPanel, action: "trade", accent: Theme.blue }
        ]

        Reveal {
            id: outer

            required property var modelData

            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            model: modelData.view
            PickSheet { view: outer.model; action: outer.modelData.action; accent: outer.modelData.accent }
        }
    }

    Reveal {
        id: debt

        anchors.centerIn: parent
        model: table.transactions.InufficeintFundPanel
        DebtSheet { view: debt.model }
    }
}
