import QtQuick
import Cardroom.Poker

// A flat card of a seat's hand or of the board: a picture that takes a tint
// (darker and more transparent as the colour goes) and turns about its
// vertical axis for a flip.
Image {
    id: card

    property color tint: "white"
    property real turn: 0

    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    opacity: card.tint.a
    transform: Rotation {
        origin.x: card.width / 2
        origin.y: card.height / 2
        axis.x: 0
        axis.y: 1
        axis.z: 0
        angle: card.turn
    }

    Rectangle {
        anchors.fill: parent
        radius: width * 0.06
        color: "black"
        opacity: 1 - Math.max(card.tint.r, card.tint.g, card.tint.b)
        visible: opacity > 0.01
    }

    LnCardCtrl {}
}
