// The shop on a phone: store purchases credited by the site, free coins for
// adverts, and what a desktop run shows.
#include "AccountFixture.h"
#include "account/common/AccountSettings.h"
#include "account/shop/AdsManager.h"
#include "account/shop/ShopDlg.h"
#include "account/shop/StoreIAPManager.h"
#include "platform/Cipher.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Store.h"
#include "shell/state/MyInfo.h"

namespace cardroom::test {
namespace {

// Drives the shop dialog inside the account scene. The purchase manager, the simulated store and
// MyInfo outlive a test, so SetUp puts them into a known state before the scene is built on top.
class ShopTest : public AccountScene {
protected:
    // Runs once ahead of the first SetUp, so the device is already Android when the scene is
    // built.
    static void SetUpTestSuite() { Device::Configure(PlatformKind::Android); }
    void SetUp() override {
        // Clears the manager as well as the store. A purchase left unfinished by an earlier test
        // would otherwise be offered again here and raise an unexpected alert.
        StoreIAPManager::Reset();
        SimulatedStore::ForgetAll();
        MyInfo::Instance().isMobile = true;
        AccountScene::SetUp();
        shop = Component::FindFirst<ShopDlg>();
        ASSERT_TRUE(shop);
        // Initialising does not finish within SetUp's own calls, so this waits for it; the tests
        // click buy buttons soon after.
        ASSERT_TRUE(Await([] { return StoreIAPManager::IsInitialized(); }));
    }
    void TearDown() override {
        MyInfo::Instance().isMobile = false;
        AccountScene::TearDown();
    }
    void OpenShop() {
        ASSERT_TRUE(ClickMenu("MenuShop"));
        // The counter stays empty until the shop has its data, so a filled label marks the point
        // from which the texts can be compared.
        ASSERT_TRUE(Await([&] { return !d.Text("FreeCounter").isEmpty(); }));
    }
    // Counts the crediting requests so far. Tests compare it with an earlier count to see whether
    // a step sent one.
    int Credits() const { return int(Requests("InappLog.aspx").size()); }
    QPointer<ShopDlg> shop;
};

TEST_F(ShopTest, AButtonBuysItsProductAndTheSiteCreditsItBeforeTheStoreFinishesIt) {
    const QString id = SignUp();
    OpenShop();
    d.Screenshot("shop_dialog");
    const int before = Credits();
    // Buttons count from 0 and products from 1, so Ticket1 buys ticket_2 and Gold0 below buys
    // gold_1.
    ASSERT_TRUE(d.Click("Ticket1"));
    EXPECT_EQ(AcceptConfirm(), "정말로 구입하시겠습니까?");
    // The alert names the new total, not the amount bought. A new account has 100,000, so ticket_2
    // adds 100,000; gold_1 then adds 10,000 and gives 210,000.
    EXPECT_EQ(TakeAlert(), "200,000coin 구매 완료");
    EXPECT_EQ(d.Text("ShopMoney"), "200,000");
    EXPECT_EQ(d.Text("Money"), "200,000") << "the lobby header at once";
    EXPECT_TRUE(SimulatedStore::Unfinished().isEmpty()) << "finished once credited";
    EXPECT_FALSE(shop->Busy());
    const auto credit = Requests("InappLog.aspx").back();
    ASSERT_EQ(Credits(), before + 1);
    EXPECT_EQ(credit.value("type", ""), "7");
    EXPECT_EQ(credit.value("pid", ""), "ticket_2");
    EXPECT_EQ(credit.value("action", ""), "1");
    EXPECT_EQ(credit.value("user_id", ""), id.toStdString());
    // The hash is the MD5 of the prefix followed directly by the user id, with the id spelled as
    // it was signed up.
    EXPECT_EQ(credit.value("hash", ""), Cipher::Md5Hex((kHashPrefix + id).toLatin1()).toStdString());
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix. The rest of the token differs by purchase.
    EXPECT_EQ(credit.value("token", "").rfind("simulated-token-", 0), 0u);

    // Every button buys the product of its number.
    ASSERT_TRUE(d.Click("Gold0"));
    AcceptConfirm();
    EXPECT_EQ(TakeAlert(), "210,000coin 구매 완료");
    EXPECT_EQ(Requests("InappLog.aspx").back().value("pid", ""), "gold_1");
}

TEST_F(ShopTest, AFailedCreditingKeepsThePurchaseAndOffersItAgainWithoutPayingTwice) {
    SignUp();
    OpenShop();
    // Shortens the wait for a failing request. The Http instance is shared, so the default is put
    // back before the crediting that has to succeed.
    Http::Instance().SetTimeoutMs(300);
    // The site credits it, but the answer is lost.
    standin->ScriptPage("InappLog.aspx", "", 200, 0);  // an empty answer: not the money
    ASSERT_TRUE(d.Click("Gold2"));
    AcceptConfirm();
    // The first 15 characters are exactly the fixed part of the message; whatever follows is left
    // open.
    EXPECT_EQ(TakeAlert().left(15), "InappLog Error:");
    // The purchase is held in two places: the store has not finished it, and the manager keeps it
    // waiting for another crediting.
    EXPECT_EQ(SimulatedStore::Unfinished().size(), 1);
    EXPECT_EQ(StoreIAPManager::Waiting(), 1);
    EXPECT_FALSE(shop->Busy()) << "a failed crediting frees the shop";

    // Reopening the shop offers it again; now the site credits it.
    Http::Instance().SetTimeoutMs(Http::kDefaultTimeoutMs);
    ASSERT_TRUE(ClickClose("ShopPanel"));
    ASSERT_TRUE(ClickMenu("MenuShop"));
    // No product was clicked and no question accepted since the failure, so this alert comes from
    // the kept purchase. The total is 100,000 plus a single 50,000 for gold_3.
    EXPECT_EQ(TakeAlert(), "150,000coin 구매 완료");
    EXPECT_TRUE(SimulatedStore::Unfinished().isEmpty());
    EXPECT_EQ(StoreIAPManager::Waiting(), 0);
}

TEST_F(ShopTest, APurchaseLeftUnfinishedIsCreditedOnceAfterARestart) {
    SignUp();
    OpenShop();
    Http::Instance().SetTimeoutMs(300);
    standin->ScriptPage("InappLog.aspx", "-5", 200, 0);
    ASSERT_TRUE(d.Click("Gold3"));
    AcceptConfirm();
    EXPECT_EQ(TakeAlert(), "InappLog Error:-5");
    ASSERT_EQ(SimulatedStore::Unfinished().size(), 1);
    // The token is read while the purchase is still unfinished, because the store's list is empty
    // once it has been credited.
    const QString token = StoreIAPManager::GetPurchaseToken(SimulatedStore::Unfinished().first().receipt);

    Http::Instance().SetTimeoutMs(Http::kDefaultTimeoutMs);
    StoreIAPManager::Reset();  // the application restarts; the store still holds the purchase
    StoreIAPManager::InitializePurchasing();
    EXPECT_EQ(TakeAlert(), "200,000coin 구매 완료");
    EXPECT_TRUE(SimulatedStore::Unfinished().isEmpty());

    // Should the store report it once more (its finish lost), the site
    // knows the token and only answers the money.
    SimulatedStore::Unfinished().append({QStringLiteral("gold_4"), SimulatedStore::MakeReceipt("gold_4", 0)});
    // A receipt made with number 0 carries simulated-token-0. Putting the first purchase's token
    // in its place makes the store seem to report that same purchase again.
    SimulatedStore::Unfinished().last().receipt.replace(QStringLiteral("simulated-token-0"), token);
    StoreIAPManager::Reset();
    StoreIAPManager::InitializePurchasing();
    // The total is the same as after the first crediting: 100,000 plus 100,000 for gold_4. A known
    // token still gets an answer and an alert but adds no coins.
    EXPECT_EQ(TakeAlert(), "200,000coin 구매 완료");
    StoreIAPManager::Reset();
    StoreIAPManager::InitializePurchasing();
    // An absent alert cannot be awaited, so a late one gets a short time to show up.
    Settle(100);
    EXPECT_FALSE(AlertOpen()) << "finished: not offered again";
    int withToken = 0;
    for (const auto& r : Requests("InappLog.aspx")) withToken += r.value("token", "") == token.toStdString();
    // Three requests carry the token: the one refused with -5, the one after the restart, and the
    // repeat. The last restart adds none.
    EXPECT_EQ(withToken, 3);
}

TEST_F(ShopTest, AnUnknownProductIsConsumedUncreditedAndCancelOrFailureFreesTheShop) {
    SignUp();
    OpenShop();
    const int before = Credits();
    StorePurchase stray{QStringLiteral("gold_9"), SimulatedStore::MakeReceipt(QStringLiteral("gold_9"), 999)};
    SimulatedStore::Unfinished().append(stray);
    // Hands the purchase to the manager directly, as no button sells gold_9. It must leave the
    // store's list without a request to the site, or it would be offered again at the next start.
    StoreIAPManager::ProcessPurchase(stray);
    EXPECT_TRUE(SimulatedStore::Unfinished().isEmpty());
    Settle(50);
    EXPECT_EQ(Credits(), before);

    ASSERT_TRUE(d.Click("Gold1"));
    ASSERT_TRUE(Await([&] { return AlertOpen(); }));
    // TakeAlert closes the question without accepting it, where AcceptConfirm would go on to the
    // purchase.
    EXPECT_EQ(TakeAlert(), "정말로 구입하시겠습니까?");  // cancelled
    EXPECT_FALSE(shop->Busy());
    // Reports the failure as the store would, for the product that Gold1 sells.
    StoreIAPManager::OnPurchaseFailed(QStringLiteral("gold_2"), QStringLiteral("UserCancelled"));
    EXPECT_FALSE(shop->Busy());
}

TEST_F(ShopTest, AWatchedAdvertCreditsFreeCoinsUpToTheDailyLimit) {
    SignUp();
    OpenShop();
    EXPECT_EQ(d.Text("FreeCounter"), "0/5");
    ASSERT_TRUE(d.Click("FreeCoins"));
    EXPECT_EQ(AcceptConfirm(), "동영상을 시청하시겠습니까?");
    EXPECT_EQ(TakeAlert(), "1000 보상코인이 들어왔습니다.");
    EXPECT_EQ(d.Text("FreeCounter"), "1/5");
    EXPECT_EQ(d.Text("ShopMoney"), "101,000");
    EXPECT_EQ(d.Text("Money"), "101,000") << "the lobby header at once";
    EXPECT_FALSE(shop->Busy());
    const auto add = Requests("Secret/FreeCharge.aspx").back();
    EXPECT_EQ(add.value("action", ""), "add");
    // This page gets the user id in lower case, unlike the crediting page, which gets it as signed
    // up.
    EXPECT_EQ(add.value("id", ""), MyInfo::Instance().userID.toLower().toStdString());

    // With -1 as the answer the advert is still watched, but neither the counter nor the money may
    // move.
    standin->ScriptPage("Secret/FreeCharge.aspx", "-1");
    ASSERT_TRUE(d.Click("FreeCoins"));
    AcceptConfirm();
    EXPECT_EQ(TakeAlert(), "이미 다 사용했습니다.");
    EXPECT_EQ(d.Text("FreeCounter"), "1/5");
    EXPECT_EQ(d.Text("ShopMoney"), "101,000");

    // Changing the label is enough to bring the limit alert in place of the question about
    // watching a video.
    SetText("FreeCounter", "5/5");
    ASSERT_TRUE(d.Click("FreeCoins"));
    EXPECT_EQ(TakeAlert(), "익일 0시에 초기화됩니다.");
    Settle(50);
    EXPECT_FALSE(AlertOpen());
}

TEST_F(ShopTest, AnAdvertThatFailsToLoadSaysSoAndFreesTheShop) {
    SignUp();
    OpenShop();
    AdsManager::Instance->rewardedAds->_adUnitId.clear();  // the simulated service refuses an empty unit
    ASSERT_TRUE(d.Click("FreeCoins"));
    AcceptConfirm();
    EXPECT_EQ(TakeAlert(), "Rewarded Video Load Error");
    EXPECT_FALSE(shop->Busy());
    EXPECT_FALSE(d.Visible("AdsWaiting"));

    // A second load while one is under way does nothing.
    RewardedAds& ads = *AdsManager::Instance->rewardedAds;
    ads._adUnitId = QStringLiteral("rewarded-unit");
    int rewards = 0;
    // Counts the finished adverts, so a second load that was not ignored would show up as a second
    // reward.
    ads.SetFinishCallBack([&] { ++rewards; });
    ads.LoadAd();
    EXPECT_TRUE(d.Visible("AdsWaiting"));
    ads.LoadAd();
    ASSERT_TRUE(Await([&] { return rewards > 0; }));
    // The wait above ends at the first reward; this leaves time for a wrong second one before the
    // count is compared.
    Settle(50);
    EXPECT_EQ(rewards, 1);
}

TEST_F(ShopTest, OutsideAPhoneTheButtonsOnlySaySo) {
    SignUp();
    OpenShop();
    // Switched off after the shop has opened, so what differs is the buttons' answer and not the
    // opening.
    MyInfo::Instance().isMobile = false;
    for (const char* button : {"Gold0", "Ticket0", "FreeCoins"}) {
        ASSERT_TRUE(d.Click(button));
        EXPECT_EQ(TakeAlert(), "모바일 게임만 지원합니다.") << button;
    }
    EXPECT_FALSE(shop->Busy());
}

// Needs no scene: with simulated services off, initialising leaves the manager uninitialised, and
// a purchase is turned down through the return value.
TEST(StoreServiceTest, WithoutTheStoreAConfirmedPurchaseDoesNothing) {
    StoreIAPManager::Reset();
    AccountSettings::Instance().simulatedServices = false;
    StoreIAPManager::InitializePurchasing();
    EXPECT_FALSE(StoreIAPManager::IsInitialized());
    EXPECT_FALSE(StoreIAPManager::BuyProductID(0, QStringLiteral("gold_1")));
    StoreIAPManager::Reset();
}

}  // namespace
}  // namespace cardroom::test
