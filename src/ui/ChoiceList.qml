import QtQuick
import QtQuick.Templates as T

// The list inside a DropDown's popup; it tells its rows which box they belong to.
ListView {
    property T.ComboBox combo
}
