import QtQuick
import Cardroom.Ui

// One entry of the dialogs menu.
Button {
    required property int dlg
    signal chosen()
    font.pixelSize: Theme.fontSmall
    onClicked: chosen()
}
