/*
 * Fills one side panel with a prize table, a blind table or a tournament's ranking. All three
 * create their rows through AddRow, which records them in delList so that Clear can remove them
 * before the next table is shown. The ranking arrives later over HTTP in a routine, so switching
 * to another table first stops it; otherwise its reply would replace the rows now on screen.
 */
#include "lobby/tourna/WindowTournaRight.h"

#include "lobby/tourna/TournaRecords.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/ShellHooks.h"

namespace cardroom {

void WindowTournaRight::WindowClose() {
    StopRanking();
    setVisible(false);
}

void WindowTournaRight::Clear() {
    // Deleting an empty pointer does nothing, so rows already destroyed elsewhere do no harm.
    for (const QPointer<QQuickItem>& row : delList) delete row.data();
    delList.clear();
    emit rowsChanged();
}

double WindowTournaRight::GetRewardRate(int applyTot, int mydegree) {
    return tourna::GetRewardRate(applyTot, mydegree);
}

QQuickItem* WindowTournaRight::AddRow(QQmlComponent* tmpl) {
    if (!tmpl || !root) return nullptr;
    QQuickItem* row = Instantiate(tmpl, root);
    if (!row) return nullptr;
    row->setPosition({0, 0});
    row->setRotation(0);
    row->setScale(1);
    delList.append(row);
    emit rowsChanged();
    return row;
}

void WindowTournaRight::AddPrizeRow(const QString& seq, const QString& reward) {
    QQuickItem* row = AddRow(itemPref1);
    if (!row) return;
    SetText(FindByName(row, u"Seq"), seq);
    SetText(FindByName(row, u"Reward"), reward);
}

void WindowTournaRight::ShowHeader(int which) {
    for (int i = 0; i < headerImg.size(); ++i)
        if (headerImg[i]) headerImg[i]->setVisible(i == which);
}

void WindowTournaRight::MakeBlindWindow(int startlevel) {
    // Counts from 0 while the label counts from 1: index 4 shows "LV5" with 100, 200 and 20. A
    // negative start begins at the first level.
    for (int level = std::max(0, startlevel); level < tourna::kBlindLevels; ++level) {
        QQuickItem* row = AddRow(itemPref2);
        // A missing template or root would fail for each level alike, so the loop ends here.
        if (!row) return;
        int sb = 0, ante = 0;
        tourna::GetBlendLevel(level, sb, ante);
        const auto money = ShellHooks::Instance().moneyString;
        SetText(FindByName(row, u"Level"), QStringLiteral("LV") + QString::number(level + 1));
        SetText(FindByName(row, u"SB"), money(sb));
        SetText(FindByName(row, u"BB"), holdemType == 2 ? QString() : money(2.0 * sb));
        SetText(FindByName(row, u"Enti"), money(ante));
    }
}

void WindowTournaRight::MakeRewardWindow(int applytot, int money, const QString& manualstr) {
    StopRanking();
    Clear();
    ShowHeader(0);
    for (const auto& [seq, reward] : tourna::RewardRows(applytot, money, manualstr)) AddPrizeRow(seq, reward);
    // An empty list leaves the stored one in place. The three values kept here are what
    // PressReward uses to build the table again.
    if (!manualstr.isEmpty()) manualReward = manualstr;
    applyTot = applytot;
    totalReward = money;
}

void WindowTournaRight::StartRanking(int seq) {
    // Stopping the earlier routine first keeps at most one ranking request able to fill the panel.
    StopRanking();
    ranking_ = StartRoutine(ReadTourUserRanking(seq));
}

namespace {
// Routines build their requests here: g++ 12 cannot expand QStringLiteral inside a coroutine.
Pending<HttpReply> RankingRequest(int seq) {
    return Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("TournaTabInfo.aspx")),
                                {{QStringLiteral("seq"), QString::number(seq)}});
}
}  // namespace

void WindowTournaRight::ShowRanking(const HttpReply& reply) {
    // After a failed request the panel stays empty, as the routine cleared it before asking.
    if (!reply.Ok()) {
        qCInfo(lcTourna) << "TournaTabInfo:" << reply.error;
        return;
    }
    Clear();
    for (const auto& [place, text] : tourna::RankingRows(reply.body)) AddPrizeRow(place, text);
}

Routine WindowTournaRight::ReadTourUserRanking(int seq) {
    ShowHeader(0);
    // Cleared before the wait, so rows of the previous table don't stand under the ranking while
    // the reply is pending.
    Clear();
    HttpReply reply = co_await RankingRequest(seq);
    ShowRanking(reply);
}

void WindowTournaRight::StopRanking() {
    if (ranking_) StopRoutine(ranking_);
    // 0 means that no routine is running, which makes repeated calls harmless.
    ranking_ = 0;
}

void WindowTournaRight::PressReward() {
    ShowHeader(0);
    MakeRewardWindow(applyTot, totalReward, manualReward);
}

void WindowTournaRight::PressBlind() {
    // Comes before the rows are built, so that a late ranking can't clear the blind table.
    StopRanking();
    ShowHeader(1);
    Clear();
    MakeBlindWindow(blindLevel);
}

}  // namespace cardroom
