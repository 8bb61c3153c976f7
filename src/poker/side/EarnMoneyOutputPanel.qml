import QtQuick
import Cardroom.Shell
import Cardroom.Poker

// A seat's win or loss of the hand: the mark and the amount in digit
// pictures, over the seat for 3 s.
EarnMoneyOutput {
    id: earn
    objectName: "EarnMoneyOutput"
    implicitWidth: 220
    implicitHeight: 40
    boohoSprs: ["TableMark/4_gain.png", "TableMark/5_loss.png"]
    boohoMark: mark
    imgNumber: digits

    Item {
        objectName: "EarnPanel"
        anchors.fill: parent
        visible: false

        Image {
            id: mark
            objectName: "EarnMark"
            width: parent.height
            height: parent.height
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        ImageNumber {
            id: digits
            objectName: "EarnNumber"
            x: mark.width + 2
            width: parent.width - x
            height: parent.height

            Row {
                objectName: "Root"
                anchors.right: parent.right
                height: parent.height
                layoutDirection: Qt.RightToLeft
                Repeater {
                    // Fifteen places from the right; every fourth a comma with its own picture.
                    model: Array.from({length: 15}, (v, i) => (i + 1) % 4 === 0 ? earn.Asset("Number/10_comma.png") : "")
                    Image {
                        required property int index
                        required property string modelData
                        objectName: String(index + 1)
                        height: parent.height
                        width: (index + 1) % 4 === 0 ? parent.height * 0.3 : parent.height * 0.6
                        fillMode: Image.PreserveAspectFit
                        source: modelData
                        visible: false
                        smooth: true
                    }
                }
            }
        }
    }
}
