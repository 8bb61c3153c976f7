import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Lobby
import Cardroom.Account

// The tournament hall of fame: four tabs of lists read from the site, and
// above it the final ranking of the tournament a winner row names.
HallOfFameDlg {
    id: dlg

    // One ranking row: place (with its medal), name and amount.
    component RankRow: Item {
        width: parent ? parent.width : 0
        height: Theme.touchTarget
        Medals {}
        Label { objectName: "Text_No"; x: 0; width: 56; height: parent.height; horizontalAlignment: Text.AlignHCenter; font.bold: true }
        Label { objectName: "Text_Name"; x: 64; width: parent.width - 64 - 170; height: parent.height; elide: Text.ElideRight }
        Label { objectName: "Text_Price"; x: parent.width - 160; width: 160; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.money }
    }
    // The medals of the first three places, behind the place.
    component Medals: Item {
        x: 8
        width: 40
        height: parent.height
        Rectangle { objectName: "Gold"; visible: false; anchors.centerIn: parent; width: 32; height: 32; radius: 16; color: "#d4a72c"; border.color: "#f4d77a"; border.width: 2 }
        Rectangle { objectName: "Silver"; visible: false; anchors.centerIn: parent; width: 32; height: 32; radius: 16; color: "#9aa4ab"; border.color: "#d8e0e4"; border.width: 2 }
        Rectangle { objectName: "Bronze"; visible: false; anchors.centerIn: parent; width: 32; height: 32; radius: 16; color: "#a8683a"; border.color: "#d99b6c"; border.width: 2 }
    }
    // A list area: the column heads over the scrolled rows ("Rect/Root"),
    // which leave the scroll bar a gutter.
    component Area: Item {
        id: area
        property string first: "순위"
        property string second: "닉네임"
        property string third: "상금"
        property bool withButton: false
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        visible: false
        Item {
            id: heads
            width: root.width
            height: 28
            Label { x: 0; width: 56; horizontalAlignment: Text.AlignHCenter; text: area.first; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
            Label { x: 64; text: area.second; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
            Label { x: parent.width - (area.withButton ? 90 + Math.min(160, parent.width * 0.3) : 160); width: area.withButton ? Math.min(160, parent.width * 0.3) : 160; horizontalAlignment: Text.AlignRight; text: area.third; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
        }
        ScrollView {
            objectName: "Rect"
            anchors.top: heads.bottom
            width: parent.width
            height: parent.height - heads.height
            contentWidth: width
            Column { id: root; objectName: "Root"; width: area.width - 14 }
        }
    }

    anchors.fill: parent
    winnerRoot: winners
    tPrizeRoot: totalPrize
    tWinsRoot: totalWins
    monthRoot: monthly
    monthPage: monthControls
    pager: pages
    monthPager: monthPages
    tabButton: tabs
    winnerItemPref: Component {
        Item {
            id: winnerRow
            // The prize column gives way on a narrow screen, so the winner's nick shows.
            readonly property real priceWidth: Math.min(160, width * 0.3)
            width: parent ? parent.width : 0
            height: Theme.touchTarget + 4
            Label { objectName: "Text_Seq"; x: 0; width: 56; height: parent.height; horizontalAlignment: Text.AlignHCenter; color: Theme.textDim }
            Label { objectName: "Text_Name"; x: 64; width: parent.width - 64 - 100 - winnerRow.priceWidth; height: parent.height; elide: Text.ElideRight; font.bold: true }
            Label { objectName: "Text_Price"; x: parent.width - 90 - winnerRow.priceWidth; width: winnerRow.priceWidth; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.money; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
            Button { objectName: "Button"; x: parent.width - width; width: 80; anchors.verticalCenter: parent.verticalCenter; text: "순위" }
        }
    }
    tPrizeItemPref: Component { RankRow {} }
    tWinsItemPref: Component { RankRow {} }
    monthItemPref: Component { RankRow {} }

    DialogFrame {
        objectName: "HallOfFamePanel"
        trapFocus: !rankingFrame.visible
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "명예의 전당"
        onClosed: dlg.WindowClose()

        Item {
            id: body
            anchors.fill: parent
            implicitHeight: 560

            TabButton {
                id: tabs
                objectName: "FameTabs"
                readonly property real tabWidth: (width - 3 * Theme.spacing) / 4
                width: parent.width
                height: Theme.touchTarget
                Button { objectName: "FameTabWinners"; x: 0; width: tabs.tabWidth; text: "역대 우승"; font.pixelSize: Theme.fontSmall; TabCheck {} }
                Button { objectName: "FameTabPrize"; x: tabs.tabWidth + Theme.spacing; width: tabs.tabWidth; text: "누적 상금"; font.pixelSize: Theme.fontSmall; TabCheck {} }
                Button { objectName: "FameTabWins"; x: 2 * (tabs.tabWidth + Theme.spacing); width: tabs.tabWidth; text: "누적 우승"; font.pixelSize: Theme.fontSmall; TabCheck {} }
                Button { objectName: "FameTabMonth"; x: 3 * (tabs.tabWidth + Theme.spacing); width: tabs.tabWidth; text: "월별 상금"; font.pixelSize: Theme.fontSmall; TabCheck {} }
            }

            Row {
                id: monthControls
                objectName: "FameMonthPage"
                anchors.top: tabs.bottom
                anchors.topMargin: Theme.spacing
                spacing: Theme.spacing
                visible: false
                DropDown { objectName: "DropdownYear"; width: 130 }
                DropDown { objectName: "DropdownMonth"; width: 100 }
                Button { objectName: "FameFind"; text: "검색"; accent: true; onClicked: dlg.PressFind() }
            }

            Item {
                id: lists
                anchors.top: monthControls.visible ? monthControls.bottom : tabs.bottom
                anchors.topMargin: Theme.spacing
                anchors.bottom: pagers.top
                anchors.bottomMargin: Theme.spacing
                width: parent.width
                Area { id: winners; objectName: "FameWinners"; first: "회차"; second: "우승자"; withButton: true }
                Area { id: totalPrize; objectName: "FamePrize" }
                Area { id: totalWins; objectName: "FameWins"; third: "우승 횟수" }
                Area { id: monthly; objectName: "FameMonth" }
            }

            Item {
                id: pagers
                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.touchTarget
                BtPager {
                    id: pages
                    objectName: "FamePager"
                    pageTot: 5  // the buttons' clicks are the pager's own
                    visible: dlg.what !== 3
                    anchors.fill: parent
                    Button { objectName: "FamePage0"; x: 0; text: "1" }
                    Button { objectName: "FamePage1"; x: 1 * (width + Theme.spacing); text: "2" }
                    Button { objectName: "FamePage2"; x: 2 * (width + Theme.spacing); text: "3" }
                    Button { objectName: "FamePage3"; x: 3 * (width + Theme.spacing); text: "4" }
                    Button { objectName: "FamePage4"; x: 4 * (width + Theme.spacing); text: "5" }
                }
                BtPager {
                    id: monthPages
                    objectName: "FameMonthPager"
                    pageTot: 5
                    visible: dlg.what === 3
                    anchors.fill: parent
                    Button { objectName: "FameMonthPage0"; x: 0; text: "1" }
                    Button { objectName: "FameMonthPage1"; x: 1 * (width + Theme.spacing); text: "2" }
                    Button { objectName: "FameMonthPage2"; x: 2 * (width + Theme.spacing); text: "3" }
                    Button { objectName: "FameMonthPage3"; x: 3 * (width + Theme.spacing); text: "4" }
                    Button { objectName: "FameMonthPage4"; x: 4 * (width + Theme.spacing); text: "5" }
                }
            }
        }
    }

    TourRankingDlg {
        id: ranking

        anchors.fill: parent
        z: 101  // above the hall of fame's frame (z 100)
        root: rankingRows
        itemPref: Component {
            Item {
                width: parent ? parent.width : 0
                height: Theme.touchTarget
                Medals {}
                Label { objectName: "TextSeq"; x: 0; width: 56; height: parent.height; horizontalAlignment: Text.AlignHCenter; font.bold: true }
                Label { objectName: "TextName"; x: 64; width: parent.width - 64 - 170; height: parent.height; elide: Text.ElideRight }
                Label { objectName: "TextMoey"; x: parent.width - 160; width: 160; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.money }
            }
        }

        DialogFrame {
            id: rankingFrame
            objectName: "TourRankingPanel"
            onVisibleChanged: if (visible) forceActiveFocus()
            title: "토너먼트 순위"
            onClosed: ranking.PressClose()

            ScrollView {
                anchors.fill: parent
                implicitHeight: 420
                contentWidth: width
                Column { id: rankingRows; objectName: "TourRankingRows"; width: parent.width - 14 }
            }
        }
    }
}
