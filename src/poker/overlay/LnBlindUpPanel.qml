import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Poker

// The tournament and Sit&Go layer over the poker table. It fills the table
// and leaves the menu strip at the top (`topMargin`) free; the notices sit
// in the middle, the ranking along the right edge.
LnBlindUp {
    id: overlay
    objectName: "LnBlindUp"
    anchors.fill: parent
    z: 50

    property real topMargin: 72
    readonly property bool portrait: height > width

    // The break: announced by the server, shown from the next hand.
    HmTourBreakTime {
        objectName: "TournaBreakTime"
        anchors.fill: parent
        minText: breakMin
        secText: breakSec
        dotText: breakDot
        reStartText: breakTitle

        OverlayNotice {
            objectName: "BreakPanel"
            anchors.centerIn: parent
            emblem: overlay.Asset("Tourna/2_breaktime.png")
            tint: Theme.success
            textRows: 2
            ownText: false

            Text {
                id: breakTitle
                objectName: "ReStartText"
                x: parent.emblemSize + 2 * Theme.padding
                y: Theme.padding + Theme.spacing
                width: parent.width - x - Theme.padding
                text: "BREAK TIME"
                color: Theme.text
                font.family: Theme.fontFamilyBold
                font.pixelSize: Theme.fontLarge + 4
                font.bold: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Row {
                x: breakTitle.x
                y: breakTitle.y + breakTitle.height + Theme.spacing
                Text { id: breakMin; objectName: "MinText"; text: "04"; color: Theme.money; font.family: Theme.fontFamilyBold; font.pixelSize: Theme.fontTitle + 10; font.bold: true }
                Text { id: breakDot; objectName: "DotText"; text: ":"; color: Theme.money; font.family: Theme.fontFamilyBold; font.pixelSize: Theme.fontTitle + 10; font.bold: true }
                Text { id: breakSec; objectName: "SecText"; text: "59"; color: Theme.money; font.family: Theme.fontFamilyBold; font.pixelSize: Theme.fontTitle + 10; font.bold: true }
            }
        }
    }

    // The live ranking: the status lines under the menu, the list along
    // the right edge behind its toggle, the player's own row at its foot.
    HmTourRealTimeRanking {
        id: ranking
        objectName: "TournaRealtimeRanking"
        anchors.fill: parent
        itemPref: rankRow
        root: rankRows
        myRanking: myRow
        toggleButton: rankToggle
        tournaInfo: info

        Rectangle {
            objectName: "RankingPanel"
            visible: false
            width: Math.min(320, parent.width - 2 * Theme.spacing)
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            y: overlay.topMargin + Theme.touchTarget + Theme.spacing
            // As tall as its rows, up to what the table leaves.
            height: Math.min(parent.height - y - Theme.touchTarget - 3 * Theme.spacing,
                             rankTitle.height + rankRows.implicitHeight + myRow.height + 4 * Theme.spacing)
            radius: Theme.radiusLarge
            color: Theme.panel
            border.width: Theme.borderWidth
            border.color: Theme.panelBorder

            Text {
                id: rankTitle
                x: Theme.padding
                y: Theme.spacing
                text: "실시간 순위"
                color: Theme.accent
                font.family: Theme.fontFamilyBold
                font.pixelSize: Theme.fontNormal
                font.bold: true
            }
            ScrollView {
                x: Theme.spacing
                y: rankTitle.y + rankTitle.height + Theme.spacing
                width: parent.width - 2 * Theme.spacing
                height: parent.height - y - myRow.height - 2 * Theme.spacing
                contentWidth: width
                Column {
                    id: rankRows
                    objectName: "RankRows"
                    width: parent.width
                }
            }
            RankingRow {
                id: myRow
                objectName: "MyRanking"
                x: Theme.spacing
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spacing
                width: parent.width - 2 * Theme.spacing
                mine: true
            }
        }

        Button {
            id: rankToggle
            objectName: "RankingToggle"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            y: overlay.topMargin
            checkable: true
            text: checked ? "순위 닫기" : "순위 보기"
            onToggled: ranking.UpdateToggle()
        }

        Column {
            id: info
            objectName: "TournaInfo"
            visible: false
            x: Theme.spacing
            y: overlay.topMargin
            width: parent.width - rankToggle.width - 3 * Theme.spacing
            ColorLabel { objectName: "RoomLine"; width: parent.width; font.pixelSize: Theme.fontNormal; font.bold: true; elide: Text.ElideRight }
            ColorLabel { objectName: "RankingLine"; width: parent.width; font.pixelSize: Theme.fontNormal; elide: Text.ElideRight }
        }

        Component {
            id: rankRow
            RankingRow { width: parent ? parent.width : 0 }
        }
    }

    // The re-buy-in offer, six seconds long.
    HmTourReBuyin {
        id: rebuy
        objectName: "TournaRebuyin"
        anchors.fill: parent
        panelRoot: offer
        remainCounter: remain

        Rectangle {
            objectName: "RebuyinPanel"
            anchors.fill: parent
            visible: false
            color: Theme.overlay

            MouseArea { anchors.fill: parent }

            OverlayNotice {
                id: offer
                objectName: "RebuyinOffer"
                anchors.centerIn: parent
                title: "리바인 하시겠습니까?"
                emblem: overlay.Asset("Tourna/0_blindup.png")
                textRows: 3
                ownText: false

                Item {
                    objectName: "Text"
                    x: parent.emblemSize + 2 * Theme.padding
                    y: parent.textTop
                    width: parent.width - x - Theme.padding
                    height: Theme.fontLarge + Theme.spacing
                    Text {
                        objectName: "TextTime"
                        text: "5초"
                        color: Theme.money
                        font.family: Theme.fontFamilyBold
                        font.pixelSize: Theme.fontLarge
                        font.bold: true
                    }
                    Text {
                        id: remain
                        objectName: "RemainCounter"
                        anchors.right: parent.right
                        text: ""
                        color: Theme.textDim
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontNormal
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.padding
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.padding
                    spacing: Theme.spacing
                    Button { objectName: "RebuyinOut"; text: "포기"; onClicked: rebuy.PressOut() }
                    Button { objectName: "RebuyinGo"; text: "리바인"; accent: true; onClicked: rebuy.PressGo() }
                }
            }
        }
    }

    OverlayNotice {
        objectName: "Tournablindup"
        anchors.centerIn: parent
        title: "블라인드가 올랐습니다"
        emblem: overlay.Asset("Tourna/0_blindup.png")
        tint: Theme.danger
    }

    OverlayNotice {
        objectName: "TournaWait"
        anchors.centerIn: parent
        title: "다음 게임을 기다리고 있습니다"
        emblem: overlay.Asset("Tourna/1_wait.png")
        tint: Theme.focus
    }

    OverlayNotice {
        objectName: "WaitFinish"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(parent.height * 0.62)
        title: "참가 신청 마감"
        emblem: overlay.Asset("Tourna/1_wait.png")
        tint: Theme.focus
        textRows: 1
    }

    OverlayNotice {
        objectName: "ExitRanking"
        anchors.centerIn: parent
        title: "탈락하셨습니다. 잠시 후 로비로 이동합니다."
        emblem: overlay.Asset("Tourna/4_eliminated.png")
        tint: Theme.textDim
    }

    OverlayNotice {
        objectName: "Winner"
        anchors.centerIn: parent
        title: "토너먼트 우승!"
        emblem: overlay.Asset("Tourna/5_winner.png")
        tint: Theme.accent
        textRows: 1
        shine: true
    }

    OverlayNotice {
        objectName: "Ready"
        anchors.centerIn: parent
        title: "게임 준비 중입니다"
        emblem: overlay.Asset("Tourna/3_ready.png")
        tint: Theme.text
    }

    OverlayNotice {
        objectName: "WinnerSitAndGo"
        anchors.centerIn: parent
        title: "Sit&Go 우승!"
        emblem: overlay.Asset("Tourna/6_sitgo_winner.png")
        tint: Theme.accent
        textRows: 1
        shine: true
    }

    OverlayNotice {
        objectName: "ExitSitAndGo"
        anchors.centerIn: parent
        title: "아쉽게도 탈락하셨습니다"
        emblem: overlay.Asset("Tourna/7_sitgo_loser.png")
        tint: Theme.textDim
    }
}
