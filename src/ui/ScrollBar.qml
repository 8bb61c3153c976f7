import QtQuick
import QtQuick.Templates as T

// A quiet scroll bar: a thin handle that widens while hovered or dragged.
// The bar's hit area is wider than what it draws; the handle is never
// shorter than a touch target.
T.ScrollBar {
    id: control

    hoverEnabled: true
    padding: 3
    minimumSize: orientation === Qt.Horizontal ? Theme.touchTarget / Math.max(1, width) : Theme.touchTarget / Math.max(1, height)
    visible: policy !== T.ScrollBar.AlwaysOff && size < 1.0

    implicitWidth: orientation === Qt.Horizontal ? Theme.touchTarget : Theme.scrollBarHit
    implicitHeight: orientation === Qt.Horizontal ? Theme.scrollBarHit : Theme.touchTarget

    contentItem: Item {
        implicitWidth: Theme.scrollBarHit
        implicitHeight: Theme.scrollBarHit

        Rectangle {
            objectName: "Handle"
            property real thickness: control.hovered || control.pressed ? Theme.scrollBarWidth + 4 : Theme.scrollBarWidth
            anchors.right: control.orientation === Qt.Vertical ? parent.right : undefined
            anchors.bottom: control.orientation === Qt.Horizontal ? parent.bottom : undefined
            width: control.orientation === Qt.Vertical ? thickness : parent.width
            height: control.orientation === Qt.Vertical ? parent.height : thickness
            radius: thickness / 2
            color: control.pressed ? Theme.scrollHandleActive : control.hovered ? Theme.scrollHandleActive : Theme.scrollHandle
            opacity: control.active || control.hovered ? 1.0 : 0.6
            Behavior on opacity { NumberAnimation { duration: Theme.normal } }
            Behavior on thickness { NumberAnimation { duration: Theme.fast } }
        }
    }
}
