import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Devtools

// The tournament load-test screen of the developer program: the bot count,
// the connect, all-in and tournament-number buttons, and a row per bot.
Rectangle {
    id: screen
    objectName: "LoadTest"
    width: 1280
    height: 720
    color: Theme.background

    TournaCtrlMain {
        id: main
        objectName: "TournaCtrlMain"
        anchors.fill: parent
        ctrlItemPref: Component {
            BotRow {}
        }
        root: rows
        userCount: countField

        Rectangle {
            id: header
            objectName: "Header"
            width: parent.width
            height: Theme.touchTarget + Theme.padding * 2
            color: Theme.titleBar

            Row {
                x: Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacing

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "토너먼트 부하 테스트"
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                }

                Item {
                    width: Theme.padding
                    height: 1
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "봇 수"
                    color: Theme.textDim
                }

                TextField {
                    id: countField
                    objectName: "UserCount"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90
                    horizontalAlignment: TextInput.AlignRight
                }

                Button {
                    objectName: "AllConnect"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "전체 접속"
                    accent: true
                    onClicked: main.PressAllConnect()
                }

                Button {
                    objectName: "Allin"
                    anchors.verticalCenter: parent.verticalCenter
                    text: main.allinOn ? "올인 켜짐" : "올인"
                    checked: main.allinOn
                    onClicked: main.PressAllin()
                }

                Button {
                    objectName: "TournaInfo"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "회차 읽기"
                    onClicked: main.PressTournaInfo()
                }
            }

            Label {
                objectName: "Summary"
                anchors.right: parent.right
                anchors.rightMargin: Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                text: (main.tournaSeq > 0 ? main.tournaSeq + "회차" : "회차 모름") + " · 봇 " + main.botCount
                color: Theme.textDim
            }
        }

        ScrollView {
            objectName: "RowView"
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.padding

            Flow {
                id: rows
                objectName: "Rows"
                width: main.width - Theme.padding * 2
                spacing: Theme.spacing
            }
        }
    }

    GAlertBoxPanel {
        anchors.fill: parent
    }
}
