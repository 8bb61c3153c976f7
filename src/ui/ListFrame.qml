import QtQuick

// A framed list: rows from `model` and `delegate`, scrolled by wheel, by
// drag and by its scroll bar. `view` is the list itself for callers that
// position or count rows.
Rectangle {
    id: frame

    property alias model: list.model
    property alias delegate: list.delegate
    property alias spacing: list.spacing
    property alias currentIndex: list.currentIndex
    property alias header: list.header
    readonly property alias view: list

    implicitWidth: Theme.controlWidth
    implicitHeight: Theme.rowHeight * 5
    color: Theme.surface
    radius: Theme.radius
    border.width: Theme.borderWidth
    border.color: Theme.panelBorder

    ListView {
        id: list
        objectName: "List"
        anchors.fill: parent
        anchors.margins: Theme.borderWidth
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true
        keyNavigationEnabled: true
        ScrollBar.vertical: ScrollBar { objectName: "VerticalBar" }
    }
}
