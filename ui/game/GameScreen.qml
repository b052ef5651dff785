import QtQuick
import Vendaro

// The game: the board between the seats, and the panels that open over it.
Item {
    id: game

    required property var view
    readonly property var screen: view.screen
    readonly property var transactions: view.transactions

    IconButton {
        x: 10
        y: 5
        z: model.layer
        width: 84
        height: 64
        model: game.screen.backButton
        icon: "Sprites/icons/back"
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 174
        height: 58
        sprite: "Sprites/logo"
    }

    Rectangle {
        x: 5
        y: 169
        width: 710
        height: 810
        radius: 14
        color: Theme.boardFrame
    }

    Table {
        x: 112
        y: 276
        width: 496
        height: 596
        board: game.view.board
        screen: game.screen
        transactions: game.transactions
    }

    BoardRing { board: game.view.board }

    // Notes slide under a seat's panel, as into a wallet, and leave its counting in sight.
    FlyingNotes { view: game.screen.moneyPanel }

    // Over the cards and their shade: whoever buys, bids or builds must see the money.
    Seats {
        z: game.screen.backButton.layer - 1
        seats: game.view.board.seats.items
        // A tap beside a card belongs to the card, wherever it falls.
        enabled: !cityCard.model.shown && !utilityCard.model.shown
    }

    ActionBar {
        x: 10
        y: 1084
        width: 700
        view: game.transactions.actionBar
        blocked: game.screen.actionDesablePanel.shown
    }

    BoardModal {
        id: cityCard
        model: game.screen.buyPanel
        onTappedOutside: model.cancelButton.press()
        BuyCard { view: cityCard.model }
    }
    BoardModal {
        id: utilityCard
        model: game.screen.buyPanelForUtilityProperties
        onTappedOutside: model.cancelButton.press()
        BuyCard { view: utilityCard.model; smoking: game.screen.SmokeParticle.shown }
    }
    BoardModal {
        id: auction
        model: game.screen.AuctionPanel
        AuctionSheet { view: auction.model; seats: game.view.board.seats.items }
    }
    BoardModal {
        id: auctionPrompt
        model: game.screen.PassChaneAuctionPanel
        PassPrompt { view: auctionPrompt.model }
    }
    BoardModal {
        id: build
        model: game.transactions.buildHouseOrHotelCityPanel
        LevelSheet { view: build.model; accent: Theme.green; emblem: "Sprites/icons/build" }
    }
    BoardModal {
        id: sell
        model: game.transactions.sellHouseOrHotelCityPanel
        LevelSheet { view: sell.model; accent: Theme.orange; emblem: "Sprites/icons/sell" }
    }
    BoardModal {
        id: trade
        model: game.transactions.tradeCityPanel
        TradeSheet { view: trade.model }
    }
    BoardModal {
        id: tradePrompt
        model: game.transactions.passChacePanel
        PassPrompt { view: tradePrompt.model }
    }
    BoardModal {
        id: answer
        model: game.transactions.AcceptOrDenyTradePanel
        OfferSheet { view: answer.model }
    }
    BoardModal {
        id: notice
        model: game.transactions.VirtualPlayerAcceptTradePanel
        OfferSheet { view: notice.model }
    }
    BoardModal {
        id: message
        model: game.screen.taxPanel
        MessageSheet { view: message.model }
    }
    Repeater {
        model: game.view.company.bubbles.items

        WhileShown {
            id: speech

            required property var modelData
            required property int index

            z: modelData.layer
            widget: modelData
            ChatBubble { model: speech.modelData; seat: game.view.board.seats.items[speech.index] }
        }
    }
    WhileShown {
        x: 626
        y: 5
        z: widget.layer
        widget: game.view.company.muteButton
        IconButton {
            width: 84
            height: 64
            model: game.view.company.muteButton
            icon: model.sprite
            color: icon === "Sprites/fillunmute_100" ? Theme.red : Theme.navy
        }
    }
    Repeater {
        model: game.view.company.conversations.items

        Modal {
            id: conversation

            required property var modelData

            model: modelData
            field: model.input
            onTappedOutside: model.closeButton.press()
            ConversationSheet { view: conversation.model }
        }
    }
    Modal {
        id: phrases
        model: game.view.company.phrasePanel
        PhraseSheet { view: phrases.model }
    }
    Modal {
        id: details
        model: game.view.company.playerDetailsPanel
        PlayerDetailsSheet { view: details.model }
    }
    Modal {
        id: bankrupt
        model: game.screen.bankruptPanel
        BankruptSheet { view: bankrupt.model }
    }
    Modal {
        id: winner
        model: game.screen.winnerPanel
        WinnerSheet { view: winner.model }
    }
    Modal {
        id: reconnection
        model: game.screen.reconnectionPanel
        WaitingNotice { text: Texts.of("game_reconnecting_lbl"); strip: reconnection.model.strip }
    }
    Modal {
        model: game.screen.InternetLoadingPanel
        WaitingNotice { text: Texts.of("game_wait_lbl") }
    }
    Modal {
        id: exit
        model: game.screen.ExitPanel
        QuestionSheet {
            view: exit.model
            title: Texts.of("exit_lbl")
            message: view.waiting.shown ? Texts.of("game_wait_lbl") : view.message.text
            leaves: true
        }
    }
    Modal {
        id: error
        model: game.screen.messagePanel
        MessageSheet { view: error.model; accent: Theme.red }
    }
}
