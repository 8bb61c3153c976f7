// The operators' keys and strip at the poker table, desktop build only and
// for an operator level above 0: F10 removes a player by nick, F2 by seat.
#pragma once

#include "engine/Component.h"
#include "poker/manager/ForceOutUserDlg.h"
#include "poker/manager/OutUserDlg.h"

namespace cardroom {

class ManagerMain : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(cardroom::ForceOutUserDlg* forceOutUserDlg MEMBER forceOutUserDlg)
    Q_PROPERTY(cardroom::OutUserDlg* outUserDlg MEMBER outUserDlg)
public:
    using Component::Component;

    QPointer<ForceOutUserDlg> forceOutUserDlg;
    QPointer<OutUserDlg> outUserDlg;

    void Awake() override;
    void Update(double dt) override;
    Q_INVOKABLE void PressUserOut();
    Q_INVOKABLE void PressForceOut();
    Q_INVOKABLE void WindowClose();
};

}  // namespace cardroom
