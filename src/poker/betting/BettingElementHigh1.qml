import QtQuick
import Cardroom.Ui
import Cardroom.Poker

// The slider layout: one and two times the smallest bet, the pot and
// all-in above a slider between the smallest and the largest bet.
BettingElement {
    id: element

    required property bool touch
    // The table area the menu sits in, at its bottom right.
    required property Item area
    readonly property bool portrait: area.width < area.height

    readonly property int gap: touch ? Theme.spacing + 2 : Theme.spacing
    readonly property int small: touch ? 60 : 40

    width: portrait ? area.width - 2 * Theme.dialogMargin : (touch ? 600 : 500)
    height: column.height
    x: area.width - width - Theme.dialogMargin
    y: area.height - height - Theme.dialogMargin
    visible: false

    foldButton: fold
    checkButton: check
    callButton: call
    raiseButton: raise
    allinButton: allin
    potButton: pot
    pot12Button: once
    pot13Button: twice
    callMoney: call.amount
    raiseMoney: raise.amount
    betMoney: amountText
    raiseBack: back
    slider: amountSlider

    Column {
        id: column
        width: parent.width
        spacing: element.gap

        Rectangle {
            id: back
            objectName: "RaiseBack"
            // Wide, the desktop menu's raise part keeps to the right: the
            // player's own bet and its label stand left of it.
            width: element.portrait || element.touch ? parent.width : Math.min(parent.width, 330)
            x: parent.width - width
            height: inner.height + 2 * element.gap
            radius: Theme.radiusLarge
            color: Theme.panel
            opacity: 0.96
            border.color: Theme.panelBorder
            border.width: Theme.borderWidth
            enabled: raise.enabled

            Column {
                id: inner
                x: element.gap
                y: element.gap
                width: back.width - 2 * element.gap
                spacing: element.gap

                Row {
                    spacing: element.gap
                    readonly property real cell: (inner.width - 3 * spacing) / 4
                    BetButton { id: once; objectName: "Bet1"; text: "1배"; touch: element.touch; width: parent.cell; height: element.small }
                    BetButton { id: twice; objectName: "Bet2"; text: "2배"; touch: element.touch; width: parent.cell; height: element.small }
                    BetButton { id: pot; objectName: "Pot"; text: "팟"; touch: element.touch; width: parent.cell; height: element.small }
                    BetButton { id: allin; objectName: "Allin"; text: "올인"; touch: element.touch; width: parent.cell; height: element.small; tone: Theme.danger }
                }

                Row {
                    spacing: element.gap
                    Slider {
                        id: amountSlider
                        objectName: "Slider"
                        width: inner.width - amountBox.width - element.gap
                        height: element.small
                        from: 0
                        to: 1
                    }
                    Rectangle {
                        id: amountBox
                        width: Math.max(150, inner.width * 0.36)
                        height: element.small
                        radius: Theme.radius
                        color: Theme.field
                        border.color: Theme.fieldBorder
                        border.width: Theme.borderWidth
                        Text {
                            id: amountText
                            objectName: "BetMoney"
                            anchors.fill: parent
                            anchors.margins: Theme.spacing
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.money
                            font.family: Theme.fontFamilyBold
                            font.pixelSize: element.touch ? Theme.fontTitle : Theme.fontLarge + 2
                            font.bold: true
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.fontSmall
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }

        Row {
            id: actions
            spacing: element.gap
            readonly property real cell: (element.width - 2 * spacing) / 3

            BetButton { id: fold; objectName: "Fold"; text: "폴드"; touch: element.touch; width: actions.cell; tone: "#5a2a2a" }
            Item {
                width: actions.cell
                height: fold.height
                BetButton { id: check; objectName: "Check"; anchors.fill: parent; text: "체크"; touch: element.touch }
                BetButton { id: call; objectName: "Call"; anchors.fill: parent; text: "콜"; amountName: "CallMoney"; touch: element.touch; tone: "#23506b"; visible: false }
            }
            BetButton {
                id: raise
                objectName: "Raise"
                width: actions.cell
                text: "레이즈"
                amountName: "RaiseMoney"
                touch: element.touch
                tone: Theme.accent
                toneText: Theme.textOnAccent
                    amountTone: Theme.textOnAccent
            }
        }
    }
}
