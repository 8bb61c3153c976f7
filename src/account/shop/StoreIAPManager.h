// The in-app purchases: registers the eight consumable products with the
// store, buys one after a confirmation, and hands every paid purchase to the
// shop for crediting. A purchase is finished with the store only once the
// site has credited it; until then it waits (while the shop is busy or
// absent) and is offered again after a failure or a restart.
#pragma once

#include "engine/Component.h"
#include "platform/Store.h"

#include <memory>
#include <optional>

namespace cardroom {

class StoreIAPManager : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString PRODUCT_Dia_01 = QStringLiteral("gold_1");
    static inline const QString PRODUCT_Dia_02 = QStringLiteral("gold_2");
    static inline const QString PRODUCT_Dia_03 = QStringLiteral("gold_3");
    static inline const QString PRODUCT_Dia_04 = QStringLiteral("gold_4");
    static inline const QString PRODUCT_Dia_05 = QStringLiteral("gold_5");
    static inline const QString PRODUCT_Dia_06 = QStringLiteral("gold_6");
    static inline const QString PRODUCT_Ticket_01 = QStringLiteral("ticket_1");
    static inline const QString PRODUCT_Ticket_02 = QStringLiteral("ticket_2");
    static constexpr int kProducts = 8;

    using Component::Component;

    // The store, kept once its initialisation is asked for; process-wide.
    static inline std::unique_ptr<Store> m_StoreController;

    // On Android, starts the store (once per process).
    void Awake() override;
    static void InitializePurchasing();
    static bool IsInitialized();
    // The confirmation, whose OK buys product `index` (0 to 7, as the crediting numbers them).
    Q_INVOKABLE static void PressBuyGold(int index);
    // Starts the purchase when the store knows the product; false otherwise.
    static bool BuyProductID(int index, const QString& productId);

    static void ProcessPurchase(const StorePurchase& purchase);
    static void OnPurchaseFailed(const QString& productId, const QString& reason);
    // The store's answer to InitializePurchasing; the store itself is kept either way.
    static void OnInitialized();
    static void OnInitializeFailed(const QString& reason);

    // Offers the first waiting purchase to the shop of the current screen.
    static void Deliver();
    // The shop's word on a crediting: finished with the store when `credited`.
    static void Credited(const QString& receipt, bool credited);
    static int Waiting() { return int(Pending().size()); }
    static void Reset();  // forgets the store and the waiting purchases

    static QString ProductId(int number);
    static std::optional<int> ProductNumber(const QString& productId);
    // The "purchaseToken" inside the receipt's payload; "" when there is none.
    static QString GetPurchaseToken(const QString& receipt);

private:
    static QList<StorePurchase>& Pending();
};

}  // namespace cardroom
