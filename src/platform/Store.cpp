#include "platform/Store.h"

#include "platform/NextFrame.h"

#include <nlohmann/json.hpp>

namespace cardroom {

const QString Store::kUnavailable = QStringLiteral("PurchasingUnavailable");

std::unique_ptr<Store> Store::Create(bool simulated) {
    if (simulated) return std::make_unique<SimulatedStore>();
    return std::make_unique<UnavailableStore>();
}

void UnavailableStore::Initialize(const QStringList&, InitDone done) {
    OnNextFrame(this, [done = std::move(done)] {
        if (done) done(false, kUnavailable);
    });
}

void UnavailableStore::Buy(const QString& productId) {
    OnNextFrame(this, [this, productId] { ReportFailure(productId, kUnavailable); });
}

void SimulatedStore::Initialize(const QStringList& productIds, InitDone done) {
    OnNextFrame(this, [this, productIds, done = std::move(done)] {
        products_ = QSet<QString>(productIds.begin(), productIds.end());
        initialized_ = true;
        if (done) done(true, {});
        for (const StorePurchase& p : QList<StorePurchase>(Unfinished())) ReportPurchase(p);
    });
}

namespace {
int& PurchaseCount() {
    static int count = 0;
    return count;
}
}  // namespace

QList<StorePurchase>& SimulatedStore::Unfinished() {
    static QList<StorePurchase> unfinished;
    return unfinished;
}

void SimulatedStore::ForgetAll() {
    Unfinished().clear();
}

void SimulatedStore::Finish(const StorePurchase& purchase) {
    Unfinished().removeIf([&](const StorePurchase& p) { return p.receipt == purchase.receipt; });
}

void SimulatedStore::Buy(const QString& productId) {
    if (!HasProduct(productId)) {
        OnNextFrame(this, [this, productId] { ReportFailure(productId, QStringLiteral("ProductUnavailable")); });
        return;
    }
    const StorePurchase purchase{productId, MakeReceipt(productId, ++PurchaseCount())};
    Unfinished().append(purchase);
    OnNextFrame(this, [this, purchase] { ReportPurchase(purchase); });
}

QString SimulatedStore::MakeReceipt(const QString& productId, int number) {
    const std::string token = "simulated-token-" + std::to_string(number);
    const nlohmann::json inner = {{"productId", productId.toStdString()}, {"purchaseToken", token}};
    const nlohmann::json payload = {{"json", inner.dump()}, {"signature", ""}};
    const nlohmann::json receipt = {
        {"Store", "Simulated"}, {"TransactionID", "simulated-" + std::to_string(number)}, {"Payload", payload.dump()}};
    return QString::fromStdString(receipt.dump());
}

}  // namespace cardroom
