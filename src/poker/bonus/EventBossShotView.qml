import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Poker

// The bonus event over the table: a badge while the event runs and, when it
// fires, a banner with the multiple of the small blind across the middle.
// Fill the table with it and give it the 3D table as `_3dRoot`.
EventBossShot {
    id: event
    objectName: "EventBossShot"

    bossShotRoot: banner
    bossShotMark: mark
    bgm: "SceneSounds/bossshot_fanfare.wav"

    AudioSource {
        objectName: "BossShotSound"
    }

    Rectangle {
        id: mark
        objectName: "BossShotMark"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.16
        width: markText.implicitWidth + 2 * Theme.padding
        height: Theme.touchTarget - 8
        radius: height / 2
        color: Theme.accentMuted
        border.color: Theme.accent
        border.width: Theme.focusWidth
        visible: false

        Text {
            id: markText
            anchors.centerIn: parent
            text: "보스샷 이벤트 진행 중"
            color: Theme.accentHover
            font.family: Theme.fontFamilyBold
            font.pixelSize: Theme.fontNormal
            font.bold: true
        }
    }

    Rectangle {
        id: banner
        objectName: "BossShot"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.dialogMargin, 520)
        height: lines.implicitHeight + 2 * Theme.padding
        radius: Theme.radiusLarge
        border.color: Theme.accentHover
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#7a5a12" }
            GradientStop { position: 0.5; color: "#3d2c07" }
            GradientStop { position: 1; color: "#7a5a12" }
        }
        visible: false
        scale: visible ? 1 : 0.6
        Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

        Column {
            id: lines
            anchors.centerIn: parent
            spacing: Theme.spacing
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "보스샷!"
                color: Theme.accentHover
                font.family: Theme.fontFamilyBold
                font.pixelSize: Theme.fontTitle + 10
                font.bold: true
                style: Text.Outline
                styleColor: "#2a1c00"
            }
            Text {
                objectName: "Text1"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.text
                font.family: Theme.fontFamilyBold
                font.pixelSize: Theme.fontTitle
                font.bold: true
                textFormat: Text.PlainText
            }
        }
    }
}
