import QtQuick
import Cardroom.Ui

// One mark per seated player: the room shows the first N of its nine marks.
Row {
    spacing: 3
    Repeater {
        model: 9
        delegate: Rectangle {
            required property int index
            width: 10
            height: 10
            radius: 5
            visible: false
            color: Theme.accent
        }
    }
}
