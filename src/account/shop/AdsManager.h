// The adverts of one screen: a rewarded video for free coins and an
// interstitial, over the platform's advertising service.
#pragma once

#include "engine/Component.h"
#include "platform/Adverts.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace cardroom {

class RewardedAds {
public:
    using AdsFinished = std::function<void()>;
    RewardedAds(Adverts* service, QString androidUnit, QString iosUnit, QString testUnit);

    QString _androidAdUnitId, _iOSAdUnitId, _adUnitId;
    bool rewardedAd = false;  // an advert is loaded
    AdsFinished adsFinishedCallBack;
    // Runs when no reward will come: the load failed or the advert closed unwatched.
    AdsFinished adsFailedCallBack;
    QPointer<QQuickItem> adsPanel;  // shown while an advert loads
    bool press = false;

    void LoadAd();
    void ShowAd();
    void SetFinishCallBack(AdsFinished cb) { adsFinishedCallBack = std::move(cb); }

private:
    Adverts* service_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class BasicAds {
public:
    using AdsFinished = std::function<void()>;
    BasicAds(Adverts* service, QString androidUnit, QString iosUnit, QString testUnit, bool ios);

    QString _androidAdUnitId, _iOsAdUnitId, _adUnitId;
    bool interstitialAd = false;
    AdsFinished adsFinishedCallBack;  // nothing runs it
    bool press = false;

    void LoadAd();
    void ShowAd();
    void SetFinishCallBack(AdsFinished cb) { adsFinishedCallBack = std::move(cb); }

private:
    Adverts* service_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class AdsManager : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* adsPanel READ AdsPanel WRITE SetAdsPanel)
public:
    explicit AdsManager(QQuickItem* parent = nullptr);
    ~AdsManager() override;
    // The manager of the current screen: the one made last.
    static inline QPointer<AdsManager> Instance;

    std::unique_ptr<RewardedAds> rewardedAds;
    std::unique_ptr<BasicAds> basicAds;

    void Start() override;
    Q_INVOKABLE void ShowAd() { rewardedAds->LoadAd(); }
    Q_INVOKABLE void ShowBasicAds() { basicAds->LoadAd(); }
    void SetFinishCallBack(RewardedAds::AdsFinished cb) { rewardedAds->SetFinishCallBack(std::move(cb)); }
    void SetFinishBaseCallBack(BasicAds::AdsFinished cb) { basicAds->SetFinishCallBack(std::move(cb)); }
    void SetFailCallBack(RewardedAds::AdsFinished cb) { rewardedAds->adsFailedCallBack = std::move(cb); }

    Adverts& Service() { return *service_; }
    QQuickItem* AdsPanel() const { return rewardedAds->adsPanel; }
    void SetAdsPanel(QQuickItem* panel) { rewardedAds->adsPanel = panel; }

private:
    std::unique_ptr<Adverts> service_;
};

}  // namespace cardroom
