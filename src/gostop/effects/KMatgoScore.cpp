#include "gostop/effects/KMatgoScore.h"

#include "gostop/dialogs/GostopLink.h"
#include "gostop/effects/KMission.h"
#include "gostop/effects/KSoundMgr.h"
#include "shell/packs/AssetDir.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

namespace {
QPointer<KMatgoScore> g_instance;

QString Utf8(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

KMatgoScore::KMatgoScore(QQuickItem* parent) : Component(parent) {
    g_instance = this;
}

KMatgoScore::~KMatgoScore() = default;

KMatgoScore* KMatgoScore::Instance() {
    return g_instance;
}

void KMatgoScore::SetWinMarkSpr(const QStringList& entries) {
    winMarkEntries_ = entries;
    winMarkSpr.clear();
    for (const QString& e : entries) winMarkSpr.append(ResolveAsset(e));
}

void KMatgoScore::Awake() {
    const auto children = childItems();
    if (children.isEmpty()) {
        ReportMissing(u"<sheet>", "QQuickItem");
        return;
    }
    sheet = children.first();
    auto inSheet = [this](const QString& path) {
        auto* item = qobject_cast<QQuickItem*>(FindByName(sheet, path));
        if (!item) ReportMissing(QString(QStringLiteral("<sheet>/") + path), "QQuickItem");
        return item;
    };
    chongtongPanel = inSheet(QStringLiteral("Chongtong"));
    buck3Panel = inSheet(QStringLiteral("3Buck"));
    nagariPanel = inSheet(QStringLiteral("Nagari"));
    scoreText = inSheet(QStringLiteral("TextScore"));
    bakText = inSheet(QStringLiteral("TextBak"));
    totalScoreText = inSheet(QStringLiteral("TextTotScore"));
    resultScoreText = inSheet(QStringLiteral("TextResultScore"));
    resultMoneyText = inSheet(QStringLiteral("TextResultMoney"));
    winMark = inSheet(QStringLiteral("WinMark"));
    sheet->setVisible(false);
}

QString KMatgoScore::BakText(const Matgo::S_PT_MATGO_FINAL_SCORE& info, int missionMulti) {
    QString out;
    if (info.광박 > 0) out += QStringLiteral("광박x2 ");
    if (info.멍박 > 0) out += QStringLiteral("멍박x2 ");
    if (info.피박 > 0) out += QStringLiteral("피박x2 ");
    if (info.고박 > 0) out += QStringLiteral("고박x2 ");
    if (info.mission > 0) out += QStringLiteral("미션x%1 ").arg(missionMulti);
    if (info.shakeCount > 0) out += QStringLiteral("흔들기%1 %2 ").arg(info.shakeCount).arg(Utf8(info.흔들기));
    if (info.goCount > 0) out += QStringLiteral("고%1 %2 ").arg(info.goCount).arg(Utf8(info.고횟수));
    return out;
}

void KMatgoScore::WindowOpen(int myslot, const Matgo::S_PT_MATGO_FINAL_SCORE& info) {
    if (!sheet) return;
    sheet->setVisible(true);
    if (KMission* m = KMission::Instance()) m->MissionResult(info.mission);
    for (QQuickItem* p : {chongtongPanel.data(), buck3Panel.data(), nagariPanel.data()})
        if (p) p->setVisible(false);
    // Nothing of the hand before may stay on the sheet.
    for (QQuickItem* t :
         {scoreText.data(), totalScoreText.data(), bakText.data(), resultScoreText.data(), resultMoneyText.data()})
        if (t) SetText(t, QString());
    if (winMark) winMark->setVisible(false);

    auto setText = [](QQuickItem* t, const QString& s) {
        if (t) SetText(t, s);
    };
    switch (info.special) {
        case kNagari:
            if (nagariPanel) nagariPanel->setVisible(true);
            break;
        case kBuck3:
        case kChongtong:
            if (QQuickItem* p = info.special == kBuck3 ? buck3Panel : chongtongPanel) p->setVisible(true);
            setText(resultScoreText, Utf8(info.totalScore));
            setText(resultMoneyText, Utf8(info.totalMoney));
            break;
        default: {
            setText(scoreText, QStringLiteral("광%1점 + 열끗%2점 + 띠%3점 + 피%4점")
                                   .arg(info.score1)
                                   .arg(info.score2)
                                   .arg(info.score3)
                                   .arg(info.score4));
            setText(totalScoreText, Utf8(info.totalScore) + QStringLiteral("점"));
            const KMission* m = KMission::Instance();
            setText(bakText, BakText(info, m ? m->multi : 0));
            setText(resultScoreText, Utf8(info.totalScore));
            setText(resultMoneyText, Utf8(info.totalMoney));
            int mark = 2;
            if (info.slot >= 0) {
                const bool won = info.slot == myslot;
                mark = won ? 0 : 1;
                WithSound([won](KSoundMgr& s) { s.OutputWin(won); });
            }
            if (winMark && mark < winMarkSpr.size()) {
                SetPicture(winMark, winMarkSpr[mark]);
                winMark->setVisible(true);
            }
            break;
        }
    }
    if (step_) StopRoutine(step_);
    step_ = StartRoutine(Step());
}

Routine KMatgoScore::Step() {
    co_await Seconds{kShownSeconds};
    step_ = 0;
    PressClose();
}

void KMatgoScore::PressClose() {
    if (!sheet || !sheet->isVisible()) return;
    StopAllRoutines();
    step_ = 0;
    GostopSend(QString::fromStdString(writeProtocol.WRITE_PT_MATGO_GAME_FINISH(GostopSeat(), 1)));
    sheet->setVisible(false);
}

}  // namespace cardroom
