import QtQuick
import Cardroom.Ui
import Cardroom.Poker

// The pre-fold switch of the player's seat: on, the next turn folds, or
// checks when nothing is to be called. The seat view places it as "PreFold".
LnPreFoldButton {
    id: prefold
    objectName: "PreFold"

    implicitWidth: group.implicitWidth
    implicitHeight: group.implicitHeight
    toggle: box

    Rectangle {
        id: group
        implicitWidth: box.implicitWidth + 2 * Theme.spacing
        implicitHeight: box.implicitHeight
        radius: height / 2
        color: Theme.panel
        opacity: 0.95
        border.color: box.checked ? Theme.accent : Theme.panelBorder
        border.width: Theme.borderWidth
        visible: false

        Toggle {
            id: box
            objectName: "PreFoldToggle"
            x: Theme.spacing
            box: true
            text: "폴드 예약"
        }
    }
}
