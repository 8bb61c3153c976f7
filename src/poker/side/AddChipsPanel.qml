import QtQuick
import Cardroom.Ui
import Cardroom.Poker

// The add-chips window over the table: the money outside the table, the
// amount on a slider between the two limits, and OK.
AddChips {
    id: dlg
    objectName: "AddChips"
    anchors.fill: parent
    moneyText: money
    betText: amount
    vText: [lower, upper]
    okButton: ok
    sliderCtrl: slider

    DialogFrame {
        objectName: "AddChipsPanel"
        title: "머니 추가"
        preferredWidth: 480
        // Opened by the window, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        onClosed: dlg.PressClose()

        Column {
            width: parent.width
            spacing: Theme.spacing

            Row {
                width: parent.width
                height: Theme.touchTarget
                Label { width: 120; height: parent.height; text: "보유 머니"; color: Theme.textDim }
                Label {
                    id: money
                    objectName: "AddChipsMoney"
                    width: parent.width - 120
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    color: Theme.money
                    elide: Text.ElideLeft
                }
            }
            Label {
                id: amount
                objectName: "AddChipsAmount"
                width: parent.width
                height: Theme.touchTarget
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.money
                elide: Text.ElideLeft
            }
            Slider {
                id: slider
                objectName: "AddChipsSlider"
                width: parent.width
                from: 0
                to: 0
                onMoved: dlg.PressSlider()
            }
            Item {
                width: parent.width
                height: Theme.touchTarget
                Label { id: lower; objectName: "AddChipsLower"; width: parent.width / 2; height: parent.height; color: Theme.textDim; elide: Text.ElideRight }
                Label {
                    id: upper
                    objectName: "AddChipsUpper"
                    x: parent.width / 2
                    width: parent.width / 2
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    color: Theme.textDim
                    elide: Text.ElideLeft
                }
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spacing
                Button { objectName: "AddChipsMin"; text: "최소"; onClicked: dlg.PressMin() }
                Button { objectName: "AddChipsMax"; text: "최대"; onClicked: dlg.PressMax() }
                Button { id: ok; objectName: "AddChipsOk"; text: "추가하기"; accent: true; onClicked: dlg.PressOK() }
            }
        }
    }
}
