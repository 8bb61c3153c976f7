import QtQuick
import Cardroom.Ui

// One line of a form: a caption and the control beside it.
Row {
    id: row

    required property string caption
    default property alias control: holder.data
    property real captionWidth: 120

    spacing: Theme.spacing

    Label {
        width: row.captionWidth
        height: Theme.touchTarget
        text: row.caption
        color: Theme.textDim
    }
    Item {
        id: holder
        width: row.width - row.captionWidth - row.spacing
        height: Theme.touchTarget
    }
}
