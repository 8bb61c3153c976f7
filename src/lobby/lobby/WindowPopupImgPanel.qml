import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The popup picture over the lobby, with its close button and the toggle
// that hides it for a day.
WindowPopupImg {
    id: popup
    objectName: "WindowPopupImg"
    backImg: picture
    notOpen: silence

    Item {
        objectName: "PopupPanel"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            color: Theme.overlay
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onWheel: wheel => wheel.accepted = true
            }
        }
        Rectangle {
            id: frame
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.dialogMargin, 640)
            height: Math.min(parent.height - 2 * Theme.dialogMargin, width * 0.75 + footer.height + 2 * Theme.padding)
            radius: Theme.radiusLarge
            color: Theme.panel
            border.width: Theme.borderWidth
            border.color: Theme.panelBorder
            Image {
                id: picture
                objectName: "PopupPicture"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: footer.top
                anchors.margins: Theme.padding
                fillMode: Image.PreserveAspectFit
            }
            Item {
                id: footer
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.padding
                height: Theme.touchTarget
                Toggle {
                    id: silence
                    objectName: "PopupSilence"
                    box: true
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "오늘 하루 보지 않기"
                }
                Button {
                    objectName: "PopupClose"
                    anchors.right: parent.right
                    text: "닫기"
                    accent: true
                    onClicked: popup.PressClose()
                }
            }
        }
    }
}
