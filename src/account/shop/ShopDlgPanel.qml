import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The shop: six coin packs, two tickets and free coins for adverts.
ShopDlg {
    id: shop

    anchors.fill: parent
    moneyText: moneyLabel
    abandonAdsText: counter
    chargeGoldButtons: [gold0, gold1, gold2, gold3, gold4, gold5]
    ticketButtons: [ticket0, ticket1]

    DialogFrame {
        objectName: "ShopPanel"
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "상점"
        onClosed: shop.WindowClose()

        Column {
            width: parent.width
            spacing: Theme.spacing

            Row {
                spacing: Theme.spacing
                Label { height: Theme.touchTarget; text: "보유 코인"; color: Theme.textDim }
                Label { id: moneyLabel; objectName: "ShopMoney"; height: Theme.touchTarget; color: Theme.money; text: "-" }
            }
            Flow {
                width: parent.width
                spacing: Theme.spacing
                Button { id: gold0; objectName: "Gold0"; text: "코인 1" }
                Button { id: gold1; objectName: "Gold1"; text: "코인 2" }
                Button { id: gold2; objectName: "Gold2"; text: "코인 3" }
                Button { id: gold3; objectName: "Gold3"; text: "코인 4" }
                Button { id: gold4; objectName: "Gold4"; text: "코인 5" }
                Button { id: gold5; objectName: "Gold5"; text: "코인 6" }
                Button { id: ticket0; objectName: "Ticket0"; text: "티켓 1" }
                Button { id: ticket1; objectName: "Ticket1"; text: "티켓 2" }
            }
            Row {
                spacing: Theme.spacing
                Button { objectName: "FreeCoins"; text: "무료 코인"; accent: true; onClicked: shop.PressViewAds() }
                Label { id: counter; objectName: "FreeCounter"; height: Theme.touchTarget; color: Theme.textDim }
            }
        }
    }

    StoreIAPManager {}
    AdsManager {
        adsPanel: waiting
    }
    Rectangle {
        id: waiting
        objectName: "AdsWaiting"
        anchors.centerIn: parent
        width: 240
        height: Theme.touchTarget * 2
        radius: Theme.radius
        color: Theme.panelRaised
        visible: false
        z: 200
        Label { anchors.centerIn: parent; text: "광고를 불러오는 중…" }
    }
}
