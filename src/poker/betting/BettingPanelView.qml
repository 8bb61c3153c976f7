import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Poker

// The betting menu over the table: the layout of `betType` (the profile's
// unless set), at the bottom right, across the foot of a portrait screen;
// the phone element has larger buttons. "CardOpen" offers to show the
// player's cards after a hand. Fill the table with it; it takes no clicks
// outside its buttons.
BettingPanel {
    id: panel
    objectName: "BettingPanel"

    wavClips: ["SceneSounds/bet_click.wav", "SceneSounds/chip_tick.wav"]
    chipSprite: "ChipEdge/3_1K.png"
    bettingElements: [desktop.item, phone.item]

    AudioSource {
        objectName: "BettingSound"
    }

    // The two elements of `betType`, one per form factor, made once the
    // scene has set it.
    readonly property url layoutFile: Qt.resolvedUrl(betType === BettingPanel.Point ? "BettingElementPoint.qml"
                                                     : betType === BettingPanel.High1 ? "BettingElementHigh1.qml"
                                                     : "BettingElementBase.qml")

    Loader {
        id: desktop
        objectName: "DesktopElement"
        Component.onCompleted: setSource(panel.layoutFile, { touch: false, area: panel })
    }
    Loader {
        id: phone
        objectName: "PhoneElement"
        Component.onCompleted: setSource(panel.layoutFile, { touch: true, area: panel })
    }

    BetButton {
        objectName: "CardOpen"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.dialogMargin
        width: panel.width < panel.height ? parent.width - 2 * Theme.dialogMargin : 260
        text: "내 카드 보여주기"
        touch: true
        tone: Theme.panelRaised
        visible: false
    }
}
