import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Poker
import Cardroom.PokerTest

// A table with the side widgets on it: six named seats (one empty), each
// with its win/loss number, the chat line along the bottom, the tournament
// overlay, the operators' strip and every dialog of this corner of the table.
Rectangle {
    id: scene

    property string assetBase: ""
    readonly property bool portrait: height > width

    color: Theme.background

    SpriteArray { packName: "Number"; folder: "Number" }

    Image {
        anchors.centerIn: parent
        width: scene.portrait ? parent.width * 0.92 : parent.width * 0.82
        height: scene.portrait ? parent.height * 0.7 : parent.height * 0.66
        source: scene.assetBase ? scene.assetBase + "/Felt/0_green.png" : ""
        fillMode: Image.Stretch
    }

    Grid {
        id: seats
        anchors.centerIn: parent
        columns: scene.portrait ? 2 : 3
        spacing: 24
        Repeater {
            model: ["가나다라마바사아자차카타", "둘째손님", "", "넷째", "다섯째손님", "여섯"]
            MarkSeat {
                required property string modelData
                required property int index
                property string userName: modelData
                objectName: "Seat" + index
                width: 200
                height: 110
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Theme.panel
                    opacity: 0.85
                }
                Text {
                    x: Theme.spacing
                    y: Theme.spacing
                    width: parent.width - 2 * Theme.spacing
                    text: parent.userName || "빈 자리"
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontNormal
                    elide: Text.ElideRight
                }
                EarnMoneyOutputPanel {
                    objectName: "Earn"
                    x: Theme.spacing
                    y: 56
                    width: parent.width - 2 * Theme.spacing
                    height: 40
                }
            }
        }
    }

    MainMenuPanel { id: menu; width: parent.width; addChipRoot: addChips }

    ManagerMainPanel {
        x: Theme.spacing
        y: menu.height + Theme.spacing
        forceOutUserDlg: forceOut
        outUserDlg: outUser
    }

    ChatCtrlPanel {
        id: chat
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing
        x: Theme.spacing
        width: Math.min(parent.width - 2 * Theme.spacing, 640)
        chatBox: chatBox
    }

    LnBlindUpPanel { topMargin: menu.height + Theme.spacing }

    ChatBoxPanel { id: chatBox }
    AddChipsPanel { id: addChips }
    OutUserDlgPanel { id: outUser }
    ForceOutUserDlgPanel { id: forceOut }

    GAlertBoxPanel { anchors.fill: parent; z: 200 }
}
