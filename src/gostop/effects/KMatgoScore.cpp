/*
 * Turns the final score message into the texts and marks of the sheet, keeps it up for a fixed
 * time and reports the hand as finished when it closes. WindowOpen clears what the last hand left,
 * fills the sheet according to `special`, and starts Step, whose end calls PressClose just as a
 * press does. The parsed money line is kept in `money_`, so that MoneyMoved can rewrite it while
 * the sheet is still up. The static text builders touch no scene items and work from their
 * arguments alone.
 */
#include "gostop/effects/KMatgoScore.h"

#include "gostop/cards/KCardCtrl.h"
#include "gostop/effects/KMission.h"
#include "gostop/effects/KSoundMgr.h"
#include "gostop/table/TableViews.h"
#include "shell/packs/AssetDir.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QRegularExpression>
#include <algorithm>

namespace cardroom {

namespace {

QString Utf8(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

KMatgoScore::~KMatgoScore() = default;

// Keeps the entries as given for reading the property back, and their resolved URLs under the same
// indexes for WindowOpen.
void KMatgoScore::SetWinMarkSpr(const QStringList& entries) {
    winMarkEntries_ = entries;
    winMarkSpr.clear();
    for (const QString& e : entries) winMarkSpr.append(ResolveAsset(e));
}

void KMatgoScore::Awake() {
    const auto children = childItems();
    // Without a child `sheet` stays null, and WindowOpen, MoneyMoved and PressClose then return
    // without doing anything.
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

// Each part ends in a space, so any of them can be left out. With 피박 1, goCount 3 and 고횟수 "x2" the
// result is "피박x2 고3 x2 ", trailing space included.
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

QString KMatgoScore::ScoreText(const Matgo::S_PT_MATGO_FINAL_SCORE& info, const QList<int>& animals,
                               const QList<int>& ribbons) {
    struct Set {
        const char16_t* name;
        std::array<int, 3> cards;
    };
    // Names a set only when all three of its cards are in the pile. Returns the names joined in
    // brackets, or an empty string so that the score line shows no empty brackets.
    auto named = [](const QList<int>& pile, std::initializer_list<Set> sets) {
        QStringList names;
        for (const Set& s : sets)
            if (std::all_of(s.cards.begin(), s.cards.end(), [&](int c) { return pile.contains(c); }))
                names.append(QString::fromUtf16(s.name));
        return names.isEmpty() ? QString() : QStringLiteral("(%1)").arg(names.join(u'·'));
    };
    const QString tens = info.score2 > 0 ? named(animals, {{u"고도리", {4, 12, 29}}}) : QString();
    // The points decide whether sets are looked for at all. With score3 at 6 and ribbons 1, 5, 9,
    // 21, 33 and 37, the group reads "띠6점(홍단·청단)".
    const QString fives = info.score3 > 0
                              ? named(ribbons, {{u"초단", {13, 17, 25}}, {u"홍단", {1, 5, 9}}, {u"청단", {21, 33, 37}}})
                              : QString();
    return QStringLiteral("광%1점 + 열끗%2점%3 + 띠%4점%5 + 피%6점")
        .arg(info.score1)
        .arg(info.score2)
        .arg(tens)
        .arg(info.score3)
        .arg(fives)
        .arg(info.score4);
}

// Accepts the whole line or nothing: "점1,000 x 7 = 7,000코인" gives stake 1000, total 7 and money
// 7000. Any other wording gives nullopt, and the caller then shows the server's text unchanged.
std::optional<KMatgoScore::MoneyLine> KMatgoScore::ParseMoney(QStringView text) {
    static const QRegularExpression form(QStringLiteral("^점([0-9,]+) x ([0-9,]+) = ([0-9,]+)코인$"));
    const QRegularExpressionMatch m = form.match(text.trimmed().toString());
    if (!m.hasMatch()) return std::nullopt;
    auto number = [&](int i, bool& ok) { return m.captured(i).remove(u',').toDouble(&ok); };
    bool ok1 = false, ok2 = false, ok3 = false;
    MoneyLine line;
    line.stake = number(1, ok1);
    line.total = int(number(2, ok2));
    line.money = number(3, ok3);
    if (!ok1 || !ok2 || !ok3) return std::nullopt;
    return line;
}

QString KMatgoScore::MoneyText(const MoneyLine& line, double moved) {
    const QString head = QStringLiteral("점당%1 x %2 = %3")
                             .arg(MyInfo::GetMoneyString(line.stake))
                             .arg(line.total)
                             .arg(MyInfo::GetMoneyString(line.money));
    // The product is the expected amount, so the second part appears only when less moved: for a
    // product of 7000, a move of 7000 returns the head alone, and 5000 adds the arrow and the
    // smaller sum.
    if (moved >= line.money) return head;
    return head + QStringLiteral(" → %1 (보유금 전부)").arg(MyInfo::GetMoneyString(moved));
}

void KMatgoScore::MoneyMoved(double amount) {
    // Only the first amount counts, and only while the sheet is up with a parsed money line. A
    // transfer that arrives before WindowOpen is therefore ignored, and a later one cannot
    // overwrite the first.
    if (!sheet || !sheet->isVisible() || !money_ || moneyMoved_ || amount < 0) return;
    moneyMoved_ = true;
    if (resultMoneyText) SetText(resultMoneyText, MoneyText(*money_, amount));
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
    // The money in the client's own units; a text of another form stays as it came.
    money_ = ParseMoney(Utf8(info.totalMoney));
    // Reset for each hand, otherwise the flag of the hand before would block this hand's transfer.
    moneyMoved_ = false;
    // Passing the product itself as the moved amount gives the plain line, with no shortfall,
    // until MoneyMoved knows better.
    const QString moneyLine = money_ ? MoneyText(*money_, money_->money) : Utf8(info.totalMoney);
    switch (info.special) {
        case kNagari:
            if (nagariPanel) nagariPanel->setVisible(true);
            break;
        case kBuck3:
        case kChongtong:
            // These two endings show only the panel, the total and the money; the points by group
            // and the win mark stay cleared.
            if (QQuickItem* p = info.special == kBuck3 ? buck3Panel : chongtongPanel) p->setVisible(true);
            setText(resultScoreText, Utf8(info.totalScore));
            setText(resultMoneyText, moneyLine);
            break;
        default: {
            // The winner's piles as the table shows them, by screen seat.
            const GameSlot* slot = GostopGameSlot();
            const int seat = slot ? slot->GetRealSlot(info.slot) : info.slot;
            auto pile = [seat, won = info.slot >= 0](Matgo::EatPae group) {
                QList<int> cards;
                if (!won) return cards;  // no winner, no sets to name
                // The piles are read from the table at this moment, so they must still hold the
                // winner's cards when the sheet opens. Once they are emptied, the points would
                // remain but the set names would be gone.
                for (const KCardCtrl* c : GostopEatList(seat, group)) cards.append(c->cardNum);
                return cards;
            };
            setText(scoreText, ScoreText(info, pile(Matgo::EatPae::열끗), pile(Matgo::EatPae::띠)));
            setText(totalScoreText, Utf8(info.totalScore) + QStringLiteral("점"));
            const KMission* m = KMission::Instance();
            setText(bakText, BakText(info, m ? m->multi : 0));
            setText(resultScoreText, Utf8(info.totalScore));
            setText(resultMoneyText, moneyLine);
            // Index into `winMarkSpr`. It stays 2 when `slot` is negative, meaning nobody won, and
            // then no win or lose cue plays either.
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
    // Opening the sheet again restarts the countdown; an older Step left running would close the
    // new sheet too early.
    if (step_) StopRoutine(step_);
    step_ = StartRoutine(Step());
}

Routine KMatgoScore::Step() {
    co_await Seconds{kShownSeconds};
    step_ = 0;
    PressClose();
}

void KMatgoScore::PressClose() {
    // A hidden sheet sends nothing, so a second press, or a press after the countdown closed the
    // sheet, does not report the same hand twice.
    if (!sheet || !sheet->isVisible()) return;
    StopAllRoutines();
    step_ = 0;
    GostopSend(QString::fromStdString(writeProtocol.WRITE_PT_MATGO_GAME_FINISH(GostopSeat(), 1)));
    sheet->setVisible(false);
}

}  // namespace cardroom
