// Removes a seated player by seat ("outside," and the seat's name, on the
// table's channel): one button per seat, an empty seat's button disabled.
#pragma once

#include "engine/Component.h"
#include "poker/dealer/DealerRoles.h"

#include <QQmlListProperty>

namespace cardroom {

class BasePlayer;

class OutUserDlg : public cardroom::Component, public DealerOperatorTools {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> playerButtons READ PlayerButtons)
public:
    using Component::Component;

    QList<QPointer<BasePlayer>> playerCtrl;
    QList<QQuickItem*> playerButtons;  // each button's first child shows the name
    int index = 0;

    QQmlListProperty<QQuickItem> PlayerButtons() { return {this, &playerButtons}; }

    // Keeps the table's seats (screen order) and channel; the dealer calls it.
    void Create(const QList<BasePlayer*>& players, int index) override;
    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void PressRenew();
    Q_INVOKABLE void PressPlayer(int n);
    Q_INVOKABLE void PressClose();
    void SendUser(int n);
    bool IsOpen() const;

private:
    void Fill();
    QString SeatName(int i) const;
    QQuickItem* Label(int i) const;
};

}  // namespace cardroom
