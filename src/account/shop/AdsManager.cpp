/*
 * Loads adverts and shows them as soon as they arrive. A request enters at LoadAd, whose answer
 * calls ShowAd; ShowAd goes back to LoadAd when there is nothing to show. The rewarded kind
 * reports its outcome through two callbacks, while the interstitial reports nothing. AdsManager
 * owns the service that both kinds use through a plain pointer.
 */
#include "account/shop/AdsManager.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "platform/Device.h"
#include "shell/scene/GAlertBox.h"

namespace cardroom {

namespace {

void DebugLog(const QString& t) {
    if (GAlertBox* box = GAlertBox::Instance()) box->Log(t);
}

// The unit requested: the service's test unit replaces the chosen one when set.
QString Requested(const QString& chosen, const QString& testUnit) {
    return testUnit.isEmpty() ? chosen : testUnit;
}

}  // namespace

RewardedAds::RewardedAds(Adverts* service, QString androidUnit, QString iosUnit, QString testUnit)
    : _androidAdUnitId(std::move(androidUnit)), _iOSAdUnitId(std::move(iosUnit)), service_(service) {
    _adUnitId = Requested(_androidAdUnitId, testUnit);
}

void RewardedAds::LoadAd() {
    if (press) return;
    press = true;
    rewardedAd = false;
    DebugLog(QStringLiteral("LoadAd 초기화."));
    if (adsPanel) adsPanel->setVisible(true);
    // The service may answer after this object is gone. alive_ dies with the object, so the
    // callbacks test this weak pointer before they touch any member.
    std::weak_ptr<bool> alive = alive_;
    service_->Load(AdvertKind::Rewarded, _adUnitId, [this, alive](bool ok, QString error) {
        if (alive.expired()) return;
        if (!error.isEmpty()) DebugLog(error);
        if (adsPanel) adsPanel->setVisible(false);
        // Must be cleared before ShowAd: if the advert cannot be shown, ShowAd calls LoadAd again,
        // which returns at once while press is set.
        press = false;
        if (!ok) {
            Alert(QStringLiteral("Rewarded Video Load Error"));
            if (adsFailedCallBack) adsFailedCallBack();
            return;
        }
        rewardedAd = true;
        DebugLog(QStringLiteral("LoadAd 시작."));
        ShowAd();
    });
}

void RewardedAds::ShowAd() {
    if (!rewardedAd || !service_->CanShow(AdvertKind::Rewarded)) return LoadAd();
    // A loaded advert is used up by one showing, so the next ShowAd loads a new one.
    rewardedAd = false;
    // Shared by the two callbacks below: once the reward has come, the second one does not report
    // a failure for the same advert.
    auto rewarded = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = alive_;
    service_->Show(
        AdvertKind::Rewarded,
        [this, alive, rewarded] {
            if (alive.expired()) return;
            *rewarded = true;
            if (adsFinishedCallBack) adsFinishedCallBack();
        },
        [this, alive, rewarded] {
            if (alive.expired() || *rewarded) return;
            if (adsFailedCallBack) adsFailedCallBack();
        });
}

BasicAds::BasicAds(Adverts* service, QString androidUnit, QString iosUnit, QString testUnit, bool ios)
    : _androidAdUnitId(std::move(androidUnit)), _iOsAdUnitId(std::move(iosUnit)), service_(service) {
    _adUnitId = Requested(ios ? _iOsAdUnitId : _androidAdUnitId, testUnit);
}

void BasicAds::LoadAd() {
    if (press) return;
    press = true;
    interstitialAd = false;
    std::weak_ptr<bool> alive = alive_;
    service_->Load(AdvertKind::Interstitial, _adUnitId, [this, alive](bool ok, QString error) {
        if (alive.expired()) return;
        press = false;
        // An error text counts as a failure here even when ok is true, and the load ends without
        // an alert or a callback.
        if (!ok || !error.isEmpty()) return;
        interstitialAd = true;
        ShowAd();
    });
}

void BasicAds::ShowAd() {
    if (!interstitialAd || !service_->CanShow(AdvertKind::Interstitial)) return LoadAd();
    interstitialAd = false;
    service_->Show(AdvertKind::Interstitial, {}, {});
}

AdsManager::AdsManager(QQuickItem* parent)
    : Component(parent), service_(Adverts::Create(AccountSettings::Instance().simulatedServices)) {
    const AccountSettings& s = AccountSettings::Instance();
    rewardedAds = std::make_unique<RewardedAds>(service_.get(), s.rewardedUnit, s.rewardedUnitIos, s.rewardedTestUnit);
    basicAds = std::make_unique<BasicAds>(service_.get(), s.interstitialUnit, s.interstitialUnitIos,
                                          s.interstitialTestUnit, Device::Instance().Kind() == PlatformKind::Ios);
    // A newer manager replaces an older one here. The QPointer turns null when the manager it
    // holds is destroyed, so users must test it.
    Instance = this;
}

AdsManager::~AdsManager() = default;

void AdsManager::Start() {
    if (Device::Instance().Kind() == PlatformKind::Android) service_->Initialize();
}

}  // namespace cardroom
