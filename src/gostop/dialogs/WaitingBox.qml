import QtQuick
import Cardroom.Ui

// What the player sees while the other player decides: a slim panel near
// the top that leaves the table in view, with the three dots running.
DecisionPanel {
    id: waiting

    modal: false
    panelWidth: Math.min(440, width - 4 * Theme.spacing)
    // Near the top of the window, whatever the table.
    area: Qt.rect(0, 0, width, height)
    panelHeight: 64
    panelY: Math.round(height * 0.2)
    textMargin: Theme.padding
    messageCentered: true

    Row {
        x: waiting.panelWidth - width - Theme.padding
        y: Math.round((waiting.panelHeight - height) / 2)
        spacing: 5
        WaitingDot { running: waiting.panel.visible; delay: 0 }
        WaitingDot { running: waiting.panel.visible; delay: 200 }
        WaitingDot { running: waiting.panel.visible; delay: 400 }
    }
}
