/*
 * Runs the shop: it sends purchases to StoreIAPManager, has the site credit them, and gives free
 * coins for watched adverts. press_ blocks new purchases and adverts while one is in progress;
 * crediting_ lets one crediting run at a time. A paid purchase comes in through CompletedBuyGold,
 * goes to the site in IInAppMoneyAndLogs, and its result returns to StoreIAPManager::Credited. The
 * free-coin path runs from PressViewAds through AdsManager to FreeChargeDone.
 */
#include "account/shop/ShopDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/common/Records.h"
#include "account/shop/AdsManager.h"
#include "account/shop/StoreIAPManager.h"
#include "engine/ItemPath.h"
#include "platform/Cipher.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

namespace {
const QString kFreePage = QStringLiteral("Secret/FreeCharge.aspx");
const QString kMobileOnly = QStringLiteral("모바일 게임만 지원합니다.");
// The query key under which the site receives the store's purchase token.
constexpr auto kTokenKey = "token";
// How much of an unreadable crediting reply an alert shows.
constexpr int kShownReply = 60;

// PressViewAds reads this text back by splitting it at the slash, so the format must stay the same
// in both places: 3 used gives "3/5".
QString Counter(const QString& used) {
    return QStringLiteral("%1/%2").arg(used).arg(ShopDlg::kFreeLimit);
}

// The free-coin counter page, asked to "get" the count or "add" one use.
Pending<HttpReply> AskFreeCounter(const char* action) {
    const HttpFields query = {{"id", MyInfo::Instance().userID.toLower()}, {"action", QString::fromLatin1(action)}};
    const QString page = Channels::Instance().makeURL(kFreePage);
    qCInfo(lcAccount).noquote() << "free coins:" << Http::BuildUrl(page, query).toString();
    return Http::Instance().Get(page, query);
}
}  // namespace

QQuickItem* ShopDlg::Panel() const {
    return FirstChild(this);
}

void ShopDlg::Awake() {
    // Null entries are skipped but still take up an index, so the position in the list remains the
    // product number. Each relay is a child of the dialog and is deleted with it.
    for (int i = 0; i < chargeGoldButtons.size(); ++i)
        if (QQuickItem* b = chargeGoldButtons[i])
            connect(b, SIGNAL(clicked()), new ClickRelay(this, [this, i] { PressChargeGold(i); }), SLOT(Fire()));
    for (int i = 0; i < ticketButtons.size(); ++i)
        if (QQuickItem* b = ticketButtons[i])
            connect(b, SIGNAL(clicked()), new ClickRelay(this, [this, i] { PressTicket(i); }), SLOT(Fire()));
}

void ShopDlg::SetPress(bool on) {
    // busyChanged is emitted only on a real change, so repeated calls with the same value are
    // harmless to bindings.
    if (press_ == on) return;
    press_ = on;
    emit busyChanged();
}

void ShopDlg::WindowOpen() {
    StartRoutine(ReadFreeCounter());
    if (QQuickItem* p = Panel()) p->setVisible(true);
    StoreIAPManager::Deliver();  // a purchase still waiting for its credit
}

void ShopDlg::WindowClose() {
    if (QQuickItem* p = Panel()) p->setVisible(false);
}

QString ShopDlg::MD5HashFunc(const QString& str) {
    return Cipher::Md5Hex(str.toLatin1());
}

void ShopDlg::PressChargeGold(int n) {
    if (n >= 0 && n < kFirstTicket) Buy(n);
}

void ShopDlg::PressTicket(int n) {
    // Tickets follow the coin products in the numbering: with 8 products and the first ticket at
    // 6, button 1 buys product 7 and button 2 is ignored.
    if (n >= 0 && n < StoreIAPManager::kProducts - kFirstTicket) Buy(kFirstTicket + n);
}

void ShopDlg::Buy(int number) {
    if (!MyInfo::Instance().isMobile) return Alert(kMobileOnly);
    if (press_) return;
    // press_ is not set yet: the user may still decline the confirmation. PurchaseStarted sets it
    // once the store has been asked to buy.
    StoreIAPManager::PressBuyGold(number);
}

void ShopDlg::PressViewAds() {
    if (!MyInfo::Instance().isMobile) return Alert(kMobileOnly);
    if (press_) return;
    // The label itself holds the count. "3/5" allows another advert, "5/5" is refused, and a text
    // that is not two numbers triggers a fresh read instead.
    const Fields f(ItemText(abandonAdsText), QLatin1Char('/'));
    const auto used = f.Int(0), limit = f.Int(1);
    if (!used || !limit || f.Count() != 2) {
        StartRoutine(ReadFreeCounter());  // the counter has not been read yet
        return;
    }
    if (*used >= *limit) return Alert(QStringLiteral("익일 0시에 초기화됩니다."));
    // The dialog can be destroyed while the question or the advert is open, so each callback
    // checks this guarded pointer first.
    QPointer<ShopDlg> self = this;
    Confirm(QStringLiteral("동영상을 시청하시겠습니까?"), QStringLiteral("확인"), [self] {
        AdsManager* ads = AdsManager::Instance;
        if (!self || !ads) return;
        self->SetPress(true);
        // Both outcomes are registered before the advert is requested, since one of them has to
        // release the busy state set above.
        ads->SetFinishCallBack([self] {
            if (self) self->CompletedAdsView();
        });
        ads->SetFailCallBack([self] {
            if (self) self->SetPress(false);
        });
        ads->ShowAd();
    });
}

void ShopDlg::CompletedAdsView() {
    StartRoutine(FreeChargeDone());
    SetPress(false);
}

bool ShopDlg::CompletedBuyGold(const QString& pid, const QString& ptoken, const QString& receipt, int what) {
    // The refused purchase stays in the waiting list of StoreIAPManager, which offers it again
    // after the current one is credited.
    if (crediting_) return false;
    crediting_ = true;
    SetPress(true);
    StartRoutine(IInAppMoneyAndLogs(what, pid, 1, ptoken, receipt));
    return true;
}

Routine ShopDlg::ReadFreeCounter() {
    const HttpReply r = co_await AskFreeCounter("get");
    if (!r.Ok()) co_return;
    // A failed request or a reply that is not a whole number leaves the label as it was.
    if (const auto used = ReadWhole(r.body.trimmed())) SetItemText(abandonAdsText, Counter(QString::number(*used)));
}

Routine ShopDlg::FreeChargeDone() {
    const HttpReply r = co_await AskFreeCounter("add");
    if (!r.Ok()) co_return;
    if (r.body.trimmed() == QLatin1String("-1")) {
        Alert(QStringLiteral("이미 다 사용했습니다."));
        co_return;
    }
    // The reply holds the uses so far, the reward and the new balance: "3^500^12500" shows "3/5",
    // announces 500 coins and sets the balance to 12500.
    const Fields f(r.body.trimmed(), QLatin1Char('^'));
    const auto used = f.Int(0), reward = f.Int(1), money = f.Int(2);
    if (!used || !reward || !money) {
        qCInfo(lcAccount) << "free coins: an unreadable reply";
        co_return;
    }
    SetItemText(moneyText, MyInfo::GetMoneyString(*money));
    MoneyMoved(*money);
    SetItemText(abandonAdsText, Counter(QString::number(*used)));
    Alert(QStringLiteral("%1 보상코인이 들어왔습니다.").arg(*reward));
}

// The texts are taken by value because the routine outlives its caller across the wait, and the
// caller's references point into the waiting list, which can change meanwhile.
Routine ShopDlg::IInAppMoneyAndLogs(int what, QString pid, int action, QString token, QString receipt) {
    // The address carries the purchase token and the hash: it is never logged.
    const MyInfo& me = MyInfo::Instance();
    const HttpFields query = {{"user_id", me.userID},
                              {"user_nick", me.userNick},
                              {"type", QString::number(what)},
                              {"pid", pid},
                              {"action", QString::number(action)},
                              {"hash", MD5HashFunc(AccountSettings::Instance().hashPrefix + me.userID)},
                              {QString::fromLatin1(kTokenKey), token}};
    const HttpReply r =
        co_await Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("InappLog.aspx?")), query);
    const std::optional<int> money = r.Ok() ? ReadWhole(r.body.trimmed()) : std::nullopt;
    // Only a whole number of zero or more confirms the credit, and it is the new balance. "12000"
    // confirms; "-1", other text or a failed request does not, and the purchase stays waiting.
    const bool credited = money && *money >= 0;
    if (credited) {
        Alert(QStringLiteral("%1coin 구매 완료").arg(MyInfo::GetMoneyString(*money)));
        SetItemText(moneyText, MyInfo::GetMoneyString(*money));
        MoneyMoved(*money);
    } else {
        Alert(QStringLiteral("InappLog Error:") + (r.Ok() ? r.body.left(kShownReply) : r.error));
    }
    // Both flags are cleared before Credited, which may deliver the next waiting purchase straight
    // away. With crediting_ still set that purchase would be refused, and clearing press_
    // afterwards would release the shop during the new crediting.
    crediting_ = false;
    SetPress(false);
    StoreIAPManager::Credited(receipt, credited);
}

}  // namespace cardroom
