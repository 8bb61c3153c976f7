import QtQuick
import Cardroom.Ui

// The dialogs menu: one entry per account dialog. Choosing one closes the
// menu (the lobby hides it before opening the dialog).
Rectangle {
    id: menu
    required property var lobby
    objectName: "Admin"
    visible: false
    width: Math.min(parent ? parent.width - 2 * Theme.spacing : 480, 480)
    height: grid.implicitHeight + 2 * Theme.padding
    radius: Theme.radiusLarge
    color: Theme.panelRaised
    border.width: Theme.borderWidth
    border.color: Theme.panelBorder

    // A press outside the menu closes it.
    MouseArea {
        parent: menu.parent
        anchors.fill: parent
        visible: menu.visible
        z: menu.z - 1
        onClicked: menu.visible = false
    }

    Grid {
        id: grid
        readonly property real cellWidth: (menu.width - 2 * Theme.padding - 2 * Theme.spacing) / 3
        anchors.centerIn: parent
        columns: 3
        spacing: Theme.spacing
        MenuEntry { objectName: "MenuSetup"; text: "환경설정"; dlg: 1; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuCharge"; text: "충전신청"; dlg: 2; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuOutcome"; text: "환전신청"; dlg: 3; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuPointChange"; text: "포인트전환"; dlg: 4; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuQnA"; text: "1:1 문의"; dlg: 5; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuNotice"; text: "공지사항"; dlg: 6; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuGiftTo"; text: "선물하기"; dlg: 7; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuHallOfFame"; text: "명예의 전당"; dlg: 8; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuMyChildren"; text: "추천회원"; dlg: 9; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuMyMessage"; text: "쪽지함"; dlg: 10; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuGameLog"; text: "게임기록"; dlg: 11; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuEvents"; text: "이벤트"; dlg: 12; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuShop"; text: "상점"; dlg: 13; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuBanner"; text: "배너"; dlg: 14; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        MenuEntry { objectName: "MenuReceipt"; text: "구매내역"; dlg: 15; width: grid.cellWidth; onChosen: menu.lobby.PressDialog(dlg) }
        // The self-care dialog fills itself whenever it is enabled; it is the public edition's.
        MenuEntry {
            objectName: "MenuSelfCare"
            text: "자기관리"
            dlg: 0
            width: grid.cellWidth
            visible: menu.lobby.isPublic && menu.lobby.selfCareDialog !== null
            onChosen: {
                menu.visible = false
                menu.lobby.selfCareDialog.enabled = true
            }
        }
    }
}
