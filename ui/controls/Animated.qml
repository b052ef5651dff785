import QtQuick

// Plays on `target` the animation that a widget asks for by its resource path.
Loader {
    id: player

    required property var widget
    property Item target: parent
    readonly property string playing: widget && widget.animating ? widget.animation : ""

    function play() {
        // Stopped first, or it would move the target once more after putting it back.
        if (item)
            (item as Animation).stop()
        if (playing)
            setSource("../" + playing + ".qml", { target: player.target })
        else
            source = ""
    }

    onPlayingChanged: play()
    Component.onCompleted: if (playing) play()
}
