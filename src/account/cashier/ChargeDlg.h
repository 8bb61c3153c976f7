// The deposit request: shows the depositor name the site remembers and the
// operator's deposit notice, and asks the site to credit a payment. It
// moves no money itself.
#pragma once

#include "shell/windows/DialogBase.h"

#include <QPointer>

namespace cardroom {

class ChargeDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* depositInput MEMBER depositInput)
    Q_PROPERTY(QQuickItem* moneyInput MEMBER moneyInput)
    Q_PROPERTY(QQuickItem* chargeButton MEMBER chargeButton)
    Q_PROPERTY(QQuickItem* chargeMsg MEMBER chargeMsg)
public:
    static constexpr int kMinimum = 10'000;
    static constexpr int kMaximum = 10'000'000;

    using DialogBase::DialogBase;

    QPointer<QQuickItem> depositInput;
    QPointer<QQuickItem> moneyInput;  // may be absent
    QPointer<QQuickItem> chargeButton;
    QPointer<QQuickItem> chargeMsg;
    QString depositText;
    QString moneyText;
    bool press = false;

    void WindowOpen() override;
    Q_INVOKABLE void PressCharge();
    Q_INVOKABLE void PressSimpleButton(int n);
    Q_INVOKABLE void PressLobby() { WindowClose(); }

    // The quick-amount step of button n: 0 for the clear button (-1), nullopt for others.
    static std::optional<int> Step(int n);

private:
    Routine ReadChargeInfo();
    Routine GoCharge();
};

// The quick-amount buttons of both cashier dialogs: the field's amount plus
// `step`, written back as grouped digits; -1 for `step` empties to 0. An
// unreadable or overflowing amount is left as it is.
void AddToAmountField(QQuickItem* field, std::optional<int> step, bool clear);
// The operator's notice over the deposit (`div` 1) or the withdrawal (2)
// form, read from "CHMsg.aspx" into `label`; a failed read is an alert.
Routine ReadCashierNotice(int div, QPointer<QQuickItem> label);

}  // namespace cardroom
