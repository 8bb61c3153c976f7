import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Poker

// The menu strip along the top of a table: the room caption on the left,
// add chips, sound and the exit reservation on the right. On a narrow
// screen the caption moves under the buttons.
MainMenu {
    id: menu
    objectName: "MainMenu"

    readonly property bool narrow: width < 640

    height: narrow ? strip.height + Theme.spacing + roomInfo.height : strip.height

    Rectangle {
        id: strip
        width: parent.width
        height: Theme.touchTarget + 2 * Theme.spacing
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.titleBar }
            GradientStop { position: 1; color: Theme.shadow }
        }
    }

    Rectangle {
        id: roomInfo
        objectName: "RoomInfo"
        x: Theme.spacing
        y: menu.narrow ? strip.height : Theme.spacing
        width: Math.min(caption.implicitWidth + 2 * Theme.padding,
                        menu.narrow ? menu.width - 2 * Theme.spacing : right.x - 2 * Theme.spacing)
        height: Theme.touchTarget
        radius: Theme.radius
        color: Theme.panel
        border.color: Theme.panelBorder
        border.width: Theme.borderWidth
        visible: caption.text.length > 0

        Text {
            id: caption
            objectName: "Text"
            anchors.fill: parent
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.padding
            verticalAlignment: Text.AlignVCenter
            color: Theme.text
            font.family: Theme.fontFamilyBold
            font.pixelSize: Theme.fontNormal
            font.bold: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }

    Rectangle {
        objectName: "Tournamark"
        x: Theme.spacing
        y: menu.narrow ? strip.height : Theme.spacing
        width: badge.implicitWidth + 2 * Theme.padding
        height: Theme.touchTarget
        radius: Theme.radius
        color: Theme.accent
        visible: false

        Text {
            id: badge
            anchors.centerIn: parent
            text: "토너먼트"
            color: Theme.textOnAccent
            font.family: Theme.fontFamilyBold
            font.pixelSize: Theme.fontNormal
            font.bold: true
        }
    }

    Row {
        id: right
        objectName: "Right"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        y: Theme.spacing
        spacing: Theme.spacing

        Button {
            objectName: "ButtonAddMoney"
            text: "머니추가"
            onClicked: menu.PressAddChip()
        }

        Button {
            objectName: "ButtonSound"
            checked: !soundToggle.isOn

            CheckButton {
                id: soundToggle
                buttonTitle: ["소리 꺼짐", "소리 켜짐"]
            }
        }

        Button {
            id: exitButton
            objectName: "ButtonExit"
            checked: exitToggle.isOn
            contentItem: Text {
                objectName: "Text"
                text: "나가기"
                font: exitButton.font
                color: exitButton.checked ? Theme.accentHover : Theme.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
            }

            CheckButton {
                id: exitToggle
            }
        }
    }
}
