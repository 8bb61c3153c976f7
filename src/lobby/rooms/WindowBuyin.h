// The buy-in window: the player picks the stake with a slider, and OK checks
// the room once more and joins it; a good join writes the seat and money
// into the channel's table state and goes to the table screen. Without a
// room number OK asks the server to match a room of the same kind.
#pragma once

// moc cannot read the packet rows; it needs nothing from them.
#ifndef Q_MOC_RUN
#include "protocol/protocol.h"
#endif
#include "shell/net/WebSocketPacket.h"

#include <QQmlListProperty>
#include <functional>

namespace cardroom {

class GameSlot;

class WindowBuyin : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* moneyText MEMBER moneyText)
    Q_PROPERTY(QQuickItem* betText MEMBER betText)
    Q_PROPERTY(QQmlListProperty<QQuickItem> vText READ VTexts)
    Q_PROPERTY(QQmlListProperty<QQuickItem> infoText READ InfoTexts)
    Q_PROPERTY(QQuickItem* sliderCtrl MEMBER sliderCtrl)
    Q_PROPERTY(bool opened READ IsOpened NOTIFY openedChanged)
    // A Go-Stop room is played for a stake a point, not for blinds.
    Q_PROPERTY(bool perPoint READ IsPerPoint NOTIFY openedChanged)
public:
    using CancelCallBack = std::function<void()>;
    using WebSocketPacket::WebSocketPacket;

    QPointer<QQuickItem> moneyText;
    QPointer<QQuickItem> betText;
    QList<QQuickItem*> vText;     // minimum, maximum
    QList<QQuickItem*> infoText;  // game kind, speed, blinds, ante
    QPointer<QQuickItem> sliderCtrl;
    CancelCallBack cancelCallBack;
    int index = 0;
    QPointer<GameSlot> gameSlot;
    bool press = false;
    bool done = false;
    bool open = false;
    int step = 0;
    int enterMoney = 0;

    QQmlListProperty<QQuickItem> VTexts() { return {this, &vText}; }
    QQmlListProperty<QQuickItem> InfoTexts() { return {this, &infoText}; }
    bool IsOpened() const { return open; }

    void WindowOpen(int index);
    Q_INVOKABLE void PressOK();
    Q_INVOKABLE void PressClose();
    Q_INVOKABLE void PressMin();
    Q_INVOKABLE void PressMax();
    // Run on every change of the slider's value.
    Q_INVOKABLE void PressSlider();
    // One wheel notch up (> 0) or down over the window.
    Q_INVOKABLE void WheelNotches(int notches);
    void DirectEnter(int roomnum);
    void ReadPacketUpdate(const QString& data, int packetIndex) override;

    bool IsPerPoint() const;

signals:
    void openedChanged();

private:
    double SliderValue() const;
    double SliderMin() const;
    double SliderMax() const;
    void SetSlider(double value);
    void ShowStake(int stake);
    void Send(const std::string& text) const;
    void OnMatch(const S_PT_ANS_ROOM_MATCH& p);
    void OnPreJoin(const S_PT_PRE_ROOM_JOIN_CHECK_RESULT& p);
    void OnJoin(const S_PT_ANS_ROOM_JOIN& p);

    ReadJSONPackets readPacket;
    WriteJSONPackets writePackets;
};

}  // namespace cardroom
