// Lets the user of the public edition choose the self-care limits: the hours
// of play per daily window and the monthly purchase limit.
#pragma once

#include "engine/Component.h"

#include <QList>
#include <QQmlListProperty>

namespace cardroom {

class SelfCareDlg : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> dayUseHour READ DayUseHour)
    Q_PROPERTY(QQmlListProperty<QQuickItem> monthChargeAmount READ MonthChargeAmount)
public:
    using Component::Component;

    QList<QQuickItem*> dayUseHour;         // toggle i stands for SelfCare.day = i
    QList<QQuickItem*> monthChargeAmount;  // toggle i stands for SelfCare.month = i

    QQmlListProperty<QQuickItem> DayUseHour() { return {this, &dayUseHour}; }
    QQmlListProperty<QQuickItem> MonthChargeAmount() { return {this, &monthChargeAmount}; }

    // Shows the panel with the stored limits checked; runs whenever the dialog is enabled.
    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void WindowClose();
    // Stores the checked limits and hides the panel.
    Q_INVOKABLE void PressAdopt();

    // The index of the last checked toggle; 0 when none is.
    static int CheckedIndex(const QList<QQuickItem*>& toggles);

private:
    QQuickItem* Panel() const;
};

}  // namespace cardroom
