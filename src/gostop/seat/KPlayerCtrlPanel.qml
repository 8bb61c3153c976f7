import QtQuick
import QtQuick.Templates as T
import Cardroom.Ui
import Cardroom.Poker
import Cardroom.Gostop

// One seat of the Go-Stop table, spread over the whole table: the hand, the
// four captured piles, and the info box with avatar, turn ring, name, money,
// marks and chat bubble. Seat 0 sits at the bottom, seat 1 at the top.
KPlayerCtrl {
    id: seat

    required property bool portrait
    // The card pictures of the hand: larger for the player at the bottom.
    readonly property size handCard: index === 0 ? Qt.size(66, 104) : Qt.size(52, 82)
    readonly property bool upper: index === 1

    // Centre points of the seat's parts in table units, wide and upright.
    // Upright, the upper hand keeps left of the mission panel at the top right;
    // wide, the lower one keeps left of its own 피 rows.
    readonly property point handAt: portrait ? (upper ? Qt.point(352, 160) : Qt.point(360, 1060)) : (upper ? Qt.point(600, 122) : Qt.point(585, 636))
    readonly property real pileY: portrait ? (upper ? 310 : 880) : (upper ? 100 : 560)
    readonly property real piY: portrait ? pileY : (upper ? 175 : 640)
    readonly property var pileX: portrait ? [40, 125, 255] : [935, 1012, 1138]
    readonly property var piX: portrait ? [395, 510, 625] : [935, 1050, 1165]
    readonly property rect infoBox: portrait ? (upper ? Qt.rect(8, 72, 196, 176) : Qt.rect(8, 1150, 704, 122)) : (upper ? Qt.rect(16, 66, 236, 150) : Qt.rect(16, 548, 236, 150))

    anchors.fill: parent
    countPref0: countLabel
    countPref1: piLabel

    component Anchor: Item {
        required property point at
        x: at.x - 1
        y: at.y - 1
        width: 2
        height: 2
    }
    // A pile is also a card area of the game log (its `title`, this seat).
    component Pile: KMatgoTransformCards {
        required property point at
        required property point spread
        x: at.x - 1
        y: at.y - 1
        width: 2
        height: 2
    }
    readonly property point pileSpread: Qt.point(portrait ? 11 : 12, 0)

    Component {
        id: countLabel
        Rectangle {
            width: 26
            height: 20
            radius: 10
            color: "#e0202020"
            border.color: Theme.accent
            ColorLabel {
                anchors.centerIn: parent
                color: Theme.text
                font.family: Theme.fontFamilyBold
                font.pixelSize: 13
                font.bold: true
            }
        }
    }
    Component {
        id: piLabel
        Rectangle {
            width: 46
            height: 20
            radius: 10
            color: "#e0202020"
            border.color: Theme.accent
            ColorLabel {
                anchors.centerIn: parent
                color: Theme.text
                font.family: Theme.fontFamilyBold
                font.pixelSize: 13
                font.bold: true
            }
        }
    }

    component HandSlot: KCardCtrlCard {
        id: slot
        required property size cardSize
        width: cardSize.width
        height: cardSize.height

        T.AbstractButton {
            id: press
            objectName: "Button"
            anchors.fill: parent
            enabled: false
            focusPolicy: Qt.NoFocus
            onClicked: slot.Press()
        }
        Rectangle {
            anchors.fill: parent
            radius: 5
            color: "transparent"
            border.color: Theme.accent
            border.width: 2
            visible: press ? press.enabled : false
        }
        Image {
            objectName: "Mark"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: 2
            width: 28
            height: 28
            visible: false
            smooth: true
        }
    }

    KMatgoTransformCards {
        objectName: "MyRoot"
        title: "mypae"
        index: seat.index
        property point spread: Qt.point(seat.portrait ? (seat.upper ? 27 : 66) : (seat.upper ? 48 : 62), 0)
        property bool centred: true
        x: seat.handAt.x - 1
        y: seat.handAt.y - 1
        width: 2
        height: 2
        HandSlot {
            objectName: "1"
            cardSize: seat.handCard
        }
        HandSlot {
            objectName: "2"
            cardSize: seat.handCard
        }
        HandSlot {
            objectName: "3"
            cardSize: seat.handCard
        }
        HandSlot {
            objectName: "4"
            cardSize: seat.handCard
        }
        HandSlot {
            objectName: "5"
            cardSize: seat.handCard
        }
        HandSlot {
            objectName: "6"
            cardSize: seat.handCard
        }
        HandSlot {
            objectName: "7"
            cardSize: seat.handCard
        }
        HandSlot {
            objectName: "8"
            cardSize: seat.handCard
        }
        HandSlot {
            objectName: "9"
            cardSize: seat.handCard
        }
        HandSlot {
            objectName: "10"
            cardSize: seat.handCard
        }
    }

    Pile {
        objectName: "KwangRoot" + seat.index
        index: seat.index
        title: "K"
        at: Qt.point(seat.pileX[0], seat.pileY)
        spread: seat.pileSpread
    }
    Pile {
        objectName: "10Root" + seat.index
        index: seat.index
        title: "T"
        at: Qt.point(seat.pileX[1], seat.pileY)
        spread: seat.pileSpread
    }
    Pile {
        objectName: "5Root" + seat.index
        index: seat.index
        title: "F"
        at: Qt.point(seat.pileX[2], seat.pileY)
        spread: seat.pileSpread
    }
    KMatgoTransformCards {
        objectName: "PiRoot"
        title: "P"
        index: seat.index
        Pile {
            objectName: "1_" + seat.index
            at: Qt.point(seat.piX[0], seat.piY)
            spread: seat.pileSpread
        }
        Pile {
            objectName: "2_" + seat.index
            at: Qt.point(seat.piX[1], seat.piY)
            spread: seat.pileSpread
        }
        Pile {
            objectName: "3_" + seat.index
            at: Qt.point(seat.piX[2], seat.piY)
            spread: seat.pileSpread
        }
    }
    Anchor {
        objectName: "KwangPos" + seat.index
        at: Qt.point(seat.pileX[0], seat.pileY)
    }
    Anchor {
        objectName: "10Pos" + seat.index
        at: Qt.point(seat.pileX[1], seat.pileY)
    }
    Anchor {
        objectName: "5Pos" + seat.index
        at: Qt.point(seat.pileX[2], seat.pileY)
    }
    Anchor {
        objectName: "PiPos" + seat.index
        at: Qt.point(seat.piX[0], seat.piY)
    }

    Item {
        objectName: "Info"
        x: seat.infoBox.x
        y: seat.infoBox.y
        width: seat.infoBox.width
        height: seat.infoBox.height
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: "#c0142320"
            border.color: selectPrompt.visible ? Theme.accent : Theme.panelBorder
            border.width: selectPrompt.visible ? 3 : 1
        }

        Image {
            objectName: "Avatar"
            anchors.centerIn: ring
            width: ring.width - 18
            height: width
            smooth: true
        }
        BaTimerPanel {
            id: ring
            x: 8
            y: (parent.height - height) / 2
            ringSize: seat.portrait && seat.upper ? 70 : Math.min(parent.height - 16, 96)
            tTime: 15
        }

        Item {
            id: texts
            x: ring.x + ring.width + 8
            y: 10
            width: parent.width - x - 8
            height: nameText.height + moneyText.height + 2
        }
        Text {
            id: nameText
            objectName: "TextName"
            x: texts.x
            y: texts.y
            width: texts.width
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
        }
        Text {
            id: moneyText
            objectName: "TextMoney"
            x: texts.x
            y: nameText.y + nameText.height + 2
            width: texts.width
            elide: Text.ElideRight
            color: Theme.money
            font.family: Theme.fontFamilyBold
            font.pixelSize: Theme.fontNormal
            font.bold: true
        }

        Flow {
            objectName: "Mark"
            x: texts.x
            y: texts.y + texts.height + 6
            width: texts.width
            spacing: 3
            Image {
                objectName: "선"
                width: 26
                height: 26
                source: TableKind.asset("Mark/선.png")
                smooth: true
            }
            Image {
                objectName: "뻑"
                width: 26
                height: 26
                source: TableKind.asset("Mark/똥1.png")
                smooth: true
            }
            Image {
                objectName: "흔들기"
                width: 26
                height: 26
                source: TableKind.asset("Mark/흔들기1.png")
                smooth: true
            }
            Image {
                objectName: "고"
                width: 26
                height: 26
                source: TableKind.asset("Mark/1고.png")
                smooth: true
            }
            Image {
                objectName: "피박"
                width: 26
                height: 26
                source: TableKind.asset("Mark/피박.png")
                smooth: true
            }
            Image {
                objectName: "광박"
                width: 26
                height: 26
                source: TableKind.asset("Mark/광박.png")
                smooth: true
            }
            Image {
                objectName: "멍박"
                width: 26
                height: 26
                source: TableKind.asset("Mark/멍박.png")
                smooth: true
            }
            Item {
                objectName: "Score"
                width: scoreLabel.implicitWidth + 4
                height: 26
                Text {
                    id: scoreLabel
                    objectName: "Text"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.accent
                    font.family: Theme.fontFamilyBold
                    font.pixelSize: Theme.fontNormal
                    font.bold: true
                }
            }
        }

        Rectangle {
            id: selectPrompt
            objectName: "Select"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: seat.upper ? parent.bottom : undefined
            anchors.bottom: seat.upper ? undefined : parent.top
            anchors.margins: 4
            width: promptText.implicitWidth + 2 * Theme.padding
            height: 28
            radius: 14
            color: Theme.accent
            visible: false
            Text {
                id: promptText
                anchors.centerIn: parent
                text: "낼 패를 고르세요"
                color: Theme.textOnAccent
                font.family: Theme.fontFamilyBold
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
        }

        Rectangle {
            objectName: "Chat"
            x: parent.width - 20
            y: seat.upper ? parent.height - 10 : -height + 10
            width: Math.min(chatText.implicitWidth + 2 * Theme.padding, 260)
            height: chatText.implicitHeight + Theme.padding
            radius: Theme.radius
            color: "#f4f1e6"
            visible: false
            Text {
                id: chatText
                objectName: "Text"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 260 - 2 * Theme.padding)
                wrapMode: Text.Wrap
                color: "#1b1405"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }

        Rectangle {
            objectName: "Exit"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 4
            width: exitText.implicitWidth + 2 * Theme.spacing
            height: 22
            radius: 11
            color: Theme.danger
            visible: false
            Text {
                id: exitText
                anchors.centerIn: parent
                text: "나가기 예약"
                color: Theme.text
                font.family: Theme.fontFamilyBold
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    Text {
        id: moneyFx
        objectName: "MoneyEffect"
        x: seat.infoBox.x + seat.infoBox.width / 2 - width / 2
        y: seat.infoBox.y - 10
        text: "+"
        visible: false
        color: Theme.money
        font.family: Theme.fontFamilyBold
        font.pixelSize: 36
        font.bold: true
        onVisibleChanged: if (visible)
            rise.restart()
        SequentialAnimation {
            id: rise
            ParallelAnimation {
                NumberAnimation {
                    target: moneyFx
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: 1200
                }
                NumberAnimation {
                    target: moneyFx
                    property: "scale"
                    from: 0.6
                    to: 1.6
                    duration: 1200
                }
            }
            PropertyAction {
                target: moneyFx
                property: "visible"
                value: false
            }
        }
    }

    Item {
        objectName: "ButtonGukjinMove"
        x: seat.infoBox.x + seat.infoBox.width + 8
        y: seat.upper ? seat.infoBox.y + seat.infoBox.height - height : seat.infoBox.y
        width: gukjinOpen.width
        height: gukjinOpen.height
        visible: false
        Button {
            id: gukjinOpen
            objectName: "Open"
            text: "국진 옮기기"
            onClicked: seat.PressGukjinPanelOpen()
        }
        Column {
            objectName: "Panel"
            anchors.left: gukjinOpen.right
            anchors.leftMargin: Theme.spacing
            spacing: Theme.spacing
            visible: false
            Button {
                objectName: "ToPi"
                text: "열끗 → 피"
                onClicked: seat.PressGukjinMove(1)
            }
            Button {
                objectName: "ToTen"
                text: "피 → 열끗"
                onClicked: seat.PressGukjinMove(0)
            }
            Button {
                objectName: "Close"
                text: "닫기"
                onClicked: seat.PressGukjinPanelClose()
            }
        }
    }
}
