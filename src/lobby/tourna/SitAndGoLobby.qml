import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Lobby

// The lobby's Sit&Go tab as it looks: ten rows made once, the tables with
// players on top. The wheel moves the list's bar in fixed steps.
WindowSitAndGo {
    id: window
    objectName: "WindowSitAndGo"

    itemPref: Component {
        SitAndGoRow {
            id: sitGoRow
            narrow: sitGoRow.width < 700
            width: sitGoRow.parent ? sitGoRow.parent.width : 0
        }
    }
    root: rows
    scrollbar: bar

    Rectangle {
        objectName: "Panel"
        width: parent.width
        height: parent.height
        visible: false
        radius: Theme.radiusLarge
        color: Theme.panel
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder

        PanelTween {
            target: Qt.point(0, 40)
            timeScale: 4
        }

        Item {
            id: titleBar
            width: parent.width
            height: Theme.touchTarget + Theme.spacing
            Label {
                x: Theme.padding
                height: parent.height
                text: "싯앤고"
                font.pixelSize: Theme.fontLarge
                font.bold: true
            }
            Button {
                objectName: "Close"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: "닫기"
                onClicked: window.WindowClose()
            }
        }

        Flickable {
            id: list
            objectName: "SitGoList"
            x: Theme.padding
            y: titleBar.height
            width: parent.width - 2 * Theme.padding
            height: parent.height - y - Theme.padding
            clip: true
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                id: bar
                objectName: "SitGoBar"
            }
            Column {
                id: rows
                objectName: "Rows"
                width: list.width - Theme.scrollBarHit
                spacing: Theme.spacing
            }
        }
        // The window moves the bar itself on the wheel; drags still reach the list.
        MouseArea {
            anchors.fill: list
            acceptedButtons: Qt.NoButton
            onWheel: wheel => wheel.accepted = true
        }
        Label {
            anchors.centerIn: list
            visible: rows.visibleChildren.length === 0
            text: "열려 있는 싯앤고가 없습니다."
            color: Theme.textDim
        }
    }
}
