import QtQuick

// A multi-line field in a frame. Long text scrolls by wheel, by drag and by
// its scroll bar, and the caret is kept in view while typing. A drag selects
// in an editable area and scrolls a read-only one.
Rectangle {
    id: frame

    property alias text: area.text
    property alias readOnly: area.readOnly
    property string placeholderText
    readonly property alias length: area.length
    readonly property alias flickable: flick
    readonly property alias edit: area

    implicitWidth: Theme.controlWidth
    implicitHeight: 140
    radius: Theme.radius
    color: enabled ? Theme.field : Theme.controlDisabled
    border.width: area.activeFocus ? Theme.focusWidth : Theme.borderWidth
    border.color: !enabled ? Theme.controlPressed : area.activeFocus ? Theme.focus : hover.hovered ? Theme.textDim : Theme.fieldBorder

    HoverHandler {
        id: hover
        acceptedDevices: PointerDevice.Mouse
    }

    Flickable {
        id: flick
        objectName: "Scroller"
        anchors.fill: parent
        anchors.margins: Theme.focusWidth
        clip: true
        contentWidth: width
        contentHeight: area.height
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true

        // A plain TextEdit: the editor stays a child of the scrolled content
        // and the frame draws everything around it.
        TextEdit {
            id: area
            objectName: "Edit"
            width: flick.width
            height: Math.max(flick.height, implicitHeight)
            padding: Theme.spacing
            leftPadding: Theme.padding - Theme.focusWidth
            rightPadding: Theme.scrollBarHit
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
            color: frame.enabled ? Theme.text : Theme.textDisabled
            selectionColor: Theme.selection
            selectedTextColor: Theme.text
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            selectByMouse: !readOnly
            activeFocusOnTab: true
            persistentSelection: false

            // Keeps the caret in view as lines are typed or the caret moves.
            onCursorRectangleChanged: {
                if (!activeFocus) return
                const r = cursorRectangle
                if (r.y < flick.contentY)
                    flick.contentY = r.y
                else if (r.y + r.height > flick.contentY + flick.height)
                    flick.contentY = r.y + r.height - flick.height
            }

            Text {
                objectName: "Placeholder"
                x: area.leftPadding
                y: area.topPadding
                width: area.width - area.leftPadding - area.rightPadding
                text: frame.placeholderText
                font: area.font
                color: Theme.placeholder
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                visible: !area.length && !area.preeditText
            }
        }

        ScrollBar.vertical: ScrollBar { objectName: "VerticalBar" }
    }

    // Fades the cut-off line at the bottom while there is more to scroll to.
    Rectangle {
        objectName: "MoreBelow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: frame.border.width
        anchors.rightMargin: Theme.scrollBarHit
        height: Theme.padding * 2
        radius: Theme.radius
        visible: flick.contentY + flick.height < flick.contentHeight - 1
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 1.0; color: frame.color }
        }
    }
}
