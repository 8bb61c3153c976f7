// Rebuilds the frame of each listed dialog from one template and titles it.
#pragma once

#include "engine/Component.h"
#include "shell/windows/DialogBase.h"

#include <QQmlComponent>
#include <QQmlListProperty>

namespace cardroom {

class UISetting : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* windowDlgPref MEMBER windowDlgPref)
    Q_PROPERTY(QQmlListProperty<cardroom::DialogBase> dialogs READ Dialogs)
    Q_PROPERTY(QStringList dialogTitles MEMBER dialogTitles)
public:
    using Component::Component;
    QPointer<QQmlComponent> windowDlgPref;
    QList<DialogBase*> dialogs;
    // One title per dialog, in the same order.
    QStringList dialogTitles;

    QQmlListProperty<DialogBase> Dialogs() { return {this, &dialogs}; }

    // Each dialog's panel loses its old frame (a first child named like
    // "window") and gets a new one, "Window", drawn under everything else.
    Q_INVOKABLE void CreateWindows();
};

}  // namespace cardroom
