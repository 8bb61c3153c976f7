// Lists the members the user has referred and, on a click, one member's money.
#pragma once

#include "account/common/Items.h"
#include "shell/windows/DialogBase.h"

namespace cardroom {

class MyChildrenDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
public:
    using DialogBase::DialogBase;

    QPointer<QQuickItem> root;
    QPointer<QQmlComponent> itemPref;  // children "TextName", "TextBet" and "Button"
    RowList delList;
    bool press = false;  // a member's money is being read

    // Reads the list anew and shows the panel (the first child).
    Q_INVOKABLE void WindowOpen() override;
    void PressChildInfo(QQuickItem* row);

private:
    void WireRow(QQuickItem* row);
    Routine ReadList();
    Routine ReadUserInfo(QString uname, QPointer<QQuickItem> moneyText);
};

}  // namespace cardroom
