import QtQuick
import Cardroom.Ui

// One notice card of the tournament overlay: an emblem, a title and, when
// `textRows` is above 0, room below the title for a "Text" child that the
// overlay fills. Hidden until the overlay shows it.
Rectangle {
    id: notice

    property url emblem
    property string title
    property color tint: Theme.accent
    property int textRows: 0
    // The panels that end a stay shine a few times when they appear, then rest.
    property bool shine: false
    // The notice's own "Text" line under the title; off where the overlay puts its own.
    property bool ownText: true

    readonly property real emblemSize: Math.min(112, width * 0.28)
    readonly property real textTop: titleText.y + titleText.height + Theme.spacing

    visible: false
    width: Math.min(parent ? parent.width - 2 * Theme.dialogMargin : 520, 520)
    height: Math.max(emblemSize + 2 * Theme.padding, textTop + textRows * (Theme.fontLarge + Theme.spacing) + Theme.padding)
    radius: Theme.radiusLarge
    color: Theme.panel
    border.width: 2
    border.color: tint

    Rectangle {
        id: glow
        x: Theme.padding - 6
        y: Theme.padding - 6
        width: notice.emblemSize + 12
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 6
        border.color: notice.tint
        opacity: 0
        visible: notice.shine

        SequentialAnimation {
            running: notice.shine && notice.visible
            loops: 3
            NumberAnimation { target: glow; property: "opacity"; from: 0; to: 0.9; duration: 450; easing.type: Easing.OutQuad }
            NumberAnimation { target: glow; property: "opacity"; from: 0.9; to: 0; duration: 650; easing.type: Easing.InQuad }
        }
    }
    Image {
        objectName: "Emblem"
        x: Theme.padding
        y: Theme.padding
        width: notice.emblemSize
        height: notice.emblemSize
        source: notice.emblem
        sourceSize.width: 256
        sourceSize.height: 256
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Text {
        id: titleText
        x: notice.emblemSize + 2 * Theme.padding
        y: notice.textRows > 0 ? Theme.padding + Theme.spacing : Theme.padding + Math.max(0, (notice.emblemSize - height) / 2)
        width: notice.width - x - Theme.padding
        text: notice.title
        color: Theme.text
        font.family: Theme.fontFamilyBold
        font.pixelSize: Theme.fontLarge + 4
        font.bold: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Text {
        objectName: notice.ownText ? "Text" : "TitleNote"
        visible: notice.ownText && notice.textRows > 0
        x: titleText.x
        y: notice.textTop
        width: titleText.width
        color: Theme.money
        font.family: Theme.fontFamilyBold
        font.pixelSize: Theme.fontLarge
        font.bold: true
        elide: Text.ElideLeft
        textFormat: Text.PlainText
    }
}
