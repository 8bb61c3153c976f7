import QtQuick
import QtQuick.Layouts
import Cardroom.Ui

// Every basic control in each of its states, laid out in cards that reflow
// from four columns (landscape) to two (portrait tablet) and one (phone).
// The root's properties record what the user did, for the tests to read.
Rectangle {
    id: root
    objectName: "Gallery"

    property string lastAction: "없음"
    property int acceptClicks: 0
    property string submitted: ""
    property int dialogCloses: 0

    readonly property int margin: 16
    readonly property int gap: 14
    readonly property int columns: Math.max(1, Math.floor((width - 2 * margin + gap) / (290 + gap)))
    readonly property real columnWidth: (width - 2 * margin - (columns - 1) * gap) / columns

    color: Theme.background

    component Section: Rectangle {
        id: section
        required property string title
        required property real cellWidth
        default property alias body: content.data

        Layout.preferredWidth: cellWidth
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignTop
        implicitHeight: heading.height + content.implicitHeight + Theme.padding * 3
        radius: Theme.radiusLarge
        color: Theme.panel
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder

        Text {
            id: heading
            x: Theme.padding
            y: Theme.padding
            text: section.title
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
            font.bold: true
            textFormat: Text.PlainText
        }
        ColumnLayout {
            id: content
            anchors.top: heading.bottom
            anchors.topMargin: Theme.padding
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.padding
            spacing: Theme.spacing + 2
        }
    }

    Rectangle {
        id: header
        objectName: "Header"
        width: parent.width
        height: 56
        color: Theme.surface

        Text {
            anchors.left: parent.left
            anchors.leftMargin: root.margin + 4
            anchors.verticalCenter: parent.verticalCenter
            text: "카드룸 · 기본 컨트롤"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
            textFormat: Text.PlainText
        }
        Label {
            objectName: "LastAction"
            anchors.right: parent.right
            anchors.rightMargin: root.margin + 4
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width / 2)
            elide: Text.ElideRight
            text: "마지막 동작: " + root.lastAction
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.borderWidth
            color: Theme.panelBorder
        }
    }

    ScrollView {
        id: page
        objectName: "Page"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: grid.implicitHeight + 2 * root.margin

        GridLayout {
            id: grid
            objectName: "Grid"
            x: root.margin
            y: root.margin
            width: root.width - 2 * root.margin
            columns: root.columns
            columnSpacing: root.gap
            rowSpacing: root.gap

            Section {
                objectName: "Buttons"
                title: "버튼"
                cellWidth: root.columnWidth
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    Button {
                        objectName: "Accept"
                        text: "입장하기"
                        accent: true
                        onClicked: { root.acceptClicks++; root.lastAction = "입장하기" }
                    }
                    Button {
                        objectName: "Cancel"
                        text: "취소"
                        onClicked: root.lastAction = "취소"
                    }
                    Button {
                        objectName: "Pressed"
                        text: "눌린 상태"
                        down: true
                    }
                    Button {
                        objectName: "AcceptOff"
                        text: "입장 불가"
                        accent: true
                        enabled: false
                        onClicked: root.lastAction = "입장 불가"
                    }
                    Button {
                        objectName: "PlainOff"
                        text: "비활성"
                        enabled: false
                    }
                }
                Row {
                    spacing: Theme.spacing
                    Button {
                        objectName: "TabHoldem"
                        text: "홀덤"
                        checkable: true
                        autoExclusive: true
                        checked: true
                    }
                    Button {
                        objectName: "TabMatgo"
                        text: "맞고"
                        checkable: true
                        autoExclusive: true
                    }
                    Button {
                        objectName: "TabTourney"
                        text: "토너먼트"
                        checkable: true
                        autoExclusive: true
                    }
                }
            }

            Section {
                objectName: "Toggles"
                title: "토글"
                cellWidth: root.columnWidth
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: Theme.spacing
                    rowSpacing: 0
                    Toggle {
                        objectName: "Sound"
                        text: "효과음"
                        checked: true
                        onToggled: root.lastAction = "효과음 " + (checked ? "켬" : "끔")
                    }
                    Toggle {
                        objectName: "SaveId"
                        box: true
                        text: "아이디 저장"
                        checked: true
                    }
                    Toggle {
                        objectName: "Vibrate"
                        text: "진동"
                    }
                    Toggle {
                        objectName: "Terms"
                        box: true
                        text: "약관 동의"
                        onToggled: root.lastAction = "약관 동의 " + (checked ? "켬" : "끔")
                    }
                    Toggle {
                        objectName: "AutoLogin"
                        text: "자동 접속"
                        checked: true
                        enabled: false
                    }
                    Toggle {
                        objectName: "AdultOff"
                        box: true
                        text: "성인 인증"
                        enabled: false
                    }
                }
            }

            Section {
                objectName: "Choices"
                title: "슬라이더 · 드롭다운"
                cellWidth: root.columnWidth
                Label {
                    text: "베팅 금액  " + Math.round(bet.value).toLocaleString(Qt.locale("ko_KR"), "f", 0)
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textDim
                }
                Slider {
                    id: bet
                    objectName: "Bet"
                    Layout.fillWidth: true
                    from: 0
                    to: 10000
                    stepSize: 100
                    value: 3000
                }
                Slider {
                    objectName: "BetOff"
                    Layout.fillWidth: true
                    value: 0.6
                    enabled: false
                    onMoved: root.lastAction = "잠긴 슬라이더"
                }
                DropDown {
                    objectName: "Kind"
                    Layout.fillWidth: true
                    model: ["텍사스 홀덤", "오마하", "숏덱 홀덤", "맞고", "토너먼트", "싯앤고", "프리롤", "연습 게임"]
                    onActivated: index => root.lastAction = "게임 " + textAt(index)
                }
                DropDown {
                    objectName: "KindOff"
                    Layout.fillWidth: true
                    model: ["잠긴 선택"]
                    enabled: false
                }
            }

            Section {
                objectName: "Fields"
                title: "입력"
                cellWidth: root.columnWidth
                TextField {
                    objectName: "Id"
                    Layout.fillWidth: true
                    placeholderText: "아이디"
                    onSubmitted: text => { root.submitted = text; root.lastAction = "아이디 입력" }
                }
                TextField {
                    objectName: "Password"
                    Layout.fillWidth: true
                    placeholderText: "비밀번호"
                    password: true
                    onSubmitted: root.lastAction = "비밀번호 입력"
                }
                TextField {
                    objectName: "Amount"
                    Layout.fillWidth: true
                    placeholderText: "금액 (숫자만)"
                    digitsOnly: true
                    maximumLength: 12
                }
                TextField {
                    objectName: "FieldOff"
                    Layout.fillWidth: true
                    text: "수정할 수 없음"
                    enabled: false
                }
            }

            Section {
                objectName: "Areas"
                title: "여러 줄 입력"
                cellWidth: root.columnWidth
                TextArea {
                    objectName: "Notice"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 116
                    readOnly: true
                    text: "[공지] 정기 점검 안내\n매주 목요일 오전 6시부터 8시까지 서버 점검이 있습니다.\n점검 중에는 게임에 접속할 수 없습니다.\n점검이 끝나면 보유 칩은 그대로 유지됩니다.\n이용에 불편을 드려 죄송합니다.\n즐거운 게임 되세요!\n- 운영팀"
                }
                TextArea {
                    objectName: "Memo"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 96
                    placeholderText: "문의 내용을 입력하세요"
                }
            }

            Section {
                objectName: "Lists"
                title: "목록"
                cellWidth: root.columnWidth
                ListFrame {
                    objectName: "Rooms"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.rowHeight * 4 + 2
                    model: 30
                    currentIndex: 2
                    delegate: Rectangle {
                        id: roomRow
                        required property int index
                        objectName: "Room" + index
                        width: ListView.view ? ListView.view.width : 0
                        height: Theme.rowHeight
                        color: ListView.isCurrentItem ? Theme.rowSelected : index % 2 ? Theme.panel : Theme.surface
                        Label {
                            x: Theme.padding
                            height: parent.height
                            text: (roomRow.index + 1).toString().padStart(3, "0") + "번 방"
                        }
                        Label {
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.scrollBarHit
                            height: parent.height
                            text: "블라인드 " + (100 * (roomRow.index % 5 + 1)) + " · " + (roomRow.index % 9 + 1) + "/9"
                            color: Theme.textDim
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
            }

            Section {
                objectName: "Labels"
                title: "라벨"
                cellWidth: root.columnWidth
                Label {
                    objectName: "Plain"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: "일반 라벨은 <b>태그</b>를 그대로 보여 줍니다"
                }
                ColorLabel {
                    objectName: "Limits"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: "<color=#FEF2B6>Min</color> 1,000 ~ <color=#FEF2B6>Max</color> 100,000"
                }
                ColorLabel {
                    objectName: "Suits"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: "<color='#ff6b6b'>◆</color> 다이아 <color='#ff6b6b'>♥</color> 하트 <color=#ccc>♠</color> 스페이드"
                }
                ColorLabel {
                    objectName: "Greeting"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: "<color=#7fd3ff>" + ColorText.escape("<color=#f00>해커</color>&") + "</color> 님이 입장했습니다"
                }
                Label {
                    objectName: "Dim"
                    text: "보조 설명은 흐린 색으로"
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                }
            }

            Section {
                objectName: "Dialogs"
                title: "대화 상자"
                cellWidth: root.columnWidth
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: "뒤를 어둡게 가리고 제목 줄과 닫기 버튼을 갖춘 창입니다."
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                }
                Button {
                    objectName: "OpenDialog"
                    text: "충전 창 열기"
                    onClicked: charge.open()
                }
            }
        }
    }

    DialogFrame {
        id: charge
        objectName: "Charge"
        title: "칩 충전"
        onClosed: { root.dialogCloses++; root.lastAction = "충전 창 닫힘" }

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.spacing + 4
            ColorLabel {
                objectName: "Balance"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "보유 머니 <color=#ffd66b>1,250,000</color>"
            }
            TextField {
                objectName: "ChargeAmount"
                Layout.fillWidth: true
                placeholderText: "충전할 금액"
                digitsOnly: true
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "ChargeCancel"
                    text: "취소"
                    onClicked: charge.close()
                }
                Button {
                    objectName: "ChargeOk"
                    text: "충전하기"
                    accent: true
                    onClicked: { root.lastAction = "충전 요청"; charge.close() }
                }
            }
        }
    }
}
