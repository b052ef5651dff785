pragma Singleton
import QtQuick

// Every colour and measure of the game's look. Measures are in pixels of the 720 by 1280 canvas.
QtObject {
    readonly property int canvasWidth: 720
    readonly property int canvasHeight: 1280

    // Screen pixels for each canvas pixel, in steps, so that resizing seldom redraws the pictures.
    property real pixelScale: 1

    readonly property color backdropTop: "#16456e"
    readonly property color backdropBottom: "#0e2740"
    readonly property color scrim: "#c0061220"
    readonly property color scrimLight: "#8c061220"
    readonly property color glass: "#1fffffff"
    readonly property color shade: "#40000000"
    readonly property color table: "#1b8a7a"
    readonly property color boardFrame: "#0a1c30"
    readonly property color seat: "#2c5377"
    readonly property color veil: "#99081522"
    readonly property color card: "#fff8ea"
    readonly property color cardInset: "#f0e6d0"
    readonly property color ink: "#1d2b3a"
    readonly property color inkSoft: "#566678"
    readonly property color white: "#ffffff"
    readonly property color mist: "#c9dbec"
    readonly property color gold: "#ffc655"

    readonly property color navy: "#24588c"
    readonly property color blue: "#1d8de2"
    readonly property color green: "#21a53a"
    readonly property color red: "#de392a"
    readonly property color orange: "#e2603a"
    readonly property color purple: "#9450b4"
    readonly property color locked: "#7d8a98"

    readonly property int textSmall: 20
    readonly property int textBody: 26
    readonly property int textLarge: 32
    readonly property int textTitle: 38
    // How much the game screen is shrunk, to make room for a bottom banner.
    property real sceneScale: 1
    // The smallest text that still reads at arm's length on a phone 360 pixels wide, where it is
    // 10 pixels high, however much the screen is shrunk. Text that would shrink below it wraps to a
    // second line first, and past two lines it ends in an ellipsis.
    readonly property int textSmallest: Math.ceil(20 / sceneScale - 0.01)

    readonly property int radius: 18
    readonly property int radiusLarge: 28
    readonly property int gap: 16
    readonly property int padding: 28
    readonly property int buttonHeight: 76
    // The strip at the foot of the canvas that a bottom banner takes.
    readonly property int bannerHeight: 84

    readonly property int quick: 90
    readonly property int gentle: 180

    // Noto Sans has no shaping for the Indic scripts, and reaching them by fallback warns and
    // loses the bold weight, so each gets its own family: for the whole screen in its language,
    // and for any text in it, such as a language's own name.
    property int fontLanguage: 0
    // A script value, not a string, for every caption reads it: see Caption's words.
    readonly property var fontFamily: familyOfLanguage(fontLanguage)

    function familyOfLanguage(language) {
        return language === 1 ? "Noto Sans Devanagari"
             : language === 7 ? "Noto Sans Bengali"
             : language === 9 ? "Noto Sans Gujarati"
             : "Noto Sans"
    }

    // The family of a script that has one of its own, as a Label's `script` names it, or nothing.
    function familyOfScript(script) {
        return script ? "Noto Sans " + script : ""
    }

    // For a text that is no Label's, the same test as a Label's `script`. The patterns are made
    // once: a pattern written in the function would be a new object at every call, and a caption
    // calls it whenever its words change.
    readonly property var gujaratiLetter: /[\u0a80-\u0aff]/
    readonly property var bengaliLetter: /[\u0980-\u09ff]/
    readonly property var devanagariLetter: /[\u0900-\u097f]/
    function fontFor(text) {
        return gujaratiLetter.test(text) ? "Noto Sans Gujarati"
             : bengaliLetter.test(text) ? "Noto Sans Bengali"
             : devanagariLetter.test(text) ? "Noto Sans Devanagari"
             : fontFamily
    }

    // A widget's tint, or `otherwise` when the game has given it none.
    function tintOf(widget, otherwise) {
        return widget && widget.tint.valid ? widget.tint : otherwise
    }

    // A colour made dark enough to be read as text on a card.
    function legible(colour) {
        return Qt.hsla(colour.hslHue, colour.hslSaturation, Math.min(colour.hslLightness, 0.36), 1)
    }

    // The colour without its transparency.
    function solid(colour) {
        return Qt.rgba(colour.r, colour.g, colour.b, 1)
    }

    // Ink or white, whichever reads better on the background.
    function textOn(background) {
        return 0.299 * background.r + 0.587 * background.g + 0.114 * background.b > 0.6 ? ink : white
    }
}
