import QtQuick
import QtQuick.Templates as T
import Cardroom.Ui

// A label for texts with colour tags, <color=#FEF2B6>Min</color>. Only those
// tags become markup; every other character shows as written. Values put
// into a tagged text go through ColorText.escape first.
T.Label {
    property string tagged

    text: ColorText.toStyled(tagged)
    textFormat: Text.StyledText
    color: enabled ? Theme.text : Theme.textDisabled
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal
    verticalAlignment: Text.AlignVCenter
}
