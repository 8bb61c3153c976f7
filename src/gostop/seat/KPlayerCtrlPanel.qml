pragma ComponentBehavior: Bound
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
    // The upper box of an upright table is narrow: avatar and plate above, marks below.
    readonly property bool compactInfo: portrait && upper
    // An upright table is drawn at about half size on a phone: its texts are set larger.
    readonly property int infoFont: portrait ? 24 : Theme.fontNormal

    // Centre points of the seat's parts in table units, wide and upright.
    // Upright, the upper hand keeps left of the mission panel at the top right;
    // wide, the lower one keeps left of its own 피 rows.
    readonly property point handAt: portrait ? (upper ? Qt.point(352, 160) : Qt.point(360, 1060)) : (upper ? Qt.point(600, 122) : Qt.point(585, 636))
    readonly property real pileY: portrait ? (upper ? 310 : 880) : (upper ? 100 : 560)
    readonly property var pileX: portrait ? [40, 125, 255] : [935, 1030, 1160]
    // The three 피 rows. Upright, the mission panel holds the upper right and
    // the developer buttons the left under the upper seat: its first row goes
    // right of its 띠, the others below, above the floor.
    readonly property var piAt: portrait ? (upper ? [Qt.point(380, 310), Qt.point(380, 392), Qt.point(500, 392)]
                                                  : [Qt.point(395, 880), Qt.point(510, 880), Qt.point(625, 880)])
                                         : [Qt.point(935, upper ? 175 : 640), Qt.point(1050, upper ? 175 : 640),
                                            Qt.point(1165, upper ? 175 : 640)]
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

    // The count label on a pile's last card: the pile's kind and its count
    // (for 피 the cards and their value). The count is the first child, which
    // the seat writes; the kind comes from the pile the card lies in.
    component PileLabel: Rectangle {
        id: pileLabel
        // Larger on an upright table, which a phone draws at about half size.
        property bool big: false
        // A wide table drawn small shows the count alone, larger: the kind's
        // word would be too small to read, and the pile tells it.
        property bool compact: false
        // Read once the label lies on its card (a pile's title is fixed).
        property string kind: ""
        function readKind() {
            const pile = parent ? parent.parent : null
            if (!pile) return ""
            const title = pile.title !== undefined && pile.title !== "" ? pile.title
                          : pile.parent && pile.parent.title !== undefined ? pile.parent.title : ""
            return title === "K" ? "광" : title === "T" ? "열끗" : title === "F" ? "띠" : title === "P" ? "피" : ""
        }
        // The seat the pile belongs to tells whether the table stands upright
        // and whether it is drawn small.
        function seatOf() {
            for (let p = parent; p; p = p.parent)
                if (p.portrait !== undefined)
                    return p
            return null
        }
        function readLook() {
            const s = seatOf()
            big = s ? s.portrait === true : false
            compact = s ? s.smallWide === true : false
        }
        onParentChanged: {
            kind = readKind()
            readLook()
        }
        onVisibleChanged: if (visible) {
            kind = readKind()
            readLook()
        }
        Component.onCompleted: {
            kind = readKind()
            readLook()
        }
        width: (compact ? 0 : kindText.implicitWidth + 3) + count.implicitWidth + (big ? 17 : 11)
        height: big ? 30 : compact ? 26 : 20
        radius: height / 2
        // A light plate: the pi value's red tag reads on it as well as the count.
        color: "#f6f1e2"
        border.color: "#7a5618"
        ColorLabel {
            id: count
            x: pileLabel.compact ? kindText.x : kindText.x + kindText.implicitWidth + 3
            anchors.verticalCenter: parent.verticalCenter
            color: "#1b1405"
            font.family: Theme.fontFamilyBold
            font.pixelSize: pileLabel.big ? 22 : pileLabel.compact ? 20 : 14
            font.bold: true
        }
        Text {
            id: kindText
            x: pileLabel.big ? 9 : 6
            anchors.verticalCenter: parent.verticalCenter
            text: pileLabel.kind
            visible: !pileLabel.compact
            color: "#2d6a46"
            font.family: Theme.fontFamilyBold
            font.pixelSize: pileLabel.big ? 17 : 11
            font.bold: true
        }
    }
    Component {
        id: countLabel
        PileLabel {}
    }
    Component {
        id: piLabel
        PileLabel {}
    }

    component HandSlot: KCardCtrlCard {
        id: slot
        required property size cardSize
        signal markShown(url source)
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
            onVisibleChanged: if (visible)
                slot.markShown(source)
        }
    }

    // What the hint marks on the hand mean, told the first time each kind
    // shows on this device, for as long as that turn's prompt stays.
    function markShown(source) {
        const kind = String(source).indexOf("sure") >= 0 ? "sure" : "match"
        if (hintNote.kinds.indexOf(kind) >= 0 || !TableKind.firstTime("hint_" + kind)) return
        hintNote.kinds = hintNote.kinds.concat([kind])
    }
    Rectangle {
        id: hintNote
        objectName: "HintNote"
        property var kinds: []
        readonly property real handEdge: seat.upper ? seat.handAt.y + seat.handCard.height / 2 + 8
                                                    : seat.handAt.y - seat.handCard.height / 2 - 36
        x: Math.max(8, Math.min(seat.width - width - 8, seat.handAt.x - width / 2))
        y: seat.upper ? handEdge : handEdge - height
        z: 10
        width: notes.implicitWidth + 2 * Theme.padding
        height: notes.implicitHeight + Theme.padding
        radius: Theme.radius
        color: "#ee101a16"
        border.color: Theme.accent
        visible: kinds.length > 0 && selectPrompt.visible
        Column {
            id: notes
            anchors.centerIn: parent
            spacing: 4
            Repeater {
                model: hintNote.kinds
                Row {
                    id: line
                    required property string modelData
                    spacing: 6
                    Image {
                        width: seat.portrait ? 34 : 22
                        height: width
                        anchors.verticalCenter: parent.verticalCenter
                        source: TableKind.asset("CardMark/" + line.modelData + ".png")
                        smooth: true
                    }
                    Text {
                        id: noteText
                        objectName: "HintNote_" + line.modelData
                        // Upright the line wraps to stay on the table.
                        width: Math.min(measure.advanceWidth + 2, seat.portrait ? 560 : 900)
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.modelData === "sure" ? "빨간 별: 내면 이 달 패를 상대에게 뺏기지 않는 패"
                                                        : "노란 화살표: 바닥에 같은 달 패가 있어 먹을 수 있는 패"
                        wrapMode: Text.WordWrap
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: seat.portrait ? 24 : Theme.fontSmall
                        TextMetrics {
                            id: measure
                            font: noteText.font
                            text: noteText.text
                        }
                    }
                }
            }
        }
        Connections {
            target: selectPrompt
            function onVisibleChanged() {
                if (!selectPrompt.visible)
                    hintNote.kinds = []
            }
        }
    }

    KMatgoTransformCards {
        objectName: "MyRoot"
        title: "mypae"
        index: seat.index
        property point spread: Qt.point(seat.portrait ? (seat.upper ? 27 : 66) : (seat.upper ? 48 : 62), 0)
        property bool centred: true
        Component.onCompleted: {
            for (let i = 0; i < children.length; ++i)
                if (children[i].markShown !== undefined)
                    children[i].markShown.connect(seat.markShown)
        }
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
            at: seat.piAt[0]
            spread: seat.pileSpread
        }
        Pile {
            objectName: "2_" + seat.index
            at: seat.piAt[1]
            spread: seat.pileSpread
        }
        Pile {
            objectName: "3_" + seat.index
            at: seat.piAt[2]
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
        at: seat.piAt[0]
    }

    Item {
        objectName: "Info"
        x: seat.infoBox.x
        y: seat.infoBox.y
        width: seat.infoBox.width
        height: seat.infoBox.height
        visible: false

        SeatPlate {
            anchors.fill: parent
            picture: TableKind.asset("SeatPlate/2_panel.png")
        }
        // Whose turn: the box lights up.
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: "transparent"
            border.color: Theme.accent
            border.width: 3
            visible: selectPrompt.visible
        }

        AvatarBezel {
            anchors.fill: ring
            picture: TableKind.asset("SeatPlate/1_ring.png")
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
            y: seat.compactInfo ? 8 : (parent.height - height) / 2
            // A table drawn small keeps a smaller ring for the larger marks beside or under it.
            ringSize: seat.compactInfo ? (seat.markSize > 26 ? 56 : 70)
                                       : Math.min(parent.height - 16, seat.markSize > 26 ? 72 : 96)
            tTime: 15
        }

        Item {
            id: texts
            x: ring.x + ring.width + (seat.compactInfo ? 8 : 14)
            y: seat.compactInfo ? ring.y + (ring.height - height) / 2 : 12
            // Upright, the lower box leaves its right end to the captured-cards button.
            width: Math.min(parent.width - x - (seat.compactInfo ? 6 : 14), seat.portrait ? 300 : 1000)
            height: nameText.height + moneyText.height + 2
        }
        // Name above the rule, money below it.
        SeatPlate {
            x: texts.x - 6
            y: texts.y - 5
            width: texts.width + 10
            height: texts.height + 10
            picture: TableKind.asset("SeatPlate/0_plate.png")
        }
        Text {
            id: nameText
            objectName: "TextName"
            x: texts.x
            y: texts.y
            width: texts.width
            // Beside the ring of the narrow box a long name or sum shrinks to fit.
            fontSizeMode: seat.compactInfo ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: 14
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: seat.infoFont
        }
        Text {
            id: moneyText
            objectName: "TextMoney"
            x: texts.x
            y: nameText.y + nameText.height + 2
            width: texts.width
            // Beside the ring of the narrow box a long name or sum shrinks to fit.
            fontSizeMode: seat.compactInfo ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: 14
            elide: Text.ElideRight
            color: Theme.money
            font.family: Theme.fontFamilyBold
            font.pixelSize: seat.infoFont
            font.bold: true
        }

        // The narrow box gives the marks its whole width under the ring.
        Flow {
            objectName: "Mark"
            x: seat.compactInfo ? 8 : texts.x
            y: seat.compactInfo ? Math.max(ring.y + ring.height, texts.y + texts.height + 5) + 8 : texts.y + texts.height + 6
            width: seat.compactInfo ? parent.width - 16 : texts.width
            spacing: 3
            Image {
                objectName: "선"
                width: seat.markSize
                height: seat.markSize
                source: TableKind.asset("Mark/선.png")
                smooth: true
            }
            Image {
                objectName: "뻑"
                width: seat.markSize
                height: seat.markSize
                source: TableKind.asset("Mark/똥1.png")
                smooth: true
            }
            Image {
                objectName: "흔들기"
                width: seat.markSize
                height: seat.markSize
                source: TableKind.asset("Mark/흔들기1.png")
                smooth: true
            }
            Image {
                objectName: "고"
                width: seat.markSize
                height: seat.markSize
                source: TableKind.asset("Mark/1고.png")
                smooth: true
            }
            Image {
                objectName: "피박"
                width: seat.markSize
                height: seat.markSize
                source: TableKind.asset("Mark/피박.png")
                smooth: true
            }
            Image {
                objectName: "광박"
                width: seat.markSize
                height: seat.markSize
                source: TableKind.asset("Mark/광박.png")
                smooth: true
            }
            Image {
                objectName: "멍박"
                width: seat.markSize
                height: seat.markSize
                source: TableKind.asset("Mark/멍박.png")
                smooth: true
            }
            Item {
                objectName: "Score"
                width: scoreLabel.implicitWidth + 4
                height: seat.markSize
                Text {
                    id: scoreLabel
                    objectName: "Text"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.accent
                    font.family: Theme.fontFamilyBold
                    // Drawn at no less than 15 pixels.
                    font.pixelSize: Math.max(Theme.fontNormal, Math.ceil(15 / seat.tableScale))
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

    // The gukjin move button. The own seat's stands where the captured-cards
    // button stands, which gives way to it while it shows (beside the box it
    // lay on that button wide and outside the window upright); the other
    // seat's beside its box.
    readonly property bool gukjinShown: gukjinMove.visible
    readonly property real tableScale: parent ? parent.scale : 1
    // A wide table drawn at under four fifths of its size (900 × 504).
    readonly property bool smallWide: !portrait && tableScale < 0.8
    // The marks on the seat's box, in table units: never drawn under 20 pixels.
    readonly property real markSize: Math.max(26, Math.ceil(20 / tableScale))
    Item {
        id: gukjinMove
        objectName: "ButtonGukjinMove"
        x: seat.upper ? seat.infoBox.x + seat.infoBox.width + 8 : seat.portrait ? 720 - 3 * Theme.padding - width : 262
        y: seat.upper ? seat.infoBox.y + seat.infoBox.height - height
                      : seat.portrait ? 1280 - 3 * Theme.padding - height : 580 - height
        width: gukjinOpen.width
        height: gukjinOpen.height
        // The own button keeps the size of the captured-cards button on a
        // table drawn small, growing from its corner at the table's edge.
        scale: seat.upper ? 1 : Math.max(1, 1 / seat.tableScale)
        transformOrigin: seat.portrait ? Item.BottomRight : Item.BottomLeft
        visible: false
        Button {
            id: gukjinOpen
            objectName: "Open"
            text: "국진 옮기기"
            onClicked: seat.PressGukjinPanelOpen()
        }
        // Upright, the own seat's choices open to the left and upward, inside the window.
        Column {
            objectName: "Panel"
            readonly property bool inward: seat.portrait && !seat.upper
            anchors.left: inward ? undefined : gukjinOpen.right
            anchors.right: inward ? gukjinOpen.left : undefined
            anchors.bottom: inward ? gukjinOpen.bottom : undefined
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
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
