// The away switch of the local player's seat: the seat's child "AwayText",
// whose `text` is the away label ("2판후에 나갑니다."). While the switch is on,
// the betting menu folds every offer and counts the hands folded that way;
// after the third the player leaves the table. Switching sends the away state
// on the table's channel (and, at a tournament, the absence notice first).
#pragma once

#include "engine/Component.h"
#include "poker/betting/BettingSeat.h"
#ifndef Q_MOC_RUN
#include "protocol/WriteJSONPackets.h"
#endif

#include <QPointer>
#include <functional>

namespace cardroom {

class GameSlot;

class LnAway : public cardroom::Component, public BettingAway {
    Q_OBJECT
    QML_ELEMENT
    // The switch: a checkable control whose `checked` is the away state; its
    // `toggled()` (a change by the player) runs OnValueChanged.
    Q_PROPERTY(QQuickItem* awayToggle READ AwayToggle WRITE SetAwayToggle NOTIFY awayToggleChanged)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(int count READ GetAwayCount NOTIFY textChanged)
public:
    using ExitCallBack = std::function<void()>;
    // Hands folded while away before the player leaves: the third one.
    static constexpr int kAwayHands = 3;

    using Component::Component;

    QPointer<QQuickItem> awayToggle;
    int index = 0;  // channel
    QPointer<GameSlot> gameSlot;
    int count = 0;
    ExitCallBack exitCallBack;
    // The switch is on; read by the dealer when it answers a deal. Process-wide.
    static inline bool ON = false;
#ifndef Q_MOC_RUN
    WriteJSONPackets writePacket;
#endif

    QQuickItem* AwayToggle() const {
        return awayToggle;
    }
    void SetAwayToggle(QQuickItem* toggle);
    QString Text() const {
        return text_;
    }

    // Binds to channel `index` and its table state.
    void Create(int index) override;
    // Label "", count 0, ON false.
    void GameReset() override;
    // Shows the label for the hands left, then counts one more.
    void AddCount() override;
    // Label "{3 - count}판후에 나갑니다.".
    void UpdateUI();
    int GetAwayCount() const {
        return count;
    }
    // Three away hands are folded and the switch is still on.
    bool IsAwayOut() const override;
    // The switch changed: ON follows it, off forgets the count; sends 712 at a
    // tournament, then always 634, on channel `index`.
    Q_INVOKABLE void OnValueChanged();
    // Switches on as if the player had (after repeated time-outs).
    void OnAway() override;
    bool IsOn() const override;

signals:
    void awayToggleChanged();
    void textChanged();

private:
    void SetText(const QString& t);
    QString text_;
    QMetaObject::Connection toggled_;
};

}  // namespace cardroom
