// Lists the user's receipts.
#pragma once

#include "account/common/Items.h"
#include "shell/windows/DialogBase.h"

namespace cardroom {

class MyReceiptDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
    Q_PROPERTY(QQuickItem* root MEMBER root)
public:
    using DialogBase::DialogBase;

    QPointer<QQmlComponent> itemPref;
    QPointer<QQuickItem> root;
    RowList delList;

    void WindowOpen() override;
    // Fills one row from "date^type^contents^amount"; false for a record it cannot read.
    static bool SetData(QQuickItem* row, const QString& record);

private:
    Routine GoReceiptLog();
};

}  // namespace cardroom
