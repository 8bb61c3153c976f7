// Sends part of the user's money to another user, guarded by the exchange
// password, and lists the gifts sent and received.
#pragma once

#include "account/common/Items.h"
#include "shell/state/GameSlot.h"
#include "shell/windows/DialogBase.h"

namespace cardroom {

class GiftToDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* toUserIdInput MEMBER toUserIdInput)
    Q_PROPERTY(QQuickItem* moneyInput MEMBER moneyInput)
    Q_PROPERTY(QQuickItem* passInput MEMBER passInput)
    Q_PROPERTY(QQuickItem* myMoneyText MEMBER myMoneyText)
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
    Q_PROPERTY(QQuickItem* root MEMBER root)
public:
    static constexpr int kMinimum = 1'000;
    static constexpr int kMaximum = 10'000'000;

    using DialogBase::DialogBase;
    using DialogBase::WindowOpen;

    QPointer<QQuickItem> toUserIdInput, moneyInput, passInput;
    QPointer<QQuickItem> myMoneyText;  // may be absent
    QPointer<QQmlComponent> itemPref;
    QPointer<QQuickItem> root;
    QString userIdText, moneyText, passText;
    bool press = false;
    RowList delList;
    QPointer<GameSlot> gameSlot;  // the opener's table state: its money is the user's

    void WindowOpen(GameSlot* gameslot);
    Q_INVOKABLE void PressApply();
    void Apply();
    // Fills one row from "from,to,amount,S|R,date,note"; false for a record it cannot read.
    static bool SetData(QQuickItem* row, const QString& record);

private:
    Routine GoGift(int money);
    Routine GoGiftLog();
};

}  // namespace cardroom
