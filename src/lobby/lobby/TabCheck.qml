import QtQuick
import Cardroom.Ui

// The mark under the selected tab: the tab's child "Check".
Rectangle {
    objectName: "Check"
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.leftMargin: Theme.radius
    anchors.rightMargin: Theme.radius
    height: 3
    radius: 1.5
    color: Theme.accent
    visible: false
}
