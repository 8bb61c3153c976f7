import QtQuick
import Cardroom.Ui
import Cardroom.Poker
import Cardroom.Gostop

// The decision dialogs of the Go-Stop table over the whole screen, each on
// the table's floor (`area`) with the 6-second clock inside its upper right
// corner, and the waiting boxes near the top. Each button passes its
// choice, counted from 0.
KMessageBox {
    id: box
    objectName: "MessageBox"

    // The part of the window the dialogs keep to; the table gives its floor.
    property rect area: Qt.rect(0, 0, width, height)
    readonly property real panelWidth: Math.min(600, area.width - 2 * Theme.spacing, width - 4 * Theme.spacing)
    readonly property real panelHeight: Math.min(360, area.height - 2 * Theme.spacing, height - 4 * Theme.spacing)
    readonly property real cardWidth: Math.max(48, Math.min(84, (panelWidth - 6 * Theme.padding) / 4.6))

    anchors.fill: parent
    z: 50

    DecisionPanel {
        id: chongtong
        area: box.area
        objectName: "ChongTong"
        title: "총통"
        message: "같은 달 넉 장이 모두 들어왔습니다. 총통으로 이기시겠습니까?"

        Row {
            objectName: "Cards"
            x: Math.round((box.panelWidth - width) / 2)
            y: chongtong.bodyTop
            spacing: Theme.spacing
            readonly property real cardWidth: Math.min(box.cardWidth, chongtong.bodyRoom / 1.6)
            CardFace { objectName: "1"; cardWidth: parent.cardWidth }
            CardFace { objectName: "2"; cardWidth: parent.cardWidth }
            CardFace { objectName: "3"; cardWidth: parent.cardWidth }
            CardFace { objectName: "4"; cardWidth: parent.cardWidth }
        }
        Row {
            objectName: "Buttons"
            x: Math.round((parent.width - width) / 2)
            y: parent.height - height - Theme.padding
            spacing: Theme.spacing * 2
            Button { objectName: "ChongTongYes"; text: "총통"; accent: true; onClicked: box.PressChongTongOK(0) }
            Button { objectName: "ChongTongNo"; text: "계속 치기"; onClicked: box.PressChongTongOK(1) }
        }
    }

    DecisionPanel {
        id: selectPae
        area: box.area
        objectName: "SelectPae"
        title: "패 고르기"
        message: "바닥의 두 장 가운데 가져갈 패를 누르세요."

        // No row of buttons here: the floor cards are the buttons.
        readonly property real room: selectPae.bodyRoom + Theme.touchTarget
        CardFace {
            objectName: "My"
            cardWidth: Math.min(box.cardWidth, (selectPae.room - Theme.fontSmall - Theme.spacing) / 1.6)
            x: Theme.padding * 2
            y: selectPae.bodyTop + Theme.padding
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.bottom
                anchors.topMargin: Theme.spacing / 2
                text: "낸 패"
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }
        Row {
            objectName: "Cards"
            x: Math.round((box.panelWidth - width) / 2) + box.cardWidth / 2
            y: selectPae.bodyTop + Theme.padding
            spacing: Theme.padding * 2
            readonly property real cardWidth: Math.min(box.cardWidth * 1.15, selectPae.room / 1.6)
            CardButton { objectName: "1"; cardWidth: parent.cardWidth; onClicked: box.PressSelectPae(0) }
            CardButton { objectName: "2"; cardWidth: parent.cardWidth; onClicked: box.PressSelectPae(1) }
        }
    }

    DecisionPanel {
        id: gukjin
        area: box.area
        objectName: "SelectGukjin"
        title: "국진"
        message: "9월 국진을 쌍피로 쓰시겠습니까, 열끗으로 두시겠습니까?"

        CardFace {
            objectName: "Gukjin"
            cardWidth: Math.min(box.cardWidth, gukjin.bodyRoom / 1.6)
            x: Math.round((box.panelWidth - width) / 2)
            y: gukjin.bodyTop
        }
        Row {
            objectName: "Buttons"
            x: Math.round((parent.width - width) / 2)
            y: parent.height - height - Theme.padding
            spacing: Theme.spacing * 2
            Button { objectName: "GukjinPi"; text: "쌍피로"; accent: true; onClicked: box.PressSelectGukjin(0) }
            Button { objectName: "GukjinYeol"; text: "열끗으로"; onClicked: box.PressSelectGukjin(1) }
        }
    }

    DecisionPanel {
        id: goStop
        area: box.area
        objectName: "SelectGoStop"
        title: "고 / 스톱"
        message: "점수가 났습니다. 더 가시겠습니까?"

        Text {
            objectName: "TextCount"
            x: Theme.padding
            y: goStop.bodyTop + Theme.padding
            width: box.panelWidth - 2 * Theme.padding
            horizontalAlignment: Text.AlignHCenter
            color: Theme.money
            font.family: Theme.fontFamilyBold
            // As large as the room above the buttons lets it be.
            font.pixelSize: Math.max(24, Math.min(64, Math.floor((goStop.bodyRoom - Theme.padding) / 1.25)))
            font.bold: true
            textFormat: Text.PlainText
        }
        Row {
            objectName: "Buttons"
            x: Math.round((parent.width - width) / 2)
            y: parent.height - height - Theme.padding
            spacing: Theme.spacing * 2
            Button { objectName: "Go"; text: "고"; accent: true; width: 120; onClicked: box.PressSelectGoStop(0) }
            Button { objectName: "Stop"; text: "스톱"; width: 120; onClicked: box.PressSelectGoStop(1) }
        }
    }

    DecisionPanel {
        id: shake
        area: box.area
        objectName: "SelectShake"
        title: "흔들기"
        message: "같은 달 석 장을 보여 주고 점수를 두 배로 하시겠습니까?"

        Row {
            objectName: "Cards"
            x: Math.round((box.panelWidth - width) / 2)
            y: shake.bodyTop
            spacing: Theme.spacing
            readonly property real cardWidth: Math.min(box.cardWidth, shake.bodyRoom / 1.6)
            CardFace { objectName: "1"; cardWidth: parent.cardWidth }
            CardFace { objectName: "2"; cardWidth: parent.cardWidth }
            CardFace { objectName: "3"; cardWidth: parent.cardWidth }
        }
        Row {
            objectName: "Buttons"
            x: Math.round((parent.width - width) / 2)
            y: parent.height - height - Theme.padding
            spacing: Theme.spacing * 2
            Button { objectName: "ShakeYes"; text: "흔들기"; accent: true; onClicked: box.PressSelectShake(0) }
            Button { objectName: "ShakeNo"; text: "안 흔들기"; onClicked: box.PressSelectShake(1) }
        }
    }

    DecisionPanel {
        id: shakeDone
        area: box.area
        objectName: "ShakeDone"
        modal: false
        title: "흔들기!"
        panelHeight: shakeDone.bodyTop + box.cardWidth * 1.6 + Theme.padding * 2

        Row {
            objectName: "Cards"
            x: Math.round((box.panelWidth - width) / 2)
            y: shakeDone.bodyTop
            spacing: Theme.spacing
            CardFace { objectName: "1"; cardWidth: box.cardWidth }
            CardFace { objectName: "2"; cardWidth: box.cardWidth }
            CardFace { objectName: "3"; cardWidth: box.cardWidth }
        }
    }

    DecisionPanel {
        id: selectRematch
        objectName: "SelectRematch"
        area: box.area
        title: "판 끝"
        message: "한 판 더 하시겠습니까?"
        panelHeight: Math.min(220, box.panelHeight)

        Row {
            objectName: "Buttons"
            x: Math.round((parent.width - width) / 2)
            y: parent.height - height - Theme.padding
            spacing: Theme.spacing * 2
            Button { objectName: "RematchYes"; text: "한 판 더"; accent: true; onClicked: box.PressSelectRematch(0) }
            Button { objectName: "RematchNo"; text: "그만하기"; onClicked: box.PressSelectRematch(1) }
        }
    }

    DecisionPanel {
        id: selectOut
        objectName: "SelectOut"
        area: box.area
        title: "나가기"
        message: "이 판이 끝나면 자리에서 일어나시겠습니까?"
        panelHeight: Math.min(220, box.panelHeight)

        Row {
            objectName: "Buttons"
            x: Math.round((parent.width - width) / 2)
            y: parent.height - height - Theme.padding
            spacing: Theme.spacing * 2
            Button { objectName: "OutYes"; text: "나가기"; accent: true; onClicked: box.PressSelectSelectOut(0) }
            Button { objectName: "OutNo"; text: "계속하기"; onClicked: box.PressSelectSelectOut(1) }
        }
    }

    WaitingBox { objectName: "ChongTongWaiting"; message: "상대가 총통을 고르는 중입니다…" }
    WaitingBox { objectName: "SelectPaeWaiting"; message: "상대가 가져갈 패를 고르는 중입니다…" }
    WaitingBox { objectName: "SelectGukjinWaiting"; message: "상대가 국진을 정하는 중입니다…" }
    WaitingBox { objectName: "SelectGoStopWaiting"; message: "상대가 고/스톱을 고르는 중입니다…" }
    WaitingBox { objectName: "SelectShakeWaiting"; message: "상대가 흔들기를 고르는 중입니다…" }

    // Inside the open dialog's upper right corner; it only shows while it runs.
    readonly property Item openPanel: chongtong.panel.visible ? chongtong.panel
                                      : selectPae.panel.visible ? selectPae.panel
                                      : gukjin.panel.visible ? gukjin.panel
                                      : goStop.panel.visible ? goStop.panel
                                      : shake.panel.visible ? shake.panel
                                      : selectRematch.panel.visible ? selectRematch.panel : null
    BaTimerPanel {
        ringSize: 56
        x: box.openPanel ? box.openPanel.x + box.openPanel.width - ringSize - Theme.spacing : 0
        y: box.openPanel ? box.openPanel.y + Theme.spacing : 0
        z: 10
    }
}
