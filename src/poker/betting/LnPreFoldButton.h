// The pre-fold switch on the player's own seat: while it is on, the next
// offer folds, or checks when nothing is to be called. The betting menu
// reads the switch itself; `foldToggle` mirrors what the player last chose.
//
// Scene: `toggle`, a checkable button inside the first child item, which
// SetActive shows and hides.
#pragma once

#include "protocol/ReadJSONPackets.h"
#include "shell/net/WebSocketPacket.h"

namespace cardroom {

class LnPreFoldButton : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* toggle MEMBER toggle)
    Q_PROPERTY(bool shown READ IsActive NOTIFY shownChanged)
public:
    using WebSocketPacket::WebSocketPacket;

    QPointer<QQuickItem> toggle;
    int index = 0;
    bool foldToggle = false;

    void Awake() override;
    void Create(int index_) { index = index_; }
    // Shows or hides the switch.
    void SetActive(bool b);
    bool IsActive() const;
    // The switch off, and its mirror.
    void ClearCheck();
    // The switch's action: the mirror follows it.
    void PressFoldCheck();
    // The switch is on.
    bool IsChecked() const;

    // A new hand turns the switch off and hides it.
    void ReadPacketUpdate(const QString& data, int packetIndex) override;

signals:
    void shownChanged();

private:
    QQuickItem* Group() const;
};

}  // namespace cardroom
