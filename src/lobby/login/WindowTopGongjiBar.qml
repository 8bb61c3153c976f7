import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The notice ticker: a strip across the top of the lobby in which the
// server's notice line moves from right to left.
WindowTopGongji {
    id: ticker
    objectName: "Ticker"
    // the text box is 60 high and sits 2 above the top edge
    height: 56
    clip: true
    gonjiText: line

    // Without a notice the strip is not drawn at all, rather than as an
    // empty frame.
    Rectangle {
        objectName: "NoticeFrame"
        anchors.fill: parent
        visible: line.visible && line.text.length > 0
        color: Theme.surface
        border.color: Theme.panelBorder
        border.width: Theme.borderWidth
        radius: Theme.radius
    }
    Text {
        id: line
        objectName: "NoticeLine"
        verticalAlignment: Text.AlignVCenter
        color: Theme.money
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        maximumLineCount: 1
    }
}
