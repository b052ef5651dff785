import QtMultimedia
import QtQuick
import Vendaro

Column {
    id: panel

    required property var view

    spacing: Theme.padding

    Rectangle {
        width: 680
        height: 680
        radius: Theme.radius
        color: Theme.boardFrame

        Picture { anchors.centerIn: parent; width: 110; visible: !player.hasVideo; sprite: "Sprites/icons/hourglass" }
        VideoOutput { id: output; anchors.fill: parent }
    }

    GameButton { anchors.horizontalCenter: parent.horizontalCenter; model: panel.view.skipButton; text: Texts.of("help_skip_lbl") }

    MediaPlayer {
        id: player

        readonly property bool wanted: panel.view.playing

        source: panel.view.address
        videoOutput: output
        audioOutput: AudioOutput {}

        // Qt 6.4 shows nothing if play() comes before the media has loaded.
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.LoadedMedia)
                panel.view.prepared()
            else if (mediaStatus === MediaPlayer.EndOfMedia)
                panel.view.ended()
        }
        onWantedChanged: wanted ? play() : stop()
    }
}
