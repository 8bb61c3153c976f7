import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The buy-in window: the room's game, speed, blinds and ante (a Go-Stop
// room: its stake a point), the player's money, and the stake chosen with
// the slider, its min and max buttons or the wheel.
WindowBuyin {
    id: buyin
    objectName: "WindowBuyin"
    moneyText: money
    betText: bet
    vText: [minText, maxText]
    infoText: [kindText, speedText, blindText, entiText]
    sliderCtrl: slider

    DialogFrame {
        id: dialog
        objectName: "BuyinPanel"
        title: "바이인"
        preferredWidth: 520
        contentHeight: body.implicitHeight
        onClosed: buyin.PressClose()
        onVisibleChanged: if (visible) okButton.forceActiveFocus()

        Column {
            id: body
            width: parent.width
            spacing: Theme.padding

            Grid {
                columns: 2
                columnSpacing: Theme.padding
                rowSpacing: Theme.spacing
                // A room without a game kind (Go-Stop) shows no kind row; a
                // positioner skips an empty text, so the pair goes together.
                Label { text: "게임"; color: Theme.textDim; visible: kindText.text !== "" }
                Label { id: kindText; objectName: "BuyinKind"; visible: text !== "" }
                Label { text: "속도"; color: Theme.textDim; visible: speedText.text !== "" }
                Label { id: speedText; objectName: "BuyinSpeed"; visible: text !== "" }
                Label { objectName: "BuyinBlindWord"; text: buyin.perPoint ? "점당" : "블라인드"; color: Theme.textDim }
                Row {
                    spacing: Theme.spacing
                    Label { id: blindText; objectName: "BuyinBlind" }
                    Label { id: entiText; objectName: "BuyinEnti"; color: Theme.textDim }
                }
                Label { text: "보유 머니"; color: Theme.textDim }
                Label { id: money; objectName: "BuyinMoney"; color: Theme.money }
            }

            Rectangle {
                width: parent.width
                height: 64
                radius: Theme.radius
                color: Theme.field
                border.width: Theme.borderWidth
                border.color: Theme.fieldBorder
                Label {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.padding
                    anchors.verticalCenter: parent.verticalCenter
                    text: "바이인 금액"
                    color: Theme.textDim
                }
                Label {
                    id: bet
                    objectName: "BuyinBet"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.padding
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.money
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
            }

            Slider {
                id: slider
                objectName: "BuyinSlider"
                width: parent.width
                stepSize: 1
                onValueChanged: buyin.PressSlider()
                WheelHandler {
                    onWheel: event => buyin.WheelNotches(event.angleDelta.y > 0 ? 1 : event.angleDelta.y < 0 ? -1 : 0)
                }
            }
            Item {
                width: parent.width
                height: Theme.touchTarget
                Button {
                    objectName: "BuyinMin"
                    anchors.left: parent.left
                    text: "최소"
                    onClicked: buyin.PressMin()
                }
                Label {
                    id: minText
                    objectName: "BuyinMinText"
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.touchTarget * 2 + Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                }
                Label {
                    id: maxText
                    objectName: "BuyinMaxText"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.touchTarget * 2 + Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                }
                Button {
                    objectName: "BuyinMax"
                    anchors.right: parent.right
                    text: "최대"
                    onClicked: buyin.PressMax()
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.padding
                Button {
                    objectName: "BuyinCancel"
                    text: "취소"
                    onClicked: dialog.close()
                }
                Button {
                    id: okButton
                    objectName: "BuyinOk"
                    text: "입장"
                    accent: true
                    onClicked: buyin.PressOK()
                    Keys.onReturnPressed: buyin.PressOK()
                    Keys.onEnterPressed: buyin.PressOK()
                }
            }
        }
    }
}
