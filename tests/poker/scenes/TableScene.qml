import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Poker
import Cardroom.PokerTest

// A table to look at the turn ring and the menu strip: the felt, the
// player's seat at the bottom with its ring running, a second seat that is
// away and has reserved its exit, and the menu along the top.
Rectangle {
    id: scene

    // The asset folder as a URL, set by the test once the scene is loaded.
    property string assetBase: ""
    readonly property bool portrait: height > width

    color: Theme.background

    AudioSource { objectName: "TableSound" }

    Image {
        id: felt
        anchors.centerIn: parent
        width: scene.portrait ? parent.width * 0.92 : parent.width * 0.82
        height: scene.portrait ? parent.height * 0.7 : parent.height * 0.66
        source: scene.assetBase ? scene.assetBase + "/Felt/0_green.png" : ""
        fillMode: Image.Stretch
        smooth: true
    }

    component Seat: MarkSeat {
        id: seat

        required property string nick
        required property string money
        required property int avatar

        width: 170
        height: 206

        Item {
            objectName: "Panel"
            anchors.fill: parent

            AudioSource {}

            Image {
                anchors.centerIn: ring
                width: 104
                height: 104
                source: scene.assetBase ? scene.assetBase + "/Avata/0" + seat.avatar + ".png" : ""
                smooth: true
            }

            BaTimerPanel {
                id: ring
                anchors.horizontalCenter: parent.horizontalCenter
                ringSize: 132
                tTime: 10
            }

            Rectangle {
                objectName: "Box"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: parent.width
                height: 58
                radius: Theme.radius
                color: Theme.panel
                border.color: Theme.panelBorder

                Column {
                    anchors.centerIn: parent
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: seat.nick
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontNormal
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: seat.money
                        color: Theme.money
                        font.family: Theme.fontFamilyBold
                        font.pixelSize: Theme.fontNormal
                        font.bold: true
                    }
                }
            }
        }

        Rectangle {
            objectName: "Away"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 52
            width: awayText.implicitWidth + 2 * Theme.spacing
            height: 28
            radius: 14
            color: Theme.overlay
            visible: false
            Text {
                id: awayText
                anchors.centerIn: parent
                text: "자리비움"
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }

        Rectangle {
            objectName: "ExitMark"
            anchors.right: parent.right
            y: 4
            width: exitText.implicitWidth + 2 * Theme.spacing
            height: 26
            radius: 13
            color: Theme.danger
            visible: false
            Text {
                id: exitText
                anchors.centerIn: parent
                text: "나가기 예약"
                color: Theme.text
                font.family: Theme.fontFamilyBold
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
        }
    }

    Seat {
        objectName: "Seat0"
        nick: "달빛포커"
        money: "1,250,000"
        avatar: 1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: felt.bottom
        anchors.bottomMargin: -height / 3
    }

    Seat {
        objectName: "Seat1"
        nick: "한강러버"
        money: "830,500"
        avatar: 2
        x: felt.x + felt.width * 0.12
        anchors.verticalCenter: felt.top
        anchors.verticalCenterOffset: scene.portrait ? height * 0.75 : height / 3
    }

    MainMenuPanel {
        width: parent.width
    }
}
