import QtQuick
import Cardroom.Ui

// An amount typed as digits, with or without thousands commas.
TextField {
    validator: RegularExpressionValidator { regularExpression: /[0-9,]{0,13}/ }
    inputMethodHints: Qt.ImhDigitsOnly
    placeholderText: "0"
}
