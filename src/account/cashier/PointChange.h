// Moves money into saved money ("m2p") and back ("p2m") through the site,
// and lists the past conversions.
#pragma once

#include "account/common/Items.h"
#include "shell/windows/DialogBase.h"

namespace cardroom {

class PointChange : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQuickItem* mainMoneyText MEMBER mainMoneyText)
    Q_PROPERTY(QQuickItem* mainSaveText MEMBER mainSaveText)
    Q_PROPERTY(QQuickItem* moneyText MEMBER moneyText)
    Q_PROPERTY(QQuickItem* saveText MEMBER saveText)
    Q_PROPERTY(QQuickItem* m2pInput MEMBER m2pInput)
    Q_PROPERTY(QQuickItem* p2mInput MEMBER p2mInput)
public:
    static constexpr int kMinimum = 100;

    using DialogBase::DialogBase;

    QPointer<QQmlComponent> itemPref;
    QPointer<QQuickItem> root;
    QPointer<QQuickItem> mainMoneyText, mainSaveText;  // the lobby's labels
    QPointer<QQuickItem> moneyText, saveText;
    QPointer<QQuickItem> m2pInput, p2mInput;
    bool press = false;
    RowList delList;

    void WindowOpen() override;
    Q_INVOKABLE void PressChange(const QString& action);
    bool CheckInput(const QString& action, QQuickItem* ifield, int m2);
    // The money and saved money of the main channel's table state, whole.
    int GetMoneyToDigit() const;
    int GetSaveToDigit() const;
    // Fills one row from a record "amount,amount,date"; false for a record it cannot read.
    static bool SetData(QQuickItem* row, const QString& record);

private:
    Routine WriteMoney(QString action, int point);
    Routine GoPointLog();
};

}  // namespace cardroom
