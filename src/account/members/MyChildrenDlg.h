// Lists the members the user has referred and, on a click, one member's money.
#pragma once

#include "account/common/Items.h"
#include "engine/Component.h"

namespace cardroom {

class MyChildrenDlg : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
public:
    using Component::Component;

    QPointer<QQuickItem> root;
    QPointer<QQmlComponent> itemPref;  // children "TextName", "TextBet" and "Button"
    RowList delList;
    bool press = false;  // a member's money is being read

    // Reads the list anew and shows the panel (the first child).
    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void WindowClose();
    void PressChildInfo(QQuickItem* row);

private:
    QQuickItem* Panel() const;
    void WireRow(QQuickItem* row);
    Routine ReadList();
    Routine ReadUserInfo(QString uname, QPointer<QQuickItem> moneyText);
};

}  // namespace cardroom
