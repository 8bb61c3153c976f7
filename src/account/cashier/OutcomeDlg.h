// The withdrawal request: asks the site whether a withdrawal is allowed
// now, prefills the bank details it remembers, shows the operator's notice
// and sends the request. An accepted withdrawal is taken off the money shown.
#pragma once

#include "shell/windows/DialogBase.h"

#include <QPointer>

namespace cardroom {

class OutcomeDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* outMoneyInput MEMBER outMoneyInput)
    Q_PROPERTY(QQuickItem* bankInput MEMBER bankInput)
    Q_PROPERTY(QQuickItem* accountInput MEMBER accountInput)
    Q_PROPERTY(QQuickItem* depositInput MEMBER depositInput)
    Q_PROPERTY(QQuickItem* phoneInput MEMBER phoneInput)
    Q_PROPERTY(QQuickItem* passInput MEMBER passInput)
    Q_PROPERTY(QQuickItem* outcomButton MEMBER outcomButton)
    Q_PROPERTY(QQuickItem* moneyText MEMBER moneyText)
    Q_PROPERTY(QQuickItem* outcomeMsg MEMBER outcomeMsg)
    Q_PROPERTY(int maxLimited MEMBER maxLimited)
    Q_PROPERTY(int minLimited MEMBER minLimited)
    Q_PROPERTY(bool press READ Busy NOTIFY busyChanged)
public:
    static constexpr int kUnit = 10'000;

    using DialogBase::DialogBase;

    QPointer<QQuickItem> outMoneyInput;  // may be absent
    QPointer<QQuickItem> bankInput, accountInput, depositInput, phoneInput, passInput;
    QPointer<QQuickItem> outcomButton;
    QPointer<QQuickItem> moneyText;
    QPointer<QQuickItem> outcomeMsg;
    int maxLimited = 10'000'000;
    int minLimited = 10'000;
    QString outMoneyText, bankText, accountText, depositText, phoneText, passText;

    bool Busy() const { return press_; }

    void WindowOpen() override;
    Q_INVOKABLE void PressCharge();
    Q_INVOKABLE void PressSimpleButton(int n);
    Q_INVOKABLE void PressLobby() { WindowClose(); }

    static std::optional<int> Step(int n);

signals:
    void busyChanged();

private:
    void SetPress(bool on);
    void ShowButton();
    Routine ReadOutcome();
    Routine ReadOutcomeEnable();
    Routine GoOutcome();
    bool press_ = false;
};

}  // namespace cardroom
