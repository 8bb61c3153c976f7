// Removes a user from the lobby by nick ("lobby_out," on channel 0); it
// opens itself on F2 for an operator.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class LobbyOutUserDlg : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* nickName MEMBER nickName)
public:
    using Component::Component;
    QPointer<QQuickItem> nickName;

    void Update(double dt) override;
    Q_INVOKABLE void WindowClose();
    Q_INVOKABLE void PressOut();
    bool IsOpen() const;
};

}  // namespace cardroom
