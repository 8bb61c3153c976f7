import QtQuick
import Cardroom.Ui
import Cardroom.Poker

// The basic layout: fold, check or call, and raise, which opens the raise
// part: pot fractions, minus and plus, all-in, the amount and the drag bar;
// its confirm button then takes the raise button's place.
BettingElement {
    id: element

    required property bool touch
    // The table area the menu sits in, at its bottom right.
    required property Item area
    readonly property bool portrait: area.width < area.height

    // A phone's buttons are taller. Held sideways, its short screen has no
    // room for a taller raise part: that keeps the desktop menu's size,
    // right of the player's bet, and only the three actions grow.
    readonly property bool roomy: touch && portrait
    readonly property int gap: Theme.spacing
    readonly property int small: roomy ? 56 : 40

    width: portrait ? area.width - 2 * Theme.dialogMargin : 520
    height: column.height
    x: area.width - width - Theme.dialogMargin
    y: area.height - height - Theme.dialogMargin
    visible: false

    foldButton: fold
    checkButton: check
    callButton: call
    raiseOpenButton: raiseOpen
    raiseButton: raise
    allinButton: allin
    potButton: pot
    pot23Button: pot23
    pot12Button: pot12
    pot13Button: pot13
    pot14Button: pot14
    plusButton: plus
    minusButton: minus
    callMoney: call.amount
    raiseMoney: raiseOpen.amount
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
            // Wide, the raise part keeps to the right: the player's own bet
            // and its label stand left of it.
            width: element.portrait ? parent.width : Math.min(parent.width, 330)
            x: parent.width - width
            height: inner.height + 2 * element.gap
            radius: Theme.radiusLarge
            color: Theme.panel
            opacity: 0.96
            border.color: Theme.panelBorder
            border.width: Theme.borderWidth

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
                        readonly property real cell: (controls.width - 4 * spacing) / 5
                        BetButton { id: pot; objectName: "Pot"; text: "팟"; touch: element.roomy; width: parent.cell; height: element.small }
                        BetButton { id: pot23; objectName: "Pot23"; text: "2/3"; touch: element.roomy; width: parent.cell; height: element.small }
                        BetButton { id: pot12; objectName: "Pot12"; text: "1/2"; touch: element.roomy; width: parent.cell; height: element.small }
                        BetButton { id: pot13; objectName: "Pot13"; text: "1/3"; touch: element.roomy; width: parent.cell; height: element.small }
                        BetButton { id: pot14; objectName: "Pot14"; text: "1/4"; touch: element.roomy; width: parent.cell; height: element.small }
                    }

                    Row {
                        id: amountRow
                        spacing: element.gap
                        BetButton { id: minus; objectName: "Minus"; text: "−"; touch: element.roomy; width: element.small + 16; height: element.small }
                        Rectangle {
                            width: controls.width - 2 * (element.small + 16) - 2 * element.gap
                                   - (element.roomy ? allin.width + element.gap : 0)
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
                                font.pixelSize: element.roomy ? Theme.fontTitle : Theme.fontLarge + 2
                                font.bold: true
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Theme.fontSmall
                                textFormat: Text.PlainText
                            }
                        }
                        BetButton { id: plus; objectName: "Plus"; text: "+"; touch: element.roomy; width: element.small + 16; height: element.small }
                    }

                    // A phone's taller buttons would reach the player's own
                    // seat in three rows: there all-in ends the amount's row
                    // and its own row stays empty.
                    Item {
                        id: allinRow
                        width: controls.width
                        height: element.small
                        visible: !element.roomy
                        BetButton {
                            id: allin
                            objectName: "Allin"
                            parent: element.roomy ? amountRow : allinRow
                            width: element.roomy ? 120 : controls.width
                            height: element.small
                            text: "올인"
                            touch: element.roomy
                            tone: Theme.danger
                        }
                    }
                }

                BetAmountBar {
                    id: amountBar
                    objectName: "Bar"
                    height: controls.height
                    width: element.roomy ? 84 : 72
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
            Item {
                width: actions.cell
                height: fold.height
                BetButton {
                    id: raiseOpen
                    objectName: "RaiseOpen"
                    anchors.fill: parent
                    text: "레이즈"
                    amountName: "RaiseMoney"
                    touch: element.touch
                    tone: Theme.accent
                    toneText: Theme.textOnAccent
                    amountTone: Theme.textOnAccent
                }
                BetButton {
                    id: raise
                    objectName: "Raise"
                    anchors.fill: parent
                    text: "레이즈 확인"
                    amount.text: amountText.text
                    touch: element.touch
                    tone: Theme.accent
                    toneText: Theme.textOnAccent
                    amountTone: Theme.textOnAccent
                    visible: false
                }
            }
        }
    }
}
