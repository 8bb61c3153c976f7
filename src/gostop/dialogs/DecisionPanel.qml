import QtQuick
import Cardroom.Ui

// One decision dialog of the table: the panel "Panel" with its title and a
// line of text, and, when modal, a dim that holds the table back while the
// panel is shown. The content goes straight into the panel, so its named
// parts are the panel's own children.
Item {
    id: dialog

    property string title
    property string message
    property bool modal: true
    // Where the panel may stand: the table's floor between the seats' hands
    // and piles, which the player weighs the answer by; the whole box when
    // no table says otherwise.
    property rect area: Qt.rect(0, 0, width, height)
    property real panelWidth: Math.min(600, area.width - 2 * Theme.spacing, width - 4 * Theme.spacing)
    property real panelHeight: Math.min(360, area.height - 2 * Theme.spacing, height - 4 * Theme.spacing)
    property real panelY: Math.round(area.y + (area.height - panelHeight) / 2)
    // The title and the text keep clear of the clock inside the upper corner.
    property real textMargin: 72
    // A panel of one line keeps it in the middle.
    property bool messageCentered: false
    // A short floor (a small window's) leaves out the title, which the text
    // says again, for the cards' sake; a panel short by design keeps it.
    readonly property bool compact: Math.min(area.height - 2 * Theme.spacing, height - 4 * Theme.spacing) < 300
    // Where the content starts below the title and the text.
    readonly property real bodyTop: messageText.y + (message.length > 0 ? messageText.height : 0) + Theme.padding
    // The height left to the content between the text and a row of buttons.
    readonly property real bodyRoom: panelHeight - bodyTop - Theme.touchTarget - 2 * Theme.padding
    readonly property alias panel: frame
    default property alias content: frame.data

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.overlay
        visible: dialog.modal && frame.visible

        // The dim takes every press, hover and wheel meant for the table.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    Rectangle {
        x: frame.x
        y: frame.y + Theme.shadowDepth
        width: frame.width
        height: frame.height
        radius: frame.radius
        color: Theme.shadow
        visible: frame.visible
    }

    Rectangle {
        id: frame
        objectName: "Panel"

        visible: false
        width: dialog.panelWidth
        height: dialog.panelHeight
        x: Math.round(dialog.area.x + (dialog.area.width - width) / 2)
        y: dialog.panelY
        radius: Theme.radiusLarge
        color: Theme.panel
        border.width: 2
        border.color: Theme.accentMuted

        Text {
            id: titleText
            x: dialog.textMargin
            y: Theme.padding
            width: frame.width - 2 * dialog.textMargin
            text: dialog.title
            visible: text.length > 0 && !dialog.compact
            color: Theme.accent
            font.family: Theme.fontFamilyBold
            font.pixelSize: Theme.fontLarge
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
        }

        // Without the title the text takes the width left of the clock.
        Text {
            id: messageText
            x: dialog.compact ? Theme.padding : dialog.textMargin
            y: dialog.messageCentered ? Math.round((frame.height - height) / 2)
               : titleText.visible ? titleText.y + titleText.height + Theme.spacing : Theme.padding
            width: frame.width - dialog.textMargin - x
            text: dialog.message
            visible: text.length > 0
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
        }
    }
}
