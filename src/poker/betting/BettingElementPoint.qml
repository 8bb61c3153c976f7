import QtQuick
import Cardroom.Ui
import Cardroom.Poker

// The point layout: the amount controls are always in view beside the bar,
// and the raise button sends the amount at once.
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
    raiseOpenButton: raise
    allinButton: allin
    potButton: pot
    pot23Button: pot23
    pot12Button: pot12
    pot13Button: pot13
    plusButton: plus
    minusButton: minus
    callMoney: call.amount
    raiseMoney: raise.amount
    betMoney: amountText
    bar: amountBar
    raiseBack: back
    chipItemPref: Component { BetChip {} }
    chipRoot: amountBar.chips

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

            Row {
                id: inner
                x: element.gap
                y: element.gap
                spacing: element.gap

                Column {
                    id: controls
                    width: back.width - 3 * element.gap - amountBar.width
                    spacing: element.gap

                    Row {
                        spacing: element.gap
                        readonly property real cell: (controls.width - 3 * spacing) / 4
                        BetButton { id: pot; objectName: "Pot"; text: "팟"; touch: element.touch; width: parent.cell; height: element.small }
                        BetButton { id: pot23; objectName: "Pot23"; text: "2/3"; touch: element.touch; width: parent.cell; height: element.small }
                        BetButton { id: pot12; objectName: "Pot12"; text: "1/2"; touch: element.touch; width: parent.cell; height: element.small }
                        BetButton { id: pot13; objectName: "Pot13"; text: "1/3"; touch: element.touch; width: parent.cell; height: element.small }
                    }

                    Row {
                        spacing: element.gap
                        BetButton { id: minus; objectName: "Minus"; text: "−"; touch: element.touch; width: element.small + 16; height: element.small }
                        Rectangle {
                            width: controls.width - 2 * (element.small + 16) - 2 * element.gap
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
                        BetButton { id: plus; objectName: "Plus"; text: "+"; touch: element.touch; width: element.small + 16; height: element.small }
                    }

                    BetButton {
                        id: allin
                        objectName: "Allin"
                        width: parent.width
                        height: element.small
                        text: "올인"
                        touch: element.touch
                        tone: Theme.danger
                    }
                }

                BetAmountBar {
                    id: amountBar
                    objectName: "Bar"
                    height: controls.height
                    width: element.touch ? 84 : 72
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
                objectName: "RaiseOpen"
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
