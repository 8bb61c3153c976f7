import QtQuick
import Cardroom.Ui

// One row of the live ranking: rank, nick and chips.
Rectangle {
    property bool mine: false
    height: 30
    radius: Theme.radiusSmall
    color: mine ? Theme.accentMuted : "transparent"

    Text {
        objectName: "RankText"
        x: Theme.spacing
        width: 36
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        color: Theme.accent
        font.family: Theme.fontFamilyBold
        font.pixelSize: Theme.fontSmall
        font.bold: true
        textFormat: Text.PlainText
    }
    Text {
        objectName: "UserNameText"
        x: 48
        width: parent.width - x - 136
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    Text {
        objectName: "MoneyText"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        width: 124
        height: parent.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: Theme.money
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        // A long amount shrinks to fit: its leading digits matter most.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        textFormat: Text.PlainText
    }
}
