import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The self-care limits of the public edition: one choice of play hours per
// daily window and one monthly purchase limit. It fills itself whenever it
// becomes enabled.
SelfCareDlg {
    id: dlg

    // Only one toggle of a group stays on.
    function pick(group, chosen) {
        for (let i = 0; i < group.length; ++i)
            group[i].checked = i === chosen
    }

    anchors.fill: parent
    enabled: false
    dayUseHour: [day0, day1, day2]
    monthChargeAmount: [month0, month1, month2]
    onEnabledChanged: if (enabled) WindowOpen()

    DialogFrame {
        objectName: "SelfCarePanel"
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "자기관리 설정"
        onClosed: { dlg.WindowClose(); dlg.enabled = false }

        Column {
            anchors.fill: parent
            spacing: Theme.spacing
            Label { text: "하루 이용 시간"; color: Theme.textDim }
            Flow {
                width: parent.width
                spacing: Theme.spacing
                Toggle { id: day0; objectName: "Day0"; box: true; text: "6시간"; onToggled: dlg.pick(dlg.dayUseHour, 0) }
                Toggle { id: day1; objectName: "Day1"; box: true; text: "12시간"; onToggled: dlg.pick(dlg.dayUseHour, 1) }
                Toggle { id: day2; objectName: "Day2"; box: true; text: "24시간"; onToggled: dlg.pick(dlg.dayUseHour, 2) }
            }
            Label { text: "월 구매 한도"; color: Theme.textDim }
            Flow {
                width: parent.width
                spacing: Theme.spacing
                Toggle { id: month0; objectName: "Month0"; box: true; text: "500,000"; onToggled: dlg.pick(dlg.monthChargeAmount, 0) }
                Toggle { id: month1; objectName: "Month1"; box: true; text: "600,000"; onToggled: dlg.pick(dlg.monthChargeAmount, 1) }
                Toggle { id: month2; objectName: "Month2"; box: true; text: "700,000"; onToggled: dlg.pick(dlg.monthChargeAmount, 2) }
            }
            Button {
                objectName: "SelfCareAdopt"
                text: "적용"
                onClicked: { dlg.PressAdopt(); dlg.enabled = false }
            }
        }
    }
}
