import QtQuick
import QtQuick.Templates as T
import Cardroom.Ui

// A betting action: a large caption and, under it, an amount the menu
// writes into `amount` (hidden while empty). `tone` colours the face.
T.Button {
    id: control

    property alias amount: amountText
    property string amountName: ""
    property color tone: Theme.control
    property color toneText: Theme.text
    property color amountTone: Theme.money
    property bool touch: false

    implicitWidth: Math.max(Theme.touchTarget * 2, lines.implicitWidth + 2 * Theme.padding)
    implicitHeight: touch ? 72 : 56
    padding: Theme.spacing
    // A narrow button keeps its caption's width.
    horizontalPadding: width < 56 ? 3 : Theme.spacing
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    font.family: Theme.fontFamilyBold
    font.pixelSize: touch ? Theme.fontLarge : Theme.fontNormal + 1
    font.bold: true

    // The caption and amount lie over the content area; the content item
    // only gives their size, so the amount text can be named from outside.
    contentItem: Item {
        implicitWidth: lines.implicitWidth
        implicitHeight: lines.implicitHeight
    }

    Column {
        id: lines
        z: 1
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        spacing: 0

        Text {
            width: parent.width
            text: control.text
            font: control.font
            color: control.enabled ? control.toneText : Theme.textDisabled
            horizontalAlignment: Text.AlignHCenter
            // A narrow button (the pot fractions of the raise part) shrinks
            // its caption before it elides it.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall - 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            id: amountText
            objectName: control.amountName
            width: parent.width
            visible: text.length > 0
            color: control.enabled ? control.amountTone : Theme.textDisabled
            font.family: Theme.fontFamilyBold
            font.pixelSize: control.touch ? Theme.fontNormal + 1 : Theme.fontSmall + 1
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideLeft
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall - 2
            textFormat: Text.PlainText
        }
    }

    background: Rectangle {
        radius: Theme.radiusLarge
        color: !control.enabled ? Theme.controlDisabled : control.down ? Qt.darker(control.tone, 1.3) : control.hovered ? Qt.lighter(control.tone, 1.15) : control.tone
        border.width: Theme.borderWidth
        border.color: control.enabled ? Qt.lighter(control.tone, 1.4) : Theme.controlPressed
        Behavior on color { ColorAnimation { duration: Theme.fast } }

        FocusRing {
            shown: control.visualFocus
            baseRadius: Theme.radiusLarge
        }
    }
}
