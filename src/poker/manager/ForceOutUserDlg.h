// Removes a player by a typed nick, from the table or the lobby
// ("force_out," on channel 0). It sends whatever was typed.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class ForceOutUserDlg : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* nickField MEMBER nickField)
public:
    using Component::Component;
    QPointer<QQuickItem> nickField;

    // The dialog of the screen that is shown, for the lobby's F10.
    static ForceOutUserDlg* Shown();

    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void WindowClose();
    Q_INVOKABLE void PressOut();
    bool IsOpen() const;
};

}  // namespace cardroom
