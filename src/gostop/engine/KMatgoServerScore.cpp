// The decisions that end or prolong a game, the score reports and the money.
#include "gostop/engine/KMatgoServer.h"

#include "engine/FrameClock.h"
#include "gostop/rules/MatgoScore.h"

#include <algorithm>
#include <limits>

namespace cardroom::Matgo {

// Looks at the first ten cards of the moving seat's hand, or at all of them when there are fewer.
// Months 0 to 11 are counted, so bonus cards do not add up to a set. Returns the lowest month held
// tot times, else -1.
int KMatgoServer::IsPlayerSameDiv(int tot) const {
    const auto& hand = users[std::size_t(raceNum)].myPae;
    const std::size_t n = std::min<std::size_t>(hand.size(), 10);
    for (int m = 0; m < 12; ++m) {
        const auto held = std::count_if(hand.begin(), hand.begin() + long(n), [&](int c) { return MonthOf(c) == m; });
        if (held >= tot) return m;
    }
    return -1;
}

// Offers the seat to move an immediate win for four cards of a month. Any answer but 1 declines,
// and the game goes on with the hand as it is; on 1 FinalScore ends it, and GameStep notices by
// playing_.
Routine KMatgoServer::CheckPlayerChongtong() {
    const int m = IsPlayerSameDiv(4);
    if (m < 0) co_return;
    selectMsg = 0;
    Emit([&](KMatgoOutput& o) { o.PT_MATGO_SELECT_MSG(raceNum, int(SelectKind::총통), std::to_string(m)); });
    co_await MsgRetWait();
    if (selectMsg != 1) co_return;
    co_await Seconds{1};
    specialWin = "총통";
    FinalScore();
}

Routine KMatgoServer::SelectGo() {
    MUser& u = Mover();
    if (u.myPae.empty()) {
        // The last card ends the game with a stop.
        FinalScore();
        co_return;
    }
    // Asked again when the score has grown since the last question: after a go at 7, a turn that
    // ends at 7 passes silently and one that ends at 8 asks.
    if (u.score <= u.oldScore) co_return;
    const int seat = raceNum;
    selectMsg = 0;
    Emit([&](KMatgoOutput& o) { o.PT_MATGO_SELECT_MSG(seat, int(SelectKind::GoStop), std::to_string(u.score)); });
    co_await MsgRetWait();
    u.oldScore = u.score;
    if (selectMsg == 1) {
        ++u.goCount;
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_EVENT_MSG(int(EventBox::고), "", u.goCount); });
    } else {
        FinalScore();
    }
}

// Recomputes each seat's score against the other before sending it. GameStep must call this before
// it compares the score with kWinScore, or it would judge the state before the capture.
void KMatgoServer::SendScore() {
    for (int s = 0; s < 2; ++s) {
        MUser& u = users[std::size_t(s)];
        RefreshScore(u, users[std::size_t(1 - s)]);
        Emit([&](KMatgoOutput& o) {
            o.PT_MATGO_SCORE_INFO(s, u.score, u.멍따, u.멍박, u.피박, u.광박, u.buckCount, u.shakeCount, u.goCount);
        });
    }
}

void KMatgoServer::SendDraw() {
    StopGame();
    Emit([&](KMatgoOutput& o) {
        o.PT_MATGO_FINAL_SCORE(raceNum, 0, 0, 0, 0, 0, "", "", 0, 0, 0, 0, 0, 0, "", "", int(SpecialWin::Draw), 0);
    });
}

// Ends the game in favour of the seat in raceNum, so it must run before PassTurn. A 총통 or 3뻑 in
// specialWin pays fixed points and skips the ordinary scoring.
void KMatgoServer::FinalScore() {
    StopGame();
    const int w = raceNum;

    const bool 총통 = specialWin.find("총통") != std::string::npos;
    if (총통 || specialWin.find("3뻑") != std::string::npos) {
        // With roomEnti 100, 총통 moves 10 x 100 = 1000 and 3뻑 moves 700.
        const int total = 총통 ? 10 : 7;
        const int m = total * roomEnti;
        const std::string money = MoneyText(roomEnti, total, m);
        const auto special = int(총통 ? SpecialWin::총통 : SpecialWin::삼뻑);
        Emit([&](KMatgoOutput& o) {
            o.PT_MATGO_FINAL_SCORE(w, 0, 0, 0, 0, 0, std::to_string(total), money, 0, 0, 0, 0, 0, 0, "", "", special,
                                   0);
        });
        MoneySteel(m);
        return;
    }
    if (users[0].score < kWinScore && users[1].score < kWinScore) {
        SendDraw();
        return;
    }

    const MUser& winner = Mover();
    MUser& loser = Opponent();
    const FinalScoreSheet s = ScoreNormalWin(winner, loser, mission, roomEnti);
    Emit([&](KMatgoOutput& o) {
        o.PT_MATGO_FINAL_SCORE(w, s.score1, s.score2, s.score3, s.score4, s.base, std::to_string(s.total), s.moneyText,
                               loser.멍박, loser.피박, loser.광박, loser.고박, winner.shakeCount, winner.goCount,
                               s.shakeText, s.goText, int(SpecialWin::Normal), s.mission);
    });
    // Capped before it is narrowed to int, since a larger sum could come out negative and
    // MoneySteel would then pay nothing.
    MoneySteel(int(std::min<long long>(s.money, std::numeric_limits<int>::max())));
}

// Moves money from the opponent to the mover, limited to what the opponent has: 500 owed by a seat
// with 300 moves 300. A negative sum or an empty purse moves 0, and both balances are sent all the
// same.
void KMatgoServer::MoneySteel(int m) {
    MUser& w = Mover();
    MUser& l = Opponent();
    const int amount = std::clamp(m, 0, std::max(0, l.money));
    w.money += amount;
    l.money -= amount;
    const int ws = raceNum, ls = 1 - raceNum;
    Emit([&](KMatgoOutput& o) { o.PT_MATGO_USER_MONEY(ws, 1, w.money); });
    Emit([&](KMatgoOutput& o) { o.PT_MATGO_USER_MONEY(ls, 0, l.money); });
}

}  // namespace cardroom::Matgo
