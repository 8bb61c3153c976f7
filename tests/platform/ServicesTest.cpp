/*
 * Checks the store, the adverts and the game sign-in, each in its unavailable and its simulated
 * form, as chosen by the flag given to Create. Requests are answered through callbacks on a later
 * step of the frame clock, so the tests make their calls, check that nothing has happened yet
 * where that matters, call Frame() and compare what was collected. Simulated purchases outlive the
 * store object that made them, which is why the tests that buy start with ForgetAll.
 */
#include "engine/FrameClock.h"
#include "platform/Adverts.h"
#include "platform/GameSignIn.h"
#include "platform/Store.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>

namespace cardroom {
namespace {

// Steps the shared clock by one sixtieth of a second; the answers waiting for a frame are
// delivered inside this call.
void Frame() {
    FrameClock::Instance().Step(1.0 / 60);
}

// The purchase token as the shop digs it out of a receipt: JSON in a text in
// a text.
std::string TokenOf(const QString& receipt) {
    // Each level is a JSON string that has to be parsed again. A missing key or malformed text
    // throws, which gtest reports as a failure of the calling test.
    const auto outer = nlohmann::json::parse(receipt.toStdString());
    const auto payload = nlohmann::json::parse(outer.at("Payload").get<std::string>());
    const auto inner = nlohmann::json::parse(payload.at("json").get<std::string>());
    return inner.at("purchaseToken").get<std::string>();
}

TEST(StoreTest, TheUnavailableStoreSaysSoOnALaterFrame) {
    auto store = Store::Create(false);
    ASSERT_TRUE(dynamic_cast<UnavailableStore*>(store.get()));
    QStringList seen;
    store->SetFailureCallback([&](QString id, QString reason) { seen << id + ":" + reason; });
    store->SetPurchaseCallback([&](StorePurchase) { seen << "bought"; });
    store->Initialize({"gold_1"}, [&](bool ok, QString reason) { seen << QString::number(ok) + ":" + reason; });
    store->Buy(QStringLiteral("gold_1"));
    EXPECT_TRUE(seen.isEmpty());  // never from inside the call
    Frame();
    // Initialization is answered before the purchase, in the order of the calls. The "bought"
    // callback must not run, or its text would appear in this list.
    EXPECT_EQ(seen, QStringList({"0:PurchasingUnavailable", "gold_1:PurchasingUnavailable"}));
    EXPECT_FALSE(store->IsInitialized());
    EXPECT_FALSE(store->HasProduct(QStringLiteral("gold_1")));
}

TEST(StoreTest, TheSimulatedStoreSellsRegisteredProductsWithAReceipt) {
    SimulatedStore::ForgetAll();
    auto store = Store::Create(true);
    ASSERT_TRUE(dynamic_cast<SimulatedStore*>(store.get()));
    QList<StorePurchase> bought;
    QStringList failed;
    store->SetPurchaseCallback([&](StorePurchase p) { bought << p; });
    store->SetFailureCallback([&](QString id, QString reason) { failed << id + ":" + reason; });
    bool ready = false;
    store->Initialize({"gold_1", "ticket_2"}, [&](bool ok, QString) { ready = ok; });
    Frame();
    // Buying starts only after initialization has been reported, since that is what registers the
    // product names.
    ASSERT_TRUE(ready);
    EXPECT_TRUE(store->HasProduct(QStringLiteral("ticket_2")));
    EXPECT_FALSE(store->HasProduct(QStringLiteral("gold_7")));
    store->Buy(QStringLiteral("ticket_2"));
    // This name was not registered. It is bought between two valid ones to show that its failure
    // neither stops the later purchase nor uses up a receipt number.
    store->Buy(QStringLiteral("gold_7"));
    store->Buy(QStringLiteral("gold_1"));
    EXPECT_TRUE(bought.isEmpty());
    Frame();
    ASSERT_EQ(bought.size(), 2);
    EXPECT_EQ(bought[0].productId, QStringLiteral("ticket_2"));
    // Receipts are numbered on across the program's stores: the two follow each other.
    const std::string first = TokenOf(bought[0].receipt);
    ASSERT_EQ(first.rfind("simulated-token-", 0), 0u) << first;
    // Earlier purchases in the same process may have moved the counter, so only the distance is
    // checked: after "simulated-token-4" must come "simulated-token-5".
    const int number = std::stoi(first.substr(std::strlen("simulated-token-")));
    EXPECT_EQ(TokenOf(bought[1].receipt), "simulated-token-" + std::to_string(number + 1));
    EXPECT_EQ(failed, QStringList{"gold_7:ProductUnavailable"});

    store->Buy(QStringLiteral("gold_1"));
    // The answer to this purchase is still waiting for a frame when the store goes; the count
    // below must therefore stay at 2.
    store.reset();  // a store gone before its answer calls nobody
    Frame();
    EXPECT_EQ(bought.size(), 2);
}

TEST(StoreTest, ASimulatedPurchaseNotFinishedIsReportedAgainByTheNextStore) {
    SimulatedStore::ForgetAll();
    QList<StorePurchase> bought;
    auto store = Store::Create(true);
    store->SetPurchaseCallback([&](StorePurchase p) { bought << p; });
    // The result callback may be empty when the caller does not care about the outcome.
    store->Initialize({"gold_1", "gold_2"}, {});
    Frame();
    store->Buy(QStringLiteral("gold_1"));
    store->Buy(QStringLiteral("gold_2"));
    Frame();
    ASSERT_EQ(bought.size(), 2);
    // Only gold_2 is finished, so gold_1 is the one the next store has to bring back.
    store->Finish(bought[1]);

    // The application restarts: only the purchase it did not finish comes back.
    store = Store::Create(true);
    QList<StorePurchase> again;
    // Set before the frame in which the old purchase is reported, so the report finds a receiver.
    store->SetPurchaseCallback([&](StorePurchase p) { again << p; });
    store->Initialize({"gold_1", "gold_2"}, {});
    Frame();
    ASSERT_EQ(again.size(), 1);
    // The same receipt must return, not a new one, so that a shop can recognise a purchase it has
    // already seen.
    EXPECT_EQ(again[0].receipt, bought[0].receipt);
    store->Finish(again[0]);
    EXPECT_TRUE(SimulatedStore::Unfinished().isEmpty());
}

TEST(AdvertsTest, UnavailableAdvertsFailToLoadAndNeverReward) {
    auto ads = Adverts::Create(false);
    QStringList seen;
    ads->Load(AdvertKind::Rewarded, QStringLiteral("unit"),
              [&](bool ok, QString error) { seen << QString::number(ok) + ":" + error; });
    // Showing without a loaded advert still reports "closed", so a caller waiting for the end goes
    // on, but gives no reward.
    ads->Show(
        AdvertKind::Rewarded, [&] { seen << "reward"; }, [&] { seen << "closed"; });
    Frame();
    EXPECT_EQ(seen, QStringList({"0:Adverts unavailable", "closed"}));
    EXPECT_FALSE(ads->CanShow(AdvertKind::Rewarded));
}

TEST(AdvertsTest, SimulatedAdvertsLoadShowOnceAndRewardOnlyRewardedOnes) {
    auto made = Adverts::Create(true);
    // The concrete type is needed for SetLoadFails further down; `made` keeps the ownership.
    auto* ads = dynamic_cast<SimulatedAdverts*>(made.get());
    ASSERT_TRUE(ads);
    QStringList seen;
    // `what` is captured by value because the parameter is gone once record returns; `seen`
    // outlives the callbacks.
    auto record = [&](const char* what) { return [&seen, what] { seen << what; }; };
    for (AdvertKind kind : {AdvertKind::Rewarded, AdvertKind::Interstitial})
        ads->Load(kind, QStringLiteral("unit"), [&](bool ok, QString) { seen << (ok ? "loaded" : "failed"); });
    EXPECT_FALSE(ads->CanShow(AdvertKind::Rewarded));
    Frame();
    EXPECT_TRUE(ads->CanShow(AdvertKind::Rewarded));
    ads->Show(AdvertKind::Rewarded, record("reward"), record("closed"));
    ads->Show(AdvertKind::Interstitial, record("reward?"), record("closed"));
    EXPECT_FALSE(ads->CanShow(AdvertKind::Rewarded));  // shown once
    Frame();
    ads->Show(AdvertKind::Rewarded, record("reward again?"), record("closed"));
    Frame();
    // Two loads come first. The rewarded advert gives "reward" and then "closed", the interstitial
    // just "closed", and the third show, with nothing loaded, again just "closed".
    EXPECT_EQ(seen, QStringList({"loaded", "loaded", "reward", "closed", "closed", "closed"}));

    seen.clear();
    ads->SetLoadFails(true);
    ads->Load(AdvertKind::Rewarded, QStringLiteral("unit"),
              [&](bool ok, QString error) { seen << QString::number(ok) + ":" + error; });
    Frame();
    EXPECT_EQ(seen, QStringList{"0:No fill"});
    EXPECT_FALSE(ads->CanShow(AdvertKind::Rewarded));
}

TEST(GameSignInTest, UnavailableFailsAndSimulatedGivesItsAccount) {
    auto none = GameSignIn::Create(false);
    auto sim = GameSignIn::Create(true);
    QStringList seen;
    for (GameSignIn* s : {none.get(), sim.get()})
        s->Authenticate(
            [&](bool ok, GameAccount a) { seen << QString::number(ok) + ":" + a.id + ":" + a.displayName; });
    EXPECT_FALSE(sim->IsSignedIn());
    Frame();
    // The unavailable service hands over an empty account, hence "0::" with nothing between the
    // colons.
    EXPECT_EQ(seen, QStringList({"0::", "1:LocalPlayer01:로컬플레이어"}));
    EXPECT_TRUE(sim->IsSignedIn());
    EXPECT_EQ(sim->Account().displayName, QStringLiteral("로컬플레이어"));
    EXPECT_FALSE(none->IsSignedIn());
    EXPECT_TRUE(none->Account().id.isEmpty());

    SimulatedGameSignIn refusing({QStringLiteral("x"), QStringLiteral("y")}, /*succeeds=*/false);
    // Starts as true so that a callback that never runs fails the test as well.
    bool ok = true;
    refusing.Authenticate([&](bool r, GameAccount) { ok = r; });
    Frame();
    EXPECT_FALSE(ok);
    // A refused sign-in must not expose the account the object was built with.
    EXPECT_TRUE(refusing.Account().id.isEmpty());
}

}  // namespace
}  // namespace cardroom
