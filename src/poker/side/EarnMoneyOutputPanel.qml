import QtQuick
import Cardroom.Shell
import Cardroom.Poker

// A seat's win or loss of the hand: the mark and the amount in digit
// pictures on a backdrop of their own, over the seat for 3 s.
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

        // Whatever it stands over does not show through.
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: -2
            anchors.rightMargin: -2
            radius: 5
            color: "#142320"
        }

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
            x: mark.width + 4
            width: parent.width - x
            height: parent.height

            // The shown places sit next to the mark; a long number shrinks to the width.
            Row {
                objectName: "Root"
                height: parent.height
                layoutDirection: Qt.RightToLeft
                transformOrigin: Item.Left
                scale: Math.min(1, parent.width / Math.max(1, implicitWidth))
                Repeater {
                    // Fifteen places from the right; every fourth a comma with its own picture.
                    model: Array.from({length: 15}, (v, i) => (i + 1) % 4 === 0 ? earn.Asset("Number/10_comma.png") : "")
                    Image {
                        required property int index
                        required property string modelData
                        objectName: String(index + 1)
                        height: parent.height
                        // A comma keeps the middle of its picture.
                        width: (index + 1) % 4 === 0 ? parent.height * 0.32 : parent.height * 0.6
                        fillMode: (index + 1) % 4 === 0 ? Image.PreserveAspectCrop : Image.PreserveAspectFit
                        clip: true
                        source: modelData
                        visible: false
                        smooth: true
                    }
                }
            }
        }
    }
}
