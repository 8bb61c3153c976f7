import QtQuick
import QtQuick.Templates as T

// A modal panel: it dims and blocks everything behind it, and shows a title
// bar with a close button over a content area. It fills its parent and keeps
// the panel inside it, landscape or portrait. The content's implicit height
// sets the panel's height up to what the screen allows; the content fills
// the area it is given. `closed()` follows every close: the button, Escape,
// or a call of close(); the keyboard focus then returns where it was.
FocusScope {
    id: dialog

    property string title
    property real preferredWidth: Theme.dialogWidth
    property real contentHeight: body.children.length > 0 ? body.children[0].implicitHeight : 0
    property bool closable: true
    // The name of the close button, for a frame that lies beside other dialogs.
    property string closeName: "Close"
    // Off while another dialog is open above this one, which then keeps the focus.
    property bool trapFocus: true
    default property alias content: body.data
    readonly property alias panel: frame

    signal closed()

    function open() {
        if (!visible) memory.returnFocus = Window.activeFocusItem
        visible = true
        forceActiveFocus()
    }
    function close() {
        if (!visible) return
        visible = false
        if (memory.returnFocus) memory.returnFocus.forceActiveFocus()
        memory.returnFocus = null
        closed()
    }

    QtObject {
        id: memory
        property Item returnFocus: null
    }

    anchors.fill: parent
    visible: false
    z: 100

    Keys.onEscapePressed: if (closable) close()

    // Keyboard focus stays inside while open: Tab past the last control comes
    // back to the first instead of reaching what lies behind the dim.
    Connections {
        target: dialog.Window.window
        enabled: dialog.visible && dialog.trapFocus
        function onActiveFocusItemChanged() {
            const focused = dialog.Window.activeFocusItem
            if (!focused) return
            for (let at = focused; at; at = at.parent)
                if (at === dialog) return
            const first = frame.nextItemInFocusChain(true)
            if (first && first !== frame) first.forceActiveFocus(Qt.TabFocusReason)
            else dialog.forceActiveFocus()
        }
    }

    Rectangle {
        objectName: "Dim"
        anchors.fill: parent
        color: Theme.overlay

        // The dim takes every press, hover and wheel meant for what lies behind.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    // A soft shadow under the panel: layered translucent edges, no blur,
    // so it draws the same with every scene backend.
    Rectangle {
        x: frame.x - Theme.shadowDepth / 2
        y: frame.y + Theme.shadowDepth / 2
        width: frame.width + Theme.shadowDepth
        height: frame.height + Theme.shadowDepth
        radius: frame.radius + Theme.shadowDepth / 2
        color: Theme.shadow
        opacity: 0.35
    }
    Rectangle {
        x: frame.x
        y: frame.y + Theme.shadowDepth
        width: frame.width
        height: frame.height
        radius: frame.radius
        color: Theme.shadow
    }

    Rectangle {
        id: frame
        objectName: "Panel"

        readonly property real titleHeight: Theme.touchTarget + Theme.spacing

        width: Math.min(dialog.preferredWidth, dialog.width - 2 * Theme.dialogMargin)
        height: Math.min(titleHeight + dialog.contentHeight + 2 * Theme.padding, dialog.height - 2 * Theme.dialogMargin)
        x: Math.round((dialog.width - width) / 2)
        y: Math.round((dialog.height - height) / 2)
        radius: Theme.radiusLarge
        color: Theme.panel
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder

        Rectangle {
            objectName: "TitleBar"
            x: Theme.borderWidth
            y: Theme.borderWidth
            width: parent.width - 2 * Theme.borderWidth
            height: frame.titleHeight
            radius: Theme.radiusLarge - Theme.borderWidth
            color: Theme.titleBar

            // squares the bar's lower corners
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.radius
                color: parent.color
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Theme.borderWidth
                color: Theme.panelBorder
            }

            Text {
                objectName: "Title"
                anchors.left: parent.left
                anchors.leftMargin: Theme.padding + 4
                anchors.right: closeButton.left
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.title
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.bold: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }

            T.AbstractButton {
                id: closeButton
                objectName: dialog.closeName
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing / 2
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touchTarget
                height: Theme.touchTarget
                visible: dialog.closable
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.name: "닫기"
                onClicked: dialog.close()

                background: Rectangle {
                    radius: Theme.radius
                    color: closeButton.down ? Theme.controlPressed : closeButton.hovered ? Theme.controlHover : "transparent"
                    FocusRing {
                        shown: closeButton.visualFocus
                        baseRadius: Theme.radius
                    }
                }
                contentItem: Item {
                    Glyph {
                        kind: Glyph.Close
                        anchors.centerIn: parent
                        width: Theme.glyph
                        height: Theme.glyph
                        color: closeButton.hovered ? Theme.text : Theme.textDim
                    }
                }
            }
        }

        Item {
            id: body
            objectName: "Content"
            anchors.fill: parent
            anchors.topMargin: frame.titleHeight + Theme.padding
            anchors.leftMargin: Theme.padding + 4
            anchors.rightMargin: Theme.padding + 4
            anchors.bottomMargin: Theme.padding
            clip: true
        }
    }
}
