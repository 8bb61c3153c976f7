// The tournament and Sit&Go overlay over the poker table: the blind-raise,
// waiting and closing-time notices, the break, the live ranking, the
// re-buy-in offer and the end panels. The table holds only this root; the
// panels are its children by name, three of them packet receivers of their own.
#pragma once

#include "engine/Component.h"
#include "poker/dealer/DealerRoles.h"
#include "poker/menu/MenuRoles.h"
#include "shell/packs/AssetDir.h"

#include <QUrl>
#include <optional>

namespace cardroom {

class HmTourBreakTime;
class HmTourRealTimeRanking;
class HmTourReBuyin;

class LnBlindUp : public cardroom::Component, public TableOverlay, public DealerOverlay {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr double kBlindUpSeconds = 2.5;
    static constexpr double kSitAndGoWinnerSeconds = 4;

    using Component::Component;

    int index = 0;

    void Awake() override;

    // Binds the three receivers to channel `index` (the table, at start).
    void Create(int index) override;
    HmTourBreakTime* GetBreakTime() const { return breakTime; }
    HmTourRealTimeRanking* GetRealTimeRanking() const { return realTimeRanking; }
    HmTourReBuyin* GetRebuyin() const { return rebuyin; }

    // Shows the blind-raise notice for 2.5 s; a second call meanwhile does nothing.
    Q_INVOKABLE void BlindUp() override;
    Q_INVOKABLE void TournablindupClose();
    Q_INVOKABLE void TournaWaitOpen() override;
    Q_INVOKABLE void TournaWaitClose() override;
    Q_INVOKABLE void TournaWaitFinishOpen() override;
    Q_INVOKABLE void TournaWaitFinishClose() override;
    Q_INVOKABLE void TournaWaitFinishText(const QString& t) override;
    void TournaLoseOpen() override;
    Q_INVOKABLE void TournaWinnerOpen(const QString& t) override;
    Q_INVOKABLE void TournaReadyOpen(int n);
    // Shows the Sit&Go winner panel with its prize and ends 4 s later; the panel stays.
    Routine SitAndGoWinnerOpen(double reward) override;
    Q_INVOKABLE void SitAndGoLoserOpen() override;
    // The break panel, which opens only while a break is pending.
    void BreakTimeOpen() override;

    void OpenRealTimeRanking(int seq) override;
    void OpenRebuyin() override;

    Q_INVOKABLE QUrl Asset(const QString& entry) const { return ResolveAsset(entry); }

private:
    void Show(QStringView name, bool shown);
    void SetChildText(QStringView path, const QString& t);
    Routine BlindUpStep();

    bool created = false;
    // A ranking asked for before the table bound the overlay to its channel.
    std::optional<int> pendingRanking;
    QPointer<HmTourBreakTime> breakTime;
    QPointer<HmTourRealTimeRanking> realTimeRanking;
    QPointer<HmTourReBuyin> rebuyin;
};

}  // namespace cardroom
