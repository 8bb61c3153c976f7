// The shop of the phone build: coins and tickets bought through the store,
// credited by the site, and free coins for watched adverts, five a day.
#pragma once

#include "engine/Component.h"

#include <QPointer>
#include <QQmlListProperty>
#include <functional>

namespace cardroom {

// Runs a function when a button's clicked() signal fires.
class ClickRelay : public QObject {
    Q_OBJECT
public:
    ClickRelay(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
public slots:
    void Fire() { fn_(); }

private:
    std::function<void()> fn_;
};

class ShopDlg : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* moneyText MEMBER moneyText)
    Q_PROPERTY(QQuickItem* abandonAdsText MEMBER abandonAdsText)
    Q_PROPERTY(QQmlListProperty<QQuickItem> chargeGoldButtons READ ChargeGoldButtons)
    Q_PROPERTY(QQmlListProperty<QQuickItem> ticketButtons READ TicketButtons)
    Q_PROPERTY(bool press READ Busy NOTIFY busyChanged)
public:
    static constexpr int kFreeLimit = 5;
    static constexpr int kFirstTicket = 6;  // product number of the first ticket

    using Component::Component;

    QPointer<QQuickItem> moneyText;
    QPointer<QQuickItem> abandonAdsText;
    QList<QQuickItem*> chargeGoldButtons;
    QList<QQuickItem*> ticketButtons;

    QQmlListProperty<QQuickItem> ChargeGoldButtons() { return {this, &chargeGoldButtons}; }
    QQmlListProperty<QQuickItem> TicketButtons() { return {this, &ticketButtons}; }
    bool Busy() const { return press_; }

    void Awake() override;
    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void WindowClose();
    Q_INVOKABLE void PressViewAds();
    Q_INVOKABLE void PressChargeGold(int n);
    Q_INVOKABLE void PressTicket(int n);
    void CompletedAdsView();
    // A paid purchase to credit; false while another crediting is under way.
    bool CompletedBuyGold(const QString& pid, const QString& ptoken, const QString& receipt, int what);
    // The store has started a purchase, or will not complete it.
    void PurchaseStarted() { SetPress(true); }
    void PurchaseFailed() { SetPress(false); }
    static QString MD5HashFunc(const QString& str);

signals:
    void busyChanged();

private:
    void Buy(int number);
    void SetPress(bool on);
    Routine ReadFreeCounter();
    Routine FreeChargeDone();
    Routine IInAppMoneyAndLogs(int what, QString pid, int action, QString token, QString receipt);
    QQuickItem* Panel() const;
    bool press_ = false;
    bool crediting_ = false;
};

}  // namespace cardroom
