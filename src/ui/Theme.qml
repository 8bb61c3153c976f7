pragma Singleton
import QtQuick

// The one look of the client: a dark, calm card room. Every colour, font and
// size that a screen uses comes from here. Sizes are logical pixels; the
// window's device pixel ratio makes them sharp on dense screens.
QtObject {
    // surfaces
    readonly property color background: "#0f1a17"
    readonly property color surface: "#142320"
    readonly property color panel: "#1c2b27"
    readonly property color panelRaised: "#243a34"
    readonly property color panelBorder: "#3a5a50"
    readonly property color titleBar: "#213631"
    readonly property color overlay: "#b0000000"
    readonly property color shadow: "#60000000"
    // text
    readonly property color text: "#eef3ef"
    readonly property color textDim: "#a9bab2"
    readonly property color textDisabled: "#66766f"
    readonly property color textOnAccent: "#1b1405"
    readonly property color placeholder: "#7d8f87"
    // accents
    readonly property color accent: "#e0b44c"
    readonly property color accentHover: "#edc767"
    readonly property color accentPressed: "#b98f31"
    readonly property color accentMuted: "#5c4b22"
    readonly property color focus: "#7fd3ff"
    readonly property color danger: "#d9534f"
    readonly property color success: "#4caf7a"
    readonly property color money: "#ffd66b"
    readonly property color felt: "#1f6b47"
    // controls
    readonly property color control: "#2c453e"
    readonly property color controlHover: "#365449"
    readonly property color controlPressed: "#223631"
    readonly property color controlDisabled: "#1f302b"
    readonly property color field: "#0c1512"
    readonly property color fieldBorder: "#4a6a60"
    readonly property color track: "#0c1512"
    readonly property color trackFill: "#c9a243"
    readonly property color knob: "#eef3ef"
    readonly property color knobHover: "#ffffff"
    readonly property color scrollHandle: "#5d7d73"
    readonly property color scrollHandleActive: "#8aa69c"
    readonly property color selection: "#4d6f9a"
    readonly property color rowHover: "#22362f"
    readonly property color rowSelected: "#2f4a41"

    // type
    readonly property string fontFamily: "NanumGothic"
    readonly property string fontFamilyBold: "NanumGothic"
    readonly property int fontSmall: 14
    readonly property int fontNormal: 17
    readonly property int fontLarge: 22
    readonly property int fontTitle: 30

    // geometry; a touch target is at least 44 logical pixels
    readonly property int touchTarget: 44
    readonly property int radius: 8
    readonly property int radiusLarge: 14
    readonly property int radiusSmall: 5
    readonly property int spacing: 8
    readonly property int padding: 14
    readonly property int borderWidth: 1
    readonly property int focusWidth: 2
    readonly property int focusGap: 3
    readonly property int indicator: 24
    readonly property int glyph: 18
    readonly property real glyphStroke: 2.5
    readonly property int switchWidth: 48
    readonly property int switchHeight: 28
    readonly property int trackHeight: 6
    readonly property int knobSize: 24
    readonly property int scrollBarWidth: 6
    readonly property int scrollBarHit: 18
    readonly property int rowHeight: 48
    readonly property int controlWidth: 240
    readonly property int dialogWidth: 560
    readonly property int dialogMargin: 16
    readonly property int popupGap: 4
    readonly property int shadowDepth: 6

    // motion
    readonly property int fast: 120
    readonly property int normal: 220
}
