import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The panel beside the tournament list: a prize tab and a blind tab over one
// scrolled list of rows that the panel makes and destroys itself.
WindowTournaRight {
    id: side
    objectName: "WindowTournaRight"

    itemPref1: Component {
        Item {
            width: parent ? parent.width : 0
            height: 34
            Label {
                objectName: "Seq"
                x: Theme.padding
                width: parent.width * 0.3
                height: parent.height
                color: Theme.accent
            }
            Label {
                objectName: "Reward"
                x: parent.width * 0.3 + Theme.padding
                width: parent.width * 0.7 - 2 * Theme.padding
                height: parent.height
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                color: Theme.money
            }
        }
    }
    itemPref2: Component {
        Item {
            width: parent ? parent.width : 0
            height: 30
            Row {
                x: Theme.padding
                width: parent.width - 2 * Theme.padding
                height: parent.height
                Label { objectName: "Level"; width: parent.width * 0.19; height: parent.height; color: Theme.accent; font.pixelSize: Theme.fontSmall }
                Label { objectName: "SB"; width: parent.width * 0.27; height: parent.height; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.fontSmall }
                Label { objectName: "BB"; width: parent.width * 0.27; height: parent.height; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.fontSmall }
                Label { objectName: "Enti"; width: parent.width * 0.27; height: parent.height; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            }
        }
    }
    root: rows
    headerImg: [prizeHead, blindHead]

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder
    }

    Column {
        id: top
        x: Theme.spacing
        y: Theme.spacing
        width: parent.width - 2 * Theme.spacing
        spacing: Theme.spacing

        Row {
            spacing: Theme.spacing
            Button {
                objectName: "RewardTab"
                text: "상금표"
                checkable: false
                checked: prizeHead.visible
                onClicked: side.PressReward()
            }
            Button {
                objectName: "BlindTab"
                text: "블라인드"
                checked: blindHead.visible
                onClicked: side.PressBlind()
            }
        }
        Item {
            width: parent.width
            height: 28
            Row {
                id: prizeHead
                objectName: "PrizeHeader"
                x: Theme.padding
                width: parent.width - 2 * Theme.padding
                height: parent.height
                Label { text: "순위"; width: parent.width * 0.3; height: parent.height; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
                Label { text: "상금"; width: parent.width * 0.7; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
            }
            Row {
                id: blindHead
                objectName: "BlindHeader"
                visible: false
                x: Theme.padding
                width: parent.width - 2 * Theme.padding
                height: parent.height
                Label { text: "레벨"; width: parent.width * 0.19; height: parent.height; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
                Label { text: "스몰"; width: parent.width * 0.27; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
                Label { text: "빅"; width: parent.width * 0.27; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
                Label { text: "앤티"; width: parent.width * 0.27; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
            }
        }
    }

    ScrollView {
        objectName: "SideList"
        x: Theme.borderWidth
        y: top.y + top.height + Theme.spacing
        width: parent.width - 2 * Theme.borderWidth
        // Whole rows: a row cut at its foot would show its commas as points.
        readonly property int rowHeight: blindHead.visible ? 30 : 34
        height: Math.max(rowHeight, Math.floor((parent.height - y - Theme.spacing) / rowHeight) * rowHeight)
        contentWidth: width
        contentHeight: rows.height
        Column {
            id: rows
            objectName: "Rows"
            width: parent.width
        }
    }

    Label {
        anchors.centerIn: parent
        visible: side.rowCount === 0
        text: "토너먼트를 선택하면\n상금과 블라인드가 보입니다."
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textDim
    }
}
