// The add-chips window: a seated player tops up the chips in front of them
// between hands. Opening asks the server for the player's money (18); its
// answer (50) sets the slider's limits; OK sends the amount (19), which the
// server adds at the next hand (216), at most up to the maximum buy-in.
//
// Scene: the panel is the first child; `sliderCtrl` is a slider with
// `from`, `to` and `value`; `vText` the lower and the upper limit texts.
#pragma once

#include "poker/menu/MenuRoles.h"
#include "poker/side/AddChipsRules.h"
#include "protocol/ReadJSONPackets.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/net/WebSocketPacket.h"

#include <QQmlListProperty>

namespace cardroom {

class GameSlot;

class AddChips : public cardroom::WebSocketPacket, public AddChipsWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* moneyText MEMBER moneyText)
    Q_PROPERTY(QQuickItem* betText MEMBER betText)
    Q_PROPERTY(QQmlListProperty<QQuickItem> vText READ VText)
    Q_PROPERTY(QQuickItem* okButton MEMBER okButton)
    Q_PROPERTY(QQuickItem* sliderCtrl MEMBER sliderCtrl)
    Q_PROPERTY(bool opened READ IsOpen NOTIFY openChanged)
public:
    // Process-wide: a request was sent and the next hand has not begun; a
    // seat move is pending. Every table of the process shares them.
    static inline bool enableWork = false;
    static inline bool sitReserved = false;

    using WebSocketPacket::WebSocketPacket;

    QPointer<QQuickItem> moneyText, betText, okButton, sliderCtrl;
    QList<QQuickItem*> vText;
    QPointer<GameSlot> gameSlot;
    int index = 0;
    bool press = false;
    bool open = false;
    AddChipsRange range;

    QQmlListProperty<QQuickItem> VText() { return {this, &vText}; }

    void Start() override;
    void Update(double dt) override;

    void WindowOpen(int index) override;
    Q_INVOKABLE void PressSlider();
    Q_INVOKABLE void PressMin();
    Q_INVOKABLE void PressMax();
    Q_INVOKABLE void PressOK();
    Q_INVOKABLE void PressClose();
    static bool IsIng() { return enableWork; }
    static void SetReserved() { sitReserved = true; }

    void ReadPacketUpdate(const QString& data, int packetIndex) override;

    bool IsOpen() const { return open; }
    // The amount OK would send for the slider where it stands.
    std::int64_t Amount() const;

signals:
    void openChanged();

private:
    void ReadMoney(double money, double save);
    void SetPanel(bool shown);
    void SetOpen(bool v);
    double SliderValue() const;
    void SetSlider(double value);

    ReadJSONPackets readPacket;
    WriteJSONPackets writePackets;
};

}  // namespace cardroom
