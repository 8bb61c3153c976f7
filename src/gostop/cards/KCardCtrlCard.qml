import QtQuick
import Cardroom.Gostop

// A card on the table: the picture with a drop shadow that grows while the
// card is raised, turned and scaled about its centre.
KCardCtrl {
    id: card

    width: 60
    height: 94
    visible: false

    transform: Scale {
        origin.x: card.width / 2
        origin.y: card.height / 2
        xScale: card.sx
        yScale: card.sy
    }

    Rectangle {
        x: card.shadow / 2
        y: card.shadow / 2
        width: card.width
        height: card.height
        radius: 5
        color: "#000000"
        opacity: 0.35 + Math.min(card.shadow, 40) / 200
    }

    Image {
        anchors.fill: parent
        source: card.picture
        smooth: true
        mipmap: true
    }
}
