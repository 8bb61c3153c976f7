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

    readonly property bool portrait: width < height

    wavClips: ["SceneSounds/bet_click.wav", "SceneSounds/chip_tick.wav"]
    bettingElements: [desktop.item, phone.item]

    AudioSource {
        objectName: "BettingSound"
    }

    Component {
        id: chip
        Image {
            width: 56
            height: 9
            source: panel.Asset("ChipEdge/3_1K.png")
            smooth: true
        }
    }

    // One element per form factor of each layout; the loaders make the two of `betType`.
    Component {
        id: baseDesktop
        BettingElementBase { touch: false; portrait: panel.portrait; area: panel; chipTemplate: chip }
    }
    Component {
        id: basePhone
        BettingElementBase { touch: true; portrait: panel.portrait; area: panel; chipTemplate: chip }
    }
    Component {
        id: pointDesktop
        BettingElementPoint { touch: false; portrait: panel.portrait; area: panel; chipTemplate: chip }
    }
    Component {
        id: pointPhone
        BettingElementPoint { touch: true; portrait: panel.portrait; area: panel; chipTemplate: chip }
    }
    Component {
        id: high1Desktop
        BettingElementHigh1 { touch: false; portrait: panel.portrait; area: panel }
    }
    Component {
        id: high1Phone
        BettingElementHigh1 { touch: true; portrait: panel.portrait; area: panel }
    }

    Loader {
        id: desktop
        objectName: "DesktopElement"
        sourceComponent: panel.betType === BettingPanel.Point ? pointDesktop
                       : panel.betType === BettingPanel.High1 ? high1Desktop : baseDesktop
    }
    Loader {
        id: phone
        objectName: "PhoneElement"
        sourceComponent: panel.betType === BettingPanel.Point ? pointPhone
                       : panel.betType === BettingPanel.High1 ? high1Phone : basePhone
    }

    BetButton {
        objectName: "CardOpen"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.dialogMargin
        width: panel.portrait ? parent.width - 2 * Theme.dialogMargin : 260
        text: "내 카드 보여주기"
        touch: true
        tone: Theme.panelRaised
        visible: false
    }
}
