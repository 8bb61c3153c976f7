pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Cardroom.Ui
import Cardroom.Poker

// One seat of the poker table, drawn round its anchor: the item has no size
// and its position is the centre of the avatar. Above the avatar the action
// balloon (and the chat balloon of a lower seat); round it the turn ring,
// the winner ring and the away and leave marks; below it the name and money
// box and the hand name. The hand lies beside the avatar, face up in front
// of the player's own seat. The dealer and blind marks and the bet label sit
// on the side that faces the middle of the table.
PlayerCtrl {
    id: seat

    // 0 a seat on the left, 1 the seat at the bottom (the player's own),
    // 2 a seat on the right.
    property int look: 0
    readonly property bool own: look === 1
    // Towards the middle of the table, as a unit vector, from where the
    // table put the seat.
    readonly property point towards: {
        const p = seat.parent
        if (!p || p.width <= 0) return Qt.point(0, -1)
        const dx = p.width / 2 - seat.x, dy = p.height / 2 - seat.y
        const l = Math.sqrt(dx * dx + dy * dy)
        return l < 1 ? Qt.point(0, -1) : Qt.point(dx / l, dy / l)
    }
    // A seat in the top band of the table shows its passing texts below it.
    readonly property bool upper: parent ? seat.y < parent.height * 0.3 : false
    // Side seats keep their bet beside them, the others above or below.
    readonly property bool sideways: Math.abs(towards.x) > 0.9
    readonly property int avatarSize: own ? 76 : 66
    readonly property int ringSize: avatarSize + 18
    readonly property int boxWidth: 136
    // Below the ring and its seconds.
    readonly property int boxTop: ringSize / 2 + 8
    // Other seats show their hands smaller where the seats stand close: in
    // the top band, under the menu strip, and round an upright table.
    readonly property bool compactHand: !own && (upper || (parent !== null && parent.height > parent.width))
    readonly property size faceCard: own ? Qt.size(58, 82) : compactHand ? Qt.size(34, 48) : Qt.size(44, 62)
    // The own hand lies clear of the avatar: beside it on the left when the
    // table is wide, above it (under the balloon) when upright. Every other
    // hand shows face up beside the avatar, where the face-down hand lay,
    // clear of the face: towards the middle of the table, or on the outer
    // side where the table says the middle holds a neighbour.
    readonly property bool handBeside: own && parent !== null && parent.width > parent.height
    readonly property bool handSide: !own
    // Set by the table from the seat's place: the hand on the outer side,
    // or under the hand name where the seat's bets (and the pot it wins)
    // lie beside the avatar.
    property bool handOutward: false
    property bool handBelow: false
    readonly property real handSideSign: (towards.x >= 0 ? 1 : -1) * (handOutward ? -1 : 1)
    readonly property real handTop: handBelow ? boxTop + 72
                                    : handSide ? -avatarSize / 2 - 10
                                    : handBeside ? -faceCard.height / 2 : -avatarSize / 2 - faceCard.height - 4
    readonly property real handCentreX: handBelow ? 0
                                        : handBeside ? -avatarSize / 2 - 8 - openRow.width / 2
                                        : handSide ? handSideSign * (ringSize / 2 + 2 + openRow.width / 2)
                                        : 0
    readonly property real balloonBottom: own && !handBeside ? handTop - 2 : -avatarSize / 2 - 4
    // Set by the table when the seat's place puts the bet label under its
    // chips: the chips' spot from the seat.
    property point betAt: Qt.point(0, 0)
    property bool betAtChips: false
    // How high the seat's bets reach when each stack is full, in the seat's units.
    property real betTop: 0
    // Set by the table when the seat stands level with the board: the marks
    // go on the seat's outer side, one above the other.
    property bool marksOutside: false
    // Upright, a side seat level with the board keeps its bets between its
    // box and the next hand: its balloon leans outward, clear of their
    // stacks, and a long amount's label shrinks to the room there.
    readonly property bool betsBeside: !own && betAtChips && marksOutside && parent !== null
                                       && parent.height > parent.width
    // The room for a mark between the ring and the screen's edge on the
    // seat's outer side, in the seat's units at its turn's growth.
    readonly property real outerRoom: parent === null ? 0
                                      : (towards.x >= 0 ? x : parent.width - x) / 1.14 - ringSize / 2 - 8
    // Set by the betting menu while it is up over the player's own seat.
    property bool menuOpen: false

    width: 0
    height: 0
    // A seat that is talking draws above its neighbours.
    z: chat.visible ? 5 : own ? 2 : 1

    component Mark: Image {
        property color tint: "white"
        // Upright the seat draws its marks half as large again (from the
        // top left): smaller here, so that they still fit beside the ring,
        // and on the outer side as large as the room to the screen's edge allows.
        width: seat.parent === null || seat.parent.height <= seat.parent.width ? 30
               : seat.marksOutside ? Math.max(16, Math.min(24, seat.outerRoom / 1.5)) : 24
        height: width
        transformOrigin: Item.TopLeft
        smooth: true
        mipmap: true
        visible: false
    }
    component SeatText: Text {
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    // The seat as shown while someone sits there (the first child: an empty
    // seat hides it).
    Item {
        id: panel
        objectName: "Panel"
        visible: false

        Image {
            id: winnerPulse
            objectName: "Winner"
            x: -width / 2
            y: -height / 2
            width: seat.ringSize + 34
            height: width
            source: seat.Asset("SeatFx/0_winner.png")
            smooth: true
            visible: false
            // Pulses only while shown: a running animation redraws the window every frame.
            SequentialAnimation on opacity {
                running: winnerPulse.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.55; duration: 600 }
                NumberAnimation { from: 0.55; to: 1; duration: 600 }
            }
        }

        // Whose turn: a glow behind the ring while it runs.
        Image {
            x: -width / 2
            y: -height / 2
            width: seat.ringSize + 26
            height: width
            source: seat.Asset("SeatFx/1_turn.png")
            smooth: true
            visible: timer.running
        }

        AvatarBezel {
            x: -width / 2
            y: -height / 2
            width: seat.ringSize
            height: seat.ringSize
            picture: seat.Asset("SeatPlate/1_ring.png")
            visible: face.status === Image.Ready && face.parent.visible
        }

        Item {
            objectName: "Avata"
            x: -seat.avatarSize / 2
            y: -seat.avatarSize / 2
            width: seat.avatarSize
            height: seat.avatarSize
            visible: false

            Image {
                id: face
                property color tint: "white"
                anchors.fill: parent
                smooth: true
                mipmap: true
                opacity: tint.a
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "black"
                    opacity: 1 - Math.max(face.tint.r, face.tint.g, face.tint.b)
                    visible: opacity > 0.01
                }
            }
        }

        BaTimerPanel {
            id: timer
            x: -width / 2
            y: -height / 2
            ringSize: seat.ringSize
            tTime: 15
        }

        Image {
            objectName: "Flag"
            x: -seat.avatarSize / 2 - 6
            y: seat.avatarSize / 2 - height + 4
            width: 26
            height: 20
            smooth: true
            mipmap: true
            visible: false
        }

        Image {
            objectName: "Away"
            x: -width / 2
            y: -height / 2
            width: seat.avatarSize * 0.6
            height: width
            source: seat.Asset("TableMark/1_away.png")
            smooth: true
            visible: false
        }

        Image {
            objectName: "ExitMark"
            x: seat.avatarSize / 2 - width + 6
            y: -seat.avatarSize / 2 - 4
            width: 28
            height: 28
            source: seat.Asset("TableMark/2_exit.png")
            smooth: true
            visible: false
        }

        // The face-down hand beside the avatar, on the table's side.
        Image {
            objectName: "BackCards"
            property color tint: "white"
            property real yScale: 1
            x: seat.towards.x >= 0 ? seat.avatarSize / 2 - width * 0.45 : -seat.avatarSize / 2 - width * 0.55
            y: -seat.avatarSize / 2 - 6
            width: 62
            height: 54 * yScale
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            opacity: tint.a * (tint.r + tint.g + tint.b) / 3
            visible: false
        }

        // The face-up hand, clear of the face (see handTop).
        Row {
            id: openRow
            objectName: "OpenCards"
            property real twoCardSpacing: seat.compactHand ? -seat.faceCard.width * 0.3 : 2
            // Upright, and small, four cards fan tighter to stay clear of the
            // side seats; so do they on the outer side, towards a neighbour.
            property real fourCardSpacing: -seat.faceCard.width * ((seat.own && !seat.handBeside) || seat.compactHand ? 0.7
                                                                  : seat.handOutward ? 0.6 : 0.45)
            // Set by the seat: 2 or 4.
            property int cardCount: 2
            spacing: cardCount === 2 ? twoCardSpacing : fourCardSpacing
            x: seat.handCentreX - width / 2
            y: seat.handTop
            z: 1
            visible: false
            HandCard { objectName: "Card1"; width: seat.faceCard.width; height: seat.faceCard.height }
            HandCard { objectName: "Card2"; width: seat.faceCard.width; height: seat.faceCard.height }
            // A two-card hand shows its third and fourth cards face down
            // while the first two turn: they take no room, or the first card
            // would slide over the neighbour's seat.
            HandCard { objectName: "Card3"; width: openRow.cardCount === 2 ? 0 : seat.faceCard.width; height: seat.faceCard.height }
            HandCard { objectName: "Card4"; width: openRow.cardCount === 2 ? 0 : seat.faceCard.width; height: seat.faceCard.height }
        }

        Item {
            objectName: "HandFx"
            x: seat.handCentreX - width / 2
            y: seat.handTop + seat.faceCard.height / 2 - height / 2
            width: 170
            height: 85
            z: 3
            Repeater {
                model: ["AA", "KK", "QQ", "JJ", "10", "9"]
                Image {
                    required property string modelData
                    objectName: modelData
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: seat.Asset("HandFx/" + modelData + ".png")
                    visible: false
                }
            }
        }

        // The glow of a strong starting hand, for two and for four cards.
        component HandGlow: Image {
            required property int cards
            property color tint: "white"
            x: seat.handCentreX - width / 2
            y: seat.handTop + seat.faceCard.height / 2 - height / 2
            width: seat.faceCard.width * (cards === 4 ? 2.6 : 2.3)
            height: seat.faceCard.height * 1.25
            source: seat.Asset("SeatFx/2_cardglow.png")
            smooth: true
            visible: false
        }
        HandGlow { objectName: "CardEff2"; cards: 2 }
        HandGlow { objectName: "CardEff4"; cards: 4 }

        // A second after the player folds, the hand gives way to this: a
        // press shows the folded cards for a moment.
        Button {
            objectName: "DieViewButton"
            x: seat.handCentreX - width / 2
            y: seat.handTop + seat.faceCard.height / 2 - height / 2
            z: 3
            text: "카드 보기"
            font.pixelSize: Theme.fontSmall
            visible: false
        }

        // Name and money on the seat's plate: name above the rule, money below.
        Item {
            objectName: "Box"
            x: -width / 2
            y: seat.boxTop
            z: 2
            width: seat.boxWidth
            height: 44
            visible: false

            SeatPlate {
                anchors.fill: parent
                picture: seat.Asset("SeatPlate/0_plate.png")
            }
            // Whose turn: the plate lights up.
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "transparent"
                border.color: Theme.accent
                border.width: 2
                visible: timer.running
            }

            SeatText {
                objectName: "NameText"
                x: 8
                y: 3
                width: parent.width - 16
                height: 19
            }
            SeatText {
                objectName: "MoneyText"
                x: 8
                y: 22
                width: parent.width - 16
                height: 20
                color: Theme.money
                font.family: Theme.fontFamilyBold
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
        }

        // The hand name under the box.
        Rectangle {
            objectName: "Trace"
            x: -width / 2
            y: seat.boxTop + 46
            z: 2
            width: Math.min(seat.boxWidth + 20, traceLabel.implicitWidth + 16)
            height: 22
            radius: 11
            // A seat shown with no hand name yet draws no empty badge.
            color: traceLabel.text === "" ? "transparent" : "#f2f4e9c8"
            border.color: Theme.accentPressed
            border.width: traceLabel.text === "" ? 0 : 1
            visible: false
            SeatText {
                id: traceLabel
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                color: "#1b1405"
                font.family: Theme.fontFamilyBold
                font.bold: true
            }
        }

        // The action balloon over the avatar. The player's own leaves the
        // board and the pot in sight: wide, it stands over its bets to the
        // right, above their stacks at their fullest; upright, under the name box and the hand name, its point
        // turned up to the seat. It gives way to the betting menu while that
        // is up.
        Image {
            objectName: "Bet"
            readonly property bool overBets: seat.own && seat.handBeside && seat.betAtChips
            readonly property bool underBox: seat.own && !seat.handBeside
            x: overBets ? seat.betAt.x - width / 2 - 30
                        : (seat.betsBeside ? (seat.towards.x > 0 ? -12 : 12) : 0) - width / 2
            y: overBets ? Math.min(seat.betAt.y - 56, seat.betTop - 8) - height : underBox ? seat.boxTop + 72 : seat.balloonBottom - height
            mirrorVertically: underBox
            opacity: seat.own && seat.menuOpen ? 0 : 1
            z: 4
            width: 116
            height: 46
            smooth: true
            visible: false
            SeatText {
                objectName: "1"
                x: 6
                // Below the point when the balloon is turned.
                y: parent.mirrorVertically ? 11 : 3
                width: parent.width - 12
                height: 16
                font.family: Theme.fontFamilyBold
                font.pixelSize: 13
                font.bold: true
            }
            SeatText {
                objectName: "2"
                x: 6
                y: parent.mirrorVertically ? 26 : 18
                width: parent.width - 12
                height: 17
                color: "#fff3c4"
                font.family: Theme.fontFamilyBold
                font.pixelSize: 13
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }
        }

        // The bet of this round, on the table's side of the seat.
        Rectangle {
            objectName: "BetMoney"
            // Upright, the own bet stands left of the avatar: beside the hand
            // it would meet the bets of the side seats next to it.
            x: seat.betAtChips ? seat.betAt.x - width / 2
               : seat.handBeside ? seat.handCentreX - width / 2
               : seat.own ? -seat.ringSize / 2 - 6 - width
                        : seat.sideways ? (seat.towards.x > 0 ? seat.avatarSize / 2 + 44 : -seat.avatarSize / 2 - 44 - width)
                                        : -width / 2
            y: seat.betAtChips ? seat.betAt.y + 22
               : seat.handBeside ? seat.handTop - 6 - height
               : seat.own ? -height / 2
                        : seat.sideways ? -height / 2
                                        : seat.towards.y > 0 ? seat.boxTop + 70 : seat.balloonBottom - 50 - height
            z: 3
            width: Math.min(seat.betsBeside ? 100 : Infinity, Math.max(56, betLabel.implicitWidth + 18))
            height: 24
            radius: 12
            color: "#d9000000"
            border.color: Theme.accent
            visible: false
            SeatText {
                id: betLabel
                objectName: "Text"
                anchors.centerIn: parent
                width: parent.width - 12
                color: Theme.money
                font.family: Theme.fontFamilyBold
                font.bold: true
                elide: Text.ElideNone
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }
        }

        SeatText {
            objectName: "PanText"
            x: -width / 2
            y: seat.balloonBottom - 74
            z: 5
            width: 190
            height: 24
            color: Theme.accentHover
            font.family: Theme.fontFamilyBold
            font.pixelSize: Theme.fontNormal
            font.bold: true
            style: Text.Outline
            styleColor: "black"
            visible: false
        }

        // The win/loss figure of the hand stands in the box's money row for
        // its 3 s: clear of the face, the flag and the shown hand, and within
        // the seat's own width, so that it never reaches a neighbour.
        EarnMoneyOutputPanel {
            objectName: "EarnMoney"
            x: -width / 2
            y: seat.boxTop + 20
            z: 5
            width: seat.boxWidth - 8
            height: 21
        }

        LnAway {
            objectName: "AwayText"
            x: -width / 2
            y: seat.boxTop + 70
            width: 160
            height: 20
            visible: text.length > 0
            awayToggle: awaySwitch
            SeatText {
                anchors.fill: parent
                text: parent.text
                color: Theme.accentHover
                visible: text.length > 0
            }
        }

        // The pre-fold switch of the own seat, beside its box.
        LnPreFoldButtonView {
            x: seat.boxWidth / 2 + 8
            y: seat.boxTop - 1
            z: 3
        }

        // The five bet stacks; the chips themselves lie on the 3D table.
        Item {
            objectName: "PutChips"
            Item { LnPlayerChipCtrl {} }
            Item { LnPlayerChipCtrl {} }
            Item { LnPlayerChipCtrl {} }
            Item { LnPlayerChipCtrl {} }
            Item { LnPlayerChipCtrl {} }
        }
    }

    // Dealer button and blind mark, towards the middle of the table.
    Item {
        objectName: "Mark"
        readonly property real outward: seat.towards.x >= 0 ? 1 : -1
        // Beside the avatar, under the face-down hand: clear of the box, the
        // bet and the own seat's pre-fold switch. A seat whose bet stands
        // with its chips keeps them beside the box, clear of those chips.
        // The own seat of an upright table stacks them too, clear of the
        // side seat next to it.
        readonly property bool stacked: seat.betAtChips || seat.marksOutside
                                        || (seat.own && seat.parent !== null && seat.parent.height > seat.parent.width)
        // A mark as drawn, and the gap that keeps it (and the blind's rim)
        // off the ring.
        readonly property real size: boss.width * boss.scale
        readonly property real clear: seat.ringSize / 2 + 4
        // Stacked, x is the left edge of the column of marks.
        x: seat.own ? clear
                    : seat.marksOutside ? (outward > 0 ? -clear - size : clear)
                    : seat.betAtChips ? (outward > 0 ? seat.boxWidth / 2 + 8 : -seat.boxWidth / 2 - 8 - size)
                    : outward * (seat.avatarSize / 2 + 10)
        // Beside the box, the column ends level with the box's foot.
        y: seat.own ? 4 : seat.marksOutside ? 0 : seat.betAtChips ? seat.boxTop + 42 - size : seat.ringSize / 2 - 8
        z: 3
        // Side by side; beside the box, one above the other.
        Mark {
            id: boss
            objectName: "Boss"
            x: parent.stacked || parent.outward > 0 || seat.own ? 0 : -parent.size
            y: parent.stacked ? -parent.size - 2 : -parent.size / 2
            source: seat.Asset("TableMark/0_dealer.png")
        }
        Mark {
            objectName: "Blind"
            x: parent.stacked ? 0 : parent.outward > 0 || seat.own ? parent.size + 18 : -2 * parent.size - 18
            y: parent.stacked ? 2 : -parent.size / 2
            Rectangle {
                anchors.fill: parent
                anchors.margins: -2
                radius: width / 2
                color: "transparent"
                border.color: parent.tint
                border.width: 3
            }
        }
    }

    // An empty seat: a reserve button, or the name of whoever reserved it.
    Item {
        objectName: "ReservedButton"

        Item {
            objectName: "1"
            visible: false
            T.AbstractButton {
                id: reserveButtonItem
                focusPolicy: Qt.NoFocus
                objectName: "Button"
                x: -width / 2
                y: -height / 2
                width: 64
                height: 64
                Image {
                    anchors.fill: parent
                    source: seat.Asset("TableMark/3_reserve.png")
                    smooth: true
                    opacity: parent.enabled ? 1 : 0.5
                }
                Text {
                    objectName: "x"
                    anchors.centerIn: parent
                    text: "✕"
                    color: Theme.danger
                    font.pixelSize: 46
                    font.bold: true
                    visible: false
                }
            }
        }
        Item {
            id: reservedGroup
            objectName: "2"
            visible: false
            Rectangle {
                anchors.fill: reservedName
                anchors.leftMargin: -8
                anchors.rightMargin: -8
                radius: height / 2
                color: "#e6142320"
                border.color: Theme.accent
            }
            SeatText {
                id: reservedName
                objectName: "ReservedName"
                x: -width / 2
                y: -height / 2
                width: seat.boxWidth - 16
                height: 30
                color: Theme.accentHover
            }
        }
    }

    // A free seat that cannot be reserved now.
    Rectangle {
        x: -width / 2
        y: -height / 2
        width: 60
        height: 60
        radius: 30
        color: "#40000000"
        border.color: "#50ffffff"
        visible: !panel.visible && !reserveButtonItem.visible && !reservedGroup.visible
        Text {
            anchors.centerIn: parent
            text: "빈 자리"
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }

    // The away switch that the player's own seat offers.
    Rectangle {
        objectName: "TogglePresent"
        x: -seat.boxWidth / 2 - width - 8
        y: seat.boxTop - 1
        z: 3
        width: awaySwitch.implicitWidth + 12
        height: awaySwitch.implicitHeight
        radius: Theme.radius
        color: "#d9142320"
        visible: false
        Toggle {
            id: awaySwitch
            x: 6
            text: "자리비움"
            font.pixelSize: Theme.fontSmall
        }
    }

    // The chat balloon: above a seat, beside one in the top band.
    Item {
        id: chat
        objectName: "Malpoong"
        readonly property bool beside: seat.own || seat.upper
        readonly property bool inwardRight: seat.towards.x >= 0
        x: beside ? (inwardRight ? seat.avatarSize / 2 + 40 : -seat.avatarSize / 2 - 40 - width)
                  : (inwardRight ? -seat.avatarSize / 2 + 4 : seat.avatarSize / 2 - 4 - width)
        y: beside ? -seat.avatarSize / 2 - 6 : seat.balloonBottom - height - 12
        z: 6
        width: Math.min(210, Math.max(80, chatText.implicitWidth + 28))
        height: Math.max(36, chatText.contentHeight + 16)
        visible: false

        // The tail, towards the seat.
        Rectangle {
            x: chat.beside ? (chat.inwardRight ? -width / 2 : chat.width - width / 2)
                           : (chat.inwardRight ? 18 : chat.width - 18 - width)
            y: chat.beside ? 12 : chat.height - width / 2
            width: 14
            height: 14
            rotation: 45
            color: bubble.color
            border.color: bubble.border.color
        }
        Rectangle {
            id: bubble
            anchors.fill: parent
            radius: 12
            color: "#fbfaf4"
            border.color: "#b9c2bd"
            // The software renderer leaves a seam where a scaled rounded
            // rectangle's corners meet its middle; a strip (not quite opaque,
            // so that it is blended) covers it.
            Rectangle {
                x: parent.radius - 2
                y: 1
                width: parent.width - 2 * parent.radius + 4
                height: parent.height - 2
                color: "#fefbfaf4"
            }
        }
        SeatText {
            id: chatText
            objectName: "Text"
            x: 14
            y: 8
            width: parent.width - 28
            color: "#1b1405"
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignLeft
        }
    }

    // The jackpot banners.
    Item {
        objectName: "Fx"
        z: 7
        Repeater {
            model: [["Fourcard", "0_fourcard"], ["Stiple", "1_stiple"], ["Rotiple", "2_rotiple"]]
            Image {
                required property var modelData
                objectName: modelData[0]
                x: -width / 2
                y: -height / 2
                width: 240
                height: 100
                source: seat.Asset("JackpotFx/" + modelData[1] + ".png")
                smooth: true
                visible: false
                SeatText {
                    objectName: "NameText"
                    x: 20
                    y: parent.height - 34
                    width: parent.width / 2 - 24
                    height: 20
                    font.bold: true
                    style: Text.Outline
                    styleColor: "black"
                }
                SeatText {
                    objectName: "MoneyText"
                    x: parent.width / 2 + 4
                    y: parent.height - 34
                    width: parent.width / 2 - 24
                    height: 20
                    color: Theme.money
                    font.bold: true
                    style: Text.Outline
                    styleColor: "black"
                }
            }
        }
    }
}
