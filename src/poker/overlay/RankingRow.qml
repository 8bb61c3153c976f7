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
        width: parent.width - x - 120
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
        width: 108
        height: parent.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: Theme.money
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideLeft
        textFormat: Text.PlainText
    }
}
