/*
 * Buys products through the store and keeps paid purchases in a process-wide list until the site
 * has credited them. ProcessPurchase adds a purchase, Deliver offers the first one to the shop,
 * and the shop answers through Credited, which removes it, finishes it with the store and delivers
 * the next. InitializePurchasing must have run, and the store must be ready, before a purchase can
 * start. All state is static, so waiting purchases outlive any one screen.
 */
#include "account/shop/StoreIAPManager.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/shop/ShopDlg.h"
#include "platform/Device.h"
#include "shell/scene/GAlertBox.h"

#include <nlohmann/json.hpp>

namespace cardroom {

namespace {

const QString& Id(int number) {
    // The position is the number sent to the site as the purchase type, so reordering the list
    // would change what gets credited. The index is not checked here; ProductId does that for
    // outside numbers.
    static const QString ids[StoreIAPManager::kProducts] = {
        StoreIAPManager::PRODUCT_Dia_01,    StoreIAPManager::PRODUCT_Dia_02,    StoreIAPManager::PRODUCT_Dia_03,
        StoreIAPManager::PRODUCT_Dia_04,    StoreIAPManager::PRODUCT_Dia_05,    StoreIAPManager::PRODUCT_Dia_06,
        StoreIAPManager::PRODUCT_Ticket_01, StoreIAPManager::PRODUCT_Ticket_02,
    };
    return ids[number];
}

// A JSON object parsed from text; nullopt for anything else.
std::optional<nlohmann::json> ObjectOf(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

std::optional<std::string> TextOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    // The type is checked first because get<std::string>() throws on a value that is not a string.
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

QList<StorePurchase>& StoreIAPManager::Pending() {
    static QList<StorePurchase> pending;
    return pending;
}

QString StoreIAPManager::ProductId(int number) {
    return number >= 0 && number < kProducts ? Id(number) : QString();
}

std::optional<int> StoreIAPManager::ProductNumber(const QString& productId) {
    for (int i = 0; i < kProducts; ++i)
        if (Id(i) == productId) return i;
    return std::nullopt;
}

QString StoreIAPManager::GetPurchaseToken(const QString& receipt) {
    // The receipt is JSON nested as text: "Payload" is a string holding another object, whose
    // "json" is again a string holding the object with the token. Each layer is parsed separately,
    // and a failure at any layer carries through to an empty result.
    const auto outer = ObjectOf(receipt.toStdString());
    const auto payloadText = outer ? TextOf(*outer, "Payload") : std::nullopt;
    const auto payload = payloadText ? ObjectOf(*payloadText) : std::nullopt;
    const auto jsonText = payload ? TextOf(*payload, "json") : std::nullopt;
    const auto inner = jsonText ? ObjectOf(*jsonText) : std::nullopt;
    const auto token = inner ? TextOf(*inner, "purchaseToken") : std::nullopt;
    return token ? QString::fromStdString(*token) : QString();
}

void StoreIAPManager::Awake() {
    if (Device::Instance().Kind() == PlatformKind::Android) InitializePurchasing();
}

bool StoreIAPManager::IsInitialized() {
    return m_StoreController && m_StoreController->IsInitialized();
}

void StoreIAPManager::InitializePurchasing() {
    // A store that exists is kept even if its initialisation failed, so later calls do not start
    // it again; only Reset makes that possible.
    if (m_StoreController) return;
    m_StoreController = Store::Create(AccountSettings::Instance().simulatedServices);
    // The callbacks are set before Initialize, so purchases reported during start-up already have
    // a receiver.
    m_StoreController->SetPurchaseCallback(&StoreIAPManager::ProcessPurchase);
    m_StoreController->SetFailureCallback(&StoreIAPManager::OnPurchaseFailed);
    QStringList ids;
    for (int i = 0; i < kProducts; ++i) ids << Id(i);
    m_StoreController->Initialize(ids, [](bool ok, QString reason) {
        if (ok)
            OnInitialized();
        else
            OnInitializeFailed(reason);
    });
}

void StoreIAPManager::OnInitialized() {
    qCInfo(lcAccount) << "store ready:" << kProducts << "products";
}

void StoreIAPManager::OnInitializeFailed(const QString& reason) {
    Alert(reason);
}

void StoreIAPManager::PressBuyGold(int index) {
    Confirm(QStringLiteral("정말로 구입하시겠습니까?"), QStringLiteral("확인"), [index] {
        if (!BuyProductID(index, ProductId(index))) return;
        // The shop is looked up after the answer, not before the question, as the screen may have
        // changed in between.
        if (ShopDlg* shop = Component::FindFirst<ShopDlg>()) shop->PurchaseStarted();
    });
}

bool StoreIAPManager::BuyProductID(int, const QString& productId) {
    // IsInitialized also covers a null store, so it must come first. An out-of-range index arrives
    // here as an empty product id and is refused.
    if (!IsInitialized() || productId.isEmpty() || !m_StoreController->HasProduct(productId)) return false;
    m_StoreController->Buy(productId);
    return true;
}

void StoreIAPManager::OnPurchaseFailed(const QString& productId, const QString& reason) {
    qCInfo(lcAccount).noquote() << "purchase of" << productId << "failed:" << reason;
    if (ShopDlg* shop = Component::FindFirst<ShopDlg>()) shop->PurchaseFailed();
}

void StoreIAPManager::ProcessPurchase(const StorePurchase& purchase) {
    if (!ProductNumber(purchase.productId)) {
        // Not one of ours: nothing to credit, so the store may consume it.
        qCInfo(lcAccount).noquote() << "purchase of an unknown product" << purchase.productId << "consumed";
        if (m_StoreController) m_StoreController->Finish(purchase);
        return;
    }
    // The receipt identifies a purchase, so two purchases of the same product both wait, while one
    // reported twice is listed once.
    for (const StorePurchase& p : Pending())
        if (p.receipt == purchase.receipt) return Deliver();  // reported again: already waiting
    // Added before delivery, because Deliver reads from the list and the purchase must remain
    // there if the shop is busy or absent.
    Pending().append(purchase);
    Deliver();
}

void StoreIAPManager::Deliver() {
    if (Pending().isEmpty()) return;
    ShopDlg* shop = Component::FindFirst<ShopDlg>();
    if (!shop) return;  // waits for a shop
    const StorePurchase& p = Pending().first();
    // ProductNumber has a value here, since ProcessPurchase queues known products only. The result
    // is ignored: a refused purchase simply stays first in the list.
    shop->CompletedBuyGold(p.productId, GetPurchaseToken(p.receipt), p.receipt, *ProductNumber(p.productId));
}

void StoreIAPManager::Credited(const QString& receipt, bool credited) {
    // Deliver is not called on failure: the same purchase is still first and would be sent again
    // at once, over and over while the site fails.
    if (!credited) return;  // stays waiting: offered again when the shop next opens, or after a restart
    const auto it =
        std::find_if(Pending().begin(), Pending().end(), [&](const StorePurchase& p) { return p.receipt == receipt; });
    // Reset may have emptied the list while the site was answering.
    if (it == Pending().end()) return;
    // Copied because erase destroys the entry, while Finish still needs it.
    const StorePurchase done = *it;
    Pending().erase(it);
    if (m_StoreController) m_StoreController->Finish(done);
    // Moves on to the next waiting purchase; the chain ends when the list is empty or no shop is
    // on screen.
    Deliver();
}

void StoreIAPManager::Reset() {
    m_StoreController.reset();
    Pending().clear();
}

}  // namespace cardroom
