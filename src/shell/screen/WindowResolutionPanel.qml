import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// The resolution chooser: the level between two arrows, full screen, OK.
WindowResolution {
    id: chooser

    anchors.fill: parent
    window: panel
    resolutionText: levelText
    fullScreen: fullToggle

    DialogFrame {
        id: panel
        objectName: "Panel"
        title: "해상도 설정"
        preferredWidth: 440
        onVisibleChanged: if (visible) forceActiveFocus()
        onClosed: chooser.WindowClose()

        Column {
            anchors.fill: parent
            spacing: Theme.padding

            Row {
                width: parent.width
                spacing: Theme.spacing

                Button {
                    id: left
                    objectName: "Left"
                    text: "◀"
                    width: Theme.touchTarget * 1.5
                    onClicked: chooser.PressLeft()
                }
                Rectangle {
                    width: parent.width - left.width - right.width - 2 * Theme.spacing
                    height: Theme.touchTarget
                    radius: Theme.radius
                    color: Theme.field
                    border.color: Theme.fieldBorder
                    border.width: Theme.borderWidth
                    Text {
                        id: levelText
                        objectName: "Level"
                        anchors.centerIn: parent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        color: Theme.text
                        textFormat: Text.PlainText
                    }
                }
                Button {
                    id: right
                    objectName: "Right"
                    text: "▶"
                    width: Theme.touchTarget * 1.5
                    onClicked: chooser.PressRight()
                }
            }

            Toggle {
                id: fullToggle
                objectName: "FullScreen"
                box: true
                text: "전체 화면"
                visible: !chooser.onPhone
            }

            Row {
                anchors.right: parent.right
                spacing: Theme.spacing
                Button {
                    objectName: "Close"
                    text: "닫기"
                    onClicked: chooser.WindowClose()
                }
                Button {
                    objectName: "Ok"
                    text: "확인"
                    accent: true
                    onClicked: chooser.PressOK()
                }
            }
        }
    }
}
