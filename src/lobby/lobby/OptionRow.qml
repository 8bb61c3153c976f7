import QtQuick
import Cardroom.Ui

// Four picture options in a row, wrapping on a narrow screen; the window
// marks the selected one.
Flow {
    id: row
    width: parent ? parent.width : implicitWidth
    property real pictureHeight: 64
    spacing: Theme.spacing
    PictureOption { objectName: "Option0"; pictureHeight: row.pictureHeight }
    PictureOption { objectName: "Option1"; pictureHeight: row.pictureHeight }
    PictureOption { objectName: "Option2"; pictureHeight: row.pictureHeight }
    PictureOption { objectName: "Option3"; pictureHeight: row.pictureHeight }
}
