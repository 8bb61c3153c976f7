import QtQuick
import Cardroom.Ui

// One mark per seated player: the room shows the first N of its nine marks.
Row {
    id: marks
    property real markSize: 10
    spacing: 3
    Rectangle { width: marks.markSize; height: width; radius: width / 2; visible: false; color: Theme.accent }
    Rectangle { width: marks.markSize; height: width; radius: width / 2; visible: false; color: Theme.accent }
    Rectangle { width: marks.markSize; height: width; radius: width / 2; visible: false; color: Theme.accent }
    Rectangle { width: marks.markSize; height: width; radius: width / 2; visible: false; color: Theme.accent }
    Rectangle { width: marks.markSize; height: width; radius: width / 2; visible: false; color: Theme.accent }
    Rectangle { width: marks.markSize; height: width; radius: width / 2; visible: false; color: Theme.accent }
    Rectangle { width: marks.markSize; height: width; radius: width / 2; visible: false; color: Theme.accent }
    Rectangle { width: marks.markSize; height: width; radius: width / 2; visible: false; color: Theme.accent }
    Rectangle { width: marks.markSize; height: width; radius: width / 2; visible: false; color: Theme.accent }
}
