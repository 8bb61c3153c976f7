import QtQuick
import QtQuick.Templates as T

// A combo box: the current choice with a chevron; pressing it (or Space)
// opens the list below, which scrolls when long. `activated(index)` reports
// a choice made by the user.
T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding, 200)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, Theme.touchTarget)
    leftPadding: Theme.padding
    rightPadding: Theme.padding + Theme.indicator + Theme.spacing
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal

    delegate: T.ItemDelegate {
        id: row
        required property int index
        readonly property T.ComboBox combo: (ListView.view as ChoiceList)?.combo ?? null

        objectName: "Option" + index
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: Theme.rowHeight
        leftPadding: Theme.padding
        rightPadding: Theme.padding
        hoverEnabled: true
        highlighted: combo !== null && combo.highlightedIndex === index
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal

        contentItem: Text {
            text: row.combo ? row.combo.textAt(row.index) : ""
            font: row.font
            color: row.combo && row.index === row.combo.currentIndex ? Theme.accentHover : Theme.text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        background: Rectangle {
            color: row.down ? Theme.controlPressed : row.highlighted || row.hovered ? Theme.rowHover : "transparent"
        }
    }

    indicator: Glyph {
        kind: Glyph.Chevron
        x: control.width - width - Theme.padding
        y: (control.height - height) / 2
        width: Theme.indicator - 8
        height: width
        color: control.enabled ? Theme.textDim : Theme.textDisabled
        rotation: control.popup.visible ? 180 : 0
        Behavior on rotation { NumberAnimation { duration: Theme.fast } }
    }

    contentItem: Text {
        text: control.displayText
        font: control.font
        color: control.enabled ? Theme.text : Theme.textDisabled
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    background: Rectangle {
        implicitWidth: Theme.controlWidth
        implicitHeight: Theme.touchTarget
        radius: Theme.radius
        color: !control.enabled ? Theme.controlDisabled : control.down ? Theme.controlPressed : control.hovered ? Theme.controlHover : Theme.control
        border.width: Theme.borderWidth
        border.color: control.popup.visible ? Theme.accent : control.enabled ? Theme.panelBorder : Theme.controlPressed
        Behavior on color { ColorAnimation { duration: Theme.fast } }

        FocusRing {
            shown: control.visualFocus
            baseRadius: Theme.radius
        }
    }

    popup: T.Popup {
        objectName: "Choices"
        y: control.height + Theme.popupGap
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, Theme.rowHeight * 5.5)
        padding: Theme.borderWidth
        margins: Theme.spacing

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: Theme.fast }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: Theme.fast }
        }

        contentItem: ChoiceList {
            objectName: "ChoiceList"
            combo: control
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            ScrollBar.vertical: ScrollBar {}
        }

        background: Rectangle {
            radius: Theme.radius
            color: Theme.panelRaised
            border.width: Theme.borderWidth
            border.color: Theme.panelBorder
        }
    }
}
