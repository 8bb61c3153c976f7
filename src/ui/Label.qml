import QtQuick
import QtQuick.Templates as T

// Plain text in the theme's font. It never reads markup: a name or message
// from outside shows exactly as written. Coloured runs need ColorLabel.
T.Label {
    color: enabled ? Theme.text : Theme.textDisabled
    linkColor: Theme.focus
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
