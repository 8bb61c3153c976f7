// In-app purchases of consumable products. Two implementations: one that
// reports "unavailable" (the default everywhere), and a simulated store for
// tests and the local-server profile. Every callback comes on the main thread
// on a later frame, never from inside the call that caused it.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace cardroom {

struct StorePurchase {
    QString productId;
    // The store's receipt, a JSON object whose "Payload" text holds a JSON
    // object whose "json" text holds the purchase's "purchaseToken".
    QString receipt;
};

class Store : public QObject {
    Q_OBJECT
public:
    static const QString kUnavailable;  // the reason every call of the unavailable store gives

    using InitDone = std::function<void(bool ok, QString reason)>;
    using Purchased = std::function<void(StorePurchase)>;
    using Failed = std::function<void(QString productId, QString reason)>;

    // The simulated store only where `simulated` holds, else the unavailable one.
    static std::unique_ptr<Store> Create(bool simulated);

    // Registers the consumable products; `done` reports the outcome.
    virtual void Initialize(const QStringList& productIds, InitDone done) = 0;
    virtual bool IsInitialized() const = 0;
    // Known to the store and available for purchase.
    virtual bool HasProduct(const QString& productId) const = 0;
    // Starts a purchase; the outcome goes to the purchase or failure callback.
    virtual void Buy(const QString& productId) = 0;
    // Consumes a reported purchase once it has been credited. A purchase not
    // finished is reported again after the next Initialize (a restart).
    virtual void Finish(const StorePurchase& purchase) = 0;

    void SetPurchaseCallback(Purchased fn) { purchased_ = std::move(fn); }
    void SetFailureCallback(Failed fn) { failed_ = std::move(fn); }

protected:
    void ReportPurchase(StorePurchase p) const {
        if (purchased_) purchased_(std::move(p));
    }
    void ReportFailure(const QString& id, const QString& reason) const {
        if (failed_) failed_(id, reason);
    }

private:
    Purchased purchased_;
    Failed failed_;
};

class UnavailableStore final : public Store {
public:
    void Initialize(const QStringList& productIds, InitDone done) override;
    bool IsInitialized() const override { return false; }
    bool HasProduct(const QString&) const override { return false; }
    void Buy(const QString& productId) override;
    void Finish(const StorePurchase&) override {}
};

// Completes every purchase of a registered product on the next frame, with a
// receipt numbered from 1. Purchases not finished outlive the instance, as
// they outlive the application with a real store, and are reported again
// when a store is next initialised.
class SimulatedStore final : public Store {
public:
    void Initialize(const QStringList& productIds, InitDone done) override;
    bool IsInitialized() const override { return initialized_; }
    bool HasProduct(const QString& productId) const override { return initialized_ && products_.contains(productId); }
    void Buy(const QString& productId) override;
    void Finish(const StorePurchase& purchase) override;

    static QString MakeReceipt(const QString& productId, int number);
    // The purchases paid and not yet finished, process-wide.
    static QList<StorePurchase>& Unfinished();
    static void ForgetAll();

private:
    QSet<QString> products_;
    bool initialized_ = false;
};

}  // namespace cardroom
