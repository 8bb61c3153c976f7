import QtQuick
import QtQuick.Templates as T

// A multi-line field in a frame. Long text scrolls by wheel, by drag and by
// its scroll bar, and the caret is kept in view while typing. A read-only
// area scrolls on drag instead of selecting.
Rectangle {
    id: frame

    property alias text: area.text
    property alias readOnly: area.readOnly
    property alias placeholderText: area.placeholderText
    readonly property alias length: area.length
    readonly property alias flickable: flick
    readonly property alias edit: area

    implicitWidth: Theme.controlWidth
    implicitHeight: 140
    radius: Theme.radius
    color: enabled ? Theme.field : Theme.controlDisabled
    border.width: area.activeFocus ? Theme.focusWidth : Theme.borderWidth
    border.color: !enabled ? Theme.controlPressed : area.activeFocus ? Theme.focus : area.hovered ? Theme.textDim : Theme.fieldBorder

    Flickable {
        id: flick
        objectName: "Scroller"
        anchors.fill: parent
        anchors.margins: Theme.focusWidth
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true

        T.TextArea.flickable: T.TextArea {
            id: area
            objectName: "Edit"
            padding: Theme.spacing
            leftPadding: Theme.padding - Theme.focusWidth
            rightPadding: Theme.scrollBarHit
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
            color: frame.enabled ? Theme.text : Theme.textDisabled
            selectionColor: Theme.selection
            selectedTextColor: Theme.text
            placeholderTextColor: Theme.placeholder
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            selectByMouse: !readOnly
            hoverEnabled: true
            activeFocusOnTab: true

            Text {
                objectName: "Placeholder"
                x: area.leftPadding
                y: area.topPadding
                width: area.width - area.leftPadding - area.rightPadding
                text: area.placeholderText
                font: area.font
                color: area.placeholderTextColor
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                visible: !area.length && !area.preeditText
            }
        }

        ScrollBar.vertical: ScrollBar { objectName: "VerticalBar" }
    }
}
