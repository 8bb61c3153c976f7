// The dealer's packet loop: one short handler per packet, in the order of a hand.
#include "poker/TableChannel.h"
#include "poker/cards/CommunityCards.h"
#include "poker/dealer/DealerCtrl.h"
#include "poker/seat/LnAway.h"
#include "poker/timer/BaTimer.h"
#include "protocol/HandBuiltPackets.h"
#include "protocol/Protocol.h"
#include "shell/records/Fields.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <optional>

// Turns the packets of one table channel into calls on the seats, pots, board and betting menu.
// ReadPacketUpdate parses the text, offers it to the tournament handler first, then picks one
// handler by packet number; a handler typically decodes the packet, maps the server's seat number
// to a seat view with SeatOfServer and gives up when there is none. Handlers also work through
// shared members: added chips wait for the next money packet, the first player result marks the
// results as begun, and the earnings noted there let the chip award work out the contested pot.
// Where a packet carries a list, it is generally checked before the first seat changes.
Q_DECLARE_LOGGING_CATEGORY(lcDealer)

namespace cardroom {

namespace {

// What the lone winner `winner` took from the others: all they put in, and
// of the winner's own chips only what the largest of them matched; the rest
// went back uncalled. None when the hand's results are not all known.
std::optional<double> ContestedPot(double won, int winner, const std::map<int, double>& earn) {
    const auto w = earn.find(winner);
    // Without the winner's own result, or with just one result noted, there is nothing to compare,
    // and the caller leaves the pot text alone.
    if (w == earn.end() || earn.size() < 2) return std::nullopt;
    double others = 0, largest = 0;
    for (const auto& [seat, e] : earn)
        if (seat != winner && e < 0) {
            // A loser's earning is negative, so its sign is flipped to get the chips put in. The
            // largest single loss is also the most that any opponent matched.
            others += -e;
            largest = std::max(largest, -e);
        }
    // The winner's take includes the chips they put in themselves, so take minus earning gives
    // that stake. Example: won 350 with earnings +200, -100 and -100: own stake 150, others 200,
    // largest 100, so the result is 200 + min(150, 100) = 300, and the uncalled 50 is left out.
    const double ownPut = won - w->second;
    return others + std::min(ownPut, largest);
}

constexpr int kTraceSeatBase = 100;  // a hand name for seat s - 100, shown at once
constexpr int kJackpotEvent = 100;
// Card codes run from 0 to 51, one for each card of a 52-card deck; negative codes stand for no
// card.
constexpr int kMaxCard = 51;
// Also the number of player entries in the player list packet and the length of each card row in
// the card-open packet, so it bounds the indexes into both.
constexpr int kMaxSeats = 9;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

bool IsCard(int code) {
    return code >= 0 && code <= kMaxCard;
}

// The jackpot hands and their effects, as the server names them.
struct Jackpot {
    const char* word;
    int effect;
};
// OnPlayerResult looks for each word inside the result's trace text and passes the number beside
// it to the seat's StartFxEffect.
constexpr Jackpot kJackpots[] = {{"포카드", 0}, {"스티플", 1}, {"로티플", 2}};

}  // namespace

// Handlers below use gameSlot without testing it and rely on the first check here. A packet is
// ignored while loading is unfinished, while the channel is not open, or when it belongs to
// another channel index.
void DealerCtrl::ReadPacketUpdate(const QString& data, int packetIndex) {
    if (!loadDone_ || !open || packetIndex != index || !gameSlot) return;
    const std::optional<JsonObject> packet = ParsePacket(data.toStdString());
    if (!packet) return;
    const JsonObject& json = *packet;
    // A true result means the tournament side has consumed the packet, so the switch below must
    // not see it again.
    if (ReadPacketTournament(json)) return;
    switch (const auto id = Protocol(PacketNumber(json)); id) {
        case Protocol::PT_GAME_READ_ANS_PLAYERS:
            return OnReadAnsPlayers(json);
        case Protocol::PT_GAME_ADDPLAYER:
            return OnAddPlayer(json);
        case Protocol::PT_DELETE_PLAYER:
            return OnDeletePlayer(json);
        case Protocol::PT_HM_SIT_PLAYER_INFO:
            return OnSitPlayerInfo(json);
        case Protocol::PT_HM_NOTIFY_SIT_RESERVE:
            return OnNotifySitReserve(json);
        case Protocol::PT_HM_SIT_RESERVE:
            return OnSitReserve(json);
        case Protocol::PT_HM_READ_GAME:
            return OnReadGame(json);
        case Protocol::PT_GAME_RESET:
            return OnGameReset();
        case Protocol::PT_HM_START_BLIND:
            return OnStartBlind(json);
        case Protocol::PT_HM_ADD_CHIP:
            return OnAddChip(json);
        case Protocol::PT_HM_CARD_GIVE:
            return OnCardGive(json, false);
        case Protocol::PT_HM_OMAHA_CARD_GIVE:
            return OnCardGive(json, true);
        case Protocol::PT_HM_SEQUENCE:
            return OnSequence(json);
        case Protocol::PT_HM_RACEMENU_ACTIVE_RESULT:
            return OnRaceMenuActive(json);
        case Protocol::PT_HM_RACEMENU_RESULT_DONE:
            return OnRaceMenuDone(json);
        case Protocol::PT_HM_PLAYER_MONEY:
            return OnPlayerMoney(json);
        case Protocol::PT_HM_POT_MONEY:
            return OnPotMoney(json);
        case Protocol::PT_HM_EVENT_CARD_RESULT:
            return OnEventCardResult(json);
        case Protocol::PT_HM_COMUNITYCARD_ANS:
            return OnCommunityCards(json);
        case Protocol::PT_AM_I_DIE:
            return OnAmIDie(json);
        case Protocol::PT_BA_CARD_TRACE:
            return OnCardTrace(json);
        case Protocol::PT_HM_CARD_OPEN:
            return OnCardOpen(json);
        case Protocol::PT_HM_GAME_PLAYER_RESULT:
            return OnPlayerResult(json);
        case Protocol::PT_HM_PLAYER_EAT_CHIP:
            return OnEatChip(json);
        case Protocol::PT_HM_GAME_WINNER:
            return OnGameWinner(json);
        case Protocol::PT_ANS_USER_REINFO:
            return OnUserReinfo(json);
        case Protocol::PT_GAME_CHAT_ROOM:
            return OnChat(json);
        case Protocol::PT_JACKPOT_EVENT_START:
            return OnJackpotEvent(json);
        case Protocol::PT_COMMAND:
            return OnCommand(json);
        default:
            // Every case above returns, so only packet numbers the switch does not list get as far
            // as the show-cards test below.
            break;
    }
    // 642 is the show-cards packet here; the bonus banner reads the same id
    // with its own keys. 618 (an operator's view of the hands) and 611 are ignored.
    if (Protocol(PacketNumber(json)) == Protocol(HandBuilt::kShowCards)) OnShowCards(json);
}

void DealerCtrl::HidePreFold() {
    if (betCtrl) betCtrl->SetPreFold(false);
}

// Replaces the whole table with the players listed: all seats are emptied, then the listed ones
// filled.
void DealerCtrl::OnReadAnsPlayers(const JsonObject& json) {
    const auto p = readPacket.READ_PT_GAME_READ_ANS_PLAYERS(json);
    // Capped because the entries array has nine rows. With a count of zero both loops are skipped,
    // and the packet just empties the table.
    const int tot = std::min(int(p.tot), kMaxSeats);
    struct Entry {
        int slot;
        const std::string* name;
        double money;
        int avata, ready;
    };
    // The names are pointers into p, so p has to outlive this array.
    const Entry entries[kMaxSeats] = {
        {p.slot1, &p.name1, p.money1, p.avata1, p.ready1}, {p.slot2, &p.name2, p.money2, p.avata2, p.ready2},
        {p.slot3, &p.name3, p.money3, p.avata3, p.ready3}, {p.slot4, &p.name4, p.money4, p.avata4, p.ready4},
        {p.slot5, &p.name5, p.money5, p.avata5, p.ready5}, {p.slot6, &p.name6, p.money6, p.avata6, p.ready6},
        {p.slot7, &p.name7, p.money7, p.avata7, p.ready7}, {p.slot8, &p.name8, p.money8, p.avata8, p.ready8},
        {p.slot9, &p.name9, p.money9, p.avata9, p.ready9}};
    // All the seats are checked before the first one is emptied, so a single unknown seat leaves
    // the present table as it was.
    for (int k = 0; k < tot; ++k)
        if (!SeatOfServer(entries[k].slot, "PT_GAME_READ_ANS_PLAYERS")) return;
    ForEachSeat([](DealerSeat& s) { s.DeletePlayer(); });
    for (int k = 0; k < tot; ++k) {
        const Entry& e = entries[k];
        // The list carries no nation: the ready field stands where the seat takes its flag.
        SeatOfServer(e.slot, "PT_GAME_READ_ANS_PLAYERS")
            ->AddPlayer(MyInfo::GetOutputNick(Q(*e.name)), e.avata, e.money, e.ready, false);
    }
}

void DealerCtrl::OnAddPlayer(const JsonObject& json) {
    const auto p = readPacket.READ_PT_GAME_ADDPLAYER(json);
    DealerSeat* seat = SeatOfServer(p.slot, "PT_GAME_ADDPLAYER");
    if (!seat) return;
    seat->AddPlayer(MyInfo::GetOutputNick(Q(p.name)), p.avata, p.money, p.nation, false);
    // The table state keeps its own copy of the player's money, which must follow the seat's;
    // OnPlayerMoney does the same.
    if (IsMine(p.slot)) gameSlot->money = p.money;
}

void DealerCtrl::OnDeletePlayer(const JsonObject& json) {
    const auto p = readPacket.READ_PT_GAME_DELETEPLAYER(json);
    DealerSeat* seat = SeatOfServer(p.slot, "PT_DELETE_PLAYER");
    if (!seat) return;
    seat->DeletePlayer();
    // The away mark is cleared along with the player, so it does not stay on the empty seat.
    seat->SetSitAway(false);
}

void DealerCtrl::OnSitPlayerInfo(const JsonObject& json) {
    if (gameSlot->tournaMent) return;
    const auto p = readPacket.READ_PT_HM_SIT_PLAYER_INFO(json);
    struct Row {
        int slot;
        QString nick;
        double money;
        int nation, avata;
    };
    // Rows are gathered first and applied later, so that the seats are still untouched if the
    // packet is given up halfway.
    QList<Row> rows;
    // Each record is closed by "@": the text after the last one is no record.
    for (const QString& record : ClosedRecords(Q(p.data), u'@')) {
        const Fields f(record, u',');
        // The fields are seat, nick, money, nation and avatar: "3,nick,5000,1,7@" puts nick on
        // server seat 3 with 5000, nation 1 and avatar 7. A short or non-numeric record is skipped
        // on its own and the rest still count.
        if (f.Count() < 5) {
            qCWarning(lcDealer) << "PT_HM_SIT_PLAYER_INFO: record skipped, fields:" << f.Count();
            continue;
        }
        const auto slot = f.Int(0), nation = f.Int(3), avata = f.Int(4);
        const auto money = f.Amount(2);
        if (!(slot && money && nation && avata)) {
            qCWarning(lcDealer) << "PT_HM_SIT_PLAYER_INFO: record skipped: not a number";
            continue;
        }
        // Unlike a malformed record, an unknown seat abandons the whole packet.
        if (!SeatOfServer(*slot, "PT_HM_SIT_PLAYER_INFO")) return;
        rows.append(Row{*slot, *f.Text(1), *money, *nation, *avata});
    }
    // The player finds their own seat by nick, compared as the server sent it, before
    // GetOutputNick changes it for display. This is settled before any row is placed on the
    // screen.
    for (const Row& r : rows)
        if (r.nick == MyInfo::Instance().userNick) {
            gameSlot->slot = r.slot;
            gameSlot->preSlot = -1;
        }
    ForEachSeat([](DealerSeat& s) { s.DeletePlayer(); });
    for (const Row& r : rows)
        if (DealerSeat* seat = Seat(ScreenOf(r.slot)))
            seat->AddPlayer(MyInfo::GetOutputNick(r.nick), r.avata, r.money, r.nation, false);
    // A row may carry an empty nick; its seat was filled just above and is cleared again here.
    ForEachSeat([](DealerSeat& s) {
        if (s.GetUserName().isEmpty()) s.DeletePlayer();
    });
}

void DealerCtrl::OnNotifySitReserve(const JsonObject& json) {
    if (gameSlot->tournaMent) return;
    const auto p = readPacket.READ_PT_HM_NOTIFY_SIT_RESERVE(json);
    const Fields names(Q(p.data), u',');
    // Fewer than two pieces is not taken as a seat list, so an empty text changes no reservation.
    if (names.Count() < 2) return;
    // The position in the list is the server's seat number: in "a,,b" seat 0 is held by a, seat 1
    // is released and seat 2 is held by b. Seats past the end of the list are left as they are.
    for (int s = 0; s < gameSlot->sitCount; ++s) {
        const auto name = names.Text(s);
        DealerSeat* seat = name ? Seat(ScreenOf(s)) : nullptr;
        if (!seat) continue;
        if (name->isEmpty())
            seat->ResetSitReserved();
        else
            seat->SitReserved(*name);
    }
    // Once the player's nick holds a place anywhere in the list, the sit control goes away on
    // every seat, not just on the reserved one.
    const bool mine = names.Pieces().contains(MyInfo::Instance().userNick);
    if (mine) ForEachSeat([](DealerSeat& s) { s.SitVisible(false); });
}

// Only flag 1 shows the sit control; other values hide it on all seats.
void DealerCtrl::OnSitReserve(const JsonObject& json) {
    const bool shown = IntOf(json, "flag") == 1;
    ForEachSeat([shown](DealerSeat& s) { s.SitVisible(shown); });
}

void DealerCtrl::OnReadGame(const JsonObject& json) {
    qCInfo(lcDealer) << "PT_TABLE_READ_GAME:";
    ReadGame(readPacket.READ_PT_HM_READ_GAME(json));
}

void DealerCtrl::OnGameReset() {
    GameReset(true);
    if (blindUp) blindUp->BreakTimeOpen();
    gameStart = true;
}

void DealerCtrl::OnStartBlind(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_START_BLIND(json);
    DealerSeat* seat = SeatOfServer(p.slot, "PT_HM_START_BLIND");
    if (!seat) return;
    // The blind mark is set whatever the amount, while chips are put out only for a positive one.
    seat->SetBlind(true, p.what, p.money);
    if (p.money > 0) seat->PutChip(p.money);
}

void DealerCtrl::OnAddChip(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_ADD_CHIP(json);
    DealerSeat* seat = SeatOfServer(p.slot, "PT_HM_ADD_CHIP");
    if (!seat) return;
    if (p.money > 0) seat->PutChip(p.money);
    // Set even when no chips were put out. The next PT_HM_PLAYER_MONEY for a known seat reads it
    // and clears it.
    hasEnti = true;
}

void DealerCtrl::OnCardGive(const JsonObject& json, bool fourCards) {
    // A second deal that arrives while one is running is ignored, so the running one is not
    // restarted.
    if (deal.cardGive) return;
    // The two packets differ in layout; from here on both are handled as one DealInfo.
    const DealInfo info = fourCards ? DealInfo::From(readPacket.READ_PT_HM_OMAHA_CARD_GIVE(json))
                                    : DealInfo::From(readPacket.READ_PT_HM_CARD_GIVE(json));
    if (!deal.SeatsInRange(info)) {
        qCWarning(lcDealer) << "deal dropped: a listed seat is beyond the table";
        return;
    }
    // The player's own cards, when dealt in, must be cards.
    const int me = gameSlot->slot;
    // Seats in the deal list count from 1, so a player on slot 3 looks for 4. The test for me >= 0
    // matters because a slot of -1 would otherwise search for 0.
    const bool dealtIn = me >= 0 && std::find(info.slot.begin(), info.slot.end(), me + 1) != info.slot.end();
    // Only the first code of each row is examined, and only for a player who is dealt in; for
    // others the codes do not stop the deal.
    for (const auto& row : info.cards)
        if (dealtIn && !IsCard(row[0])) {
            qCWarning(lcDealer) << "deal dropped: card out of range:" << row[0];
            return;
        }
    // A missing dealer seat is logged but does not stop the deal.
    if (!info.dealer) qCInfo(lcDealer) << "deal without a dealer seat: the button stays off";
    deal.Start(info);
    // Both deals close the tournament's waiting panels.
    if (blindUp) {
        blindUp->TournaWaitClose();
        blindUp->TournaWaitFinishClose();
    }
    // Sent only for a deal that was started; the early returns above send nothing.
    Send(writePacket.WRITE_PT_HM_GAME_AWAY(std::int16_t(gameSlot->slot), std::int16_t(LnAway::ON)));
}

void DealerCtrl::OnSequence(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_SEQUENCE(json);
    DealerSeat* seat = SeatOfServer(p.slot, "PT_HM_SEQUENCE");
    if (!seat) return;
    // Every timer and turn mark is cleared first, so one seat at most has the turn, even if the
    // previous turn was never closed by a packet.
    ForEachSeat([](DealerSeat& s) {
        if (BaTimer* t = s.GetTimer()) t->StopTimer();
        s.SetSequence(false);
    });
    // The timer is given the packet's past_time, where OnRaceMenuActive starts it from 0.
    if (BaTimer* t = seat->GetTimer()) t->StartTimer(p.past_time);
    seat->SetSequence(true);
    if (gameSlot->ready && betCtrl) {
        if (IsMine(p.slot)) {
            betCtrl->SetPreFold(false);
        } else {
            // Pre-fold is offered while someone else has the turn and the player's own seat has
            // not folded. The check of Action() comes last so that an open action menu takes it
            // away again.
            DealerSeat* mine = Seat(gameSlot->mainSlot);
            if (mine && !mine->GetDie()) betCtrl->SetPreFold(true);
            if (betCtrl->Action()) betCtrl->SetPreFold(false);
        }
    }
    SoundOutput(QStringLiteral("turn"));
}

void DealerCtrl::OnRaceMenuActive(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_RACEMENU_ACTIVE_RESULT(json);
    DealerSeat* seat = SeatOfServer(p.slot, "PT_HM_RACEMENU_ACTIVE_RESULT");
    if (!seat) return;
    // Restarts only this seat's timer; the turn marks and the other seats' timers stay as
    // OnSequence left them.
    if (BaTimer* t = seat->GetTimer()) t->StartTimer(0);
    SoundOutput(QStringLiteral("turn"));
}

void DealerCtrl::OnRaceMenuDone(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_RACEMENU_RESULT_DONE(json);
    DealerSeat* seat = SeatOfServer(p.slot, "PT_HM_RACEMENU_RESULT_DONE");
    if (!seat) return;
    // The call shows the action and must stay outside the log statement: qCDebug does not evaluate
    // its arguments when the category is off.
    const QString line = seat->SetBaloon(p.race_attrib, p.allin, p.bet_money);
    qCDebug(lcDealer) << "PT_HM_RACEMENU_RESULT_DONE:" << p.slot << line;
    if (BaTimer* t = seat->GetTimer()) t->StopTimer();
}

void DealerCtrl::OnPlayerMoney(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_PLAYER_MONEY(json);
    DealerSeat* seat = SeatOfServer(p.slot, "PT_HM_PLAYER_MONEY");
    if (!seat) return;
    seat->SetMoney(p.money);
    if (IsMine(p.slot)) gameSlot->money = p.money;
    // Chips put out since the last collection move to the dealer once. After three PT_HM_ADD_CHIP
    // packets, the first money packet moves them and the following ones find the flag cleared.
    if (hasEnti) {
        pots.ChipToDealer();
        hasEnti = false;
    }
}

void DealerCtrl::OnPotMoney(const JsonObject& json) {
    SetPotMoney(readPacket.READ_PT_HM_POT_MONEY(json).pot_money);
}

void DealerCtrl::OnEventCardResult(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_EVENT_CARD_RESULT(json);
    // Round 1 brings the three flop cards, rounds 2 and 3 one card each. Other rounds are refused
    // because the round also gives the board position below.
    if (p.round < 1 || p.round > 3) {
        qCWarning(lcDealer) << "PT_HM_EVENT_CARD_RESULT dropped: round out of range:" << p.round;
        return;
    }
    // Only the cards this round deals are checked; in rounds 2 and 3 the second and third codes
    // are not looked at.
    const int dealt = p.round == 1 ? 3 : 1;
    const int cards[3] = {p.cardnum1, p.cardnum2, p.cardnum3};
    for (int k = 0; k < dealt; ++k)
        if (!IsCard(cards[k])) {
            qCWarning(lcDealer) << "PT_HM_EVENT_CARD_RESULT dropped: card out of range:" << cards[k];
            return;
        }
    // The round is kept both here and in the table state, and the two are set together.
    cardRound = p.round;
    gameSlot->cardRound = p.round;
    RoundReset();
    if (communityCards) {
        if (p.round == 1) {
            for (int k = 0; k < 3; ++k) communityCards->SetCommunityCardNum(k, cards[k]);
            communityCards->AppearFlipCards();
        } else {
            // Board positions 0 to 2 belong to the flop, so round 2 fills position 3 and round 3
            // position 4. AppearTurnCards counts from 0 instead and gets 0 or 1.
            communityCards->SetCommunityCardNum(p.round + 1, p.cardnum1);
            communityCards->AppearTurnCards(p.round - 2);
        }
    }
    HidePreFold();
}

void DealerCtrl::OnCommunityCards(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_COMUNITYCARD_ANS(json);
    const int cards[5] = {p.card1, p.card2, p.card3, p.card4, p.card5};
    // Negative codes pass, since they mark board places not dealt yet; only codes above 51 refuse
    // the packet.
    for (int c : cards)
        if (c > kMaxCard) {
            qCWarning(lcDealer) << "PT_HM_COMUNITYCARD_ANS dropped: card out of range:" << c;
            return;
        }
    for (int pos = 0; pos < 5; ++pos) {
        if (cards[pos] < 0) continue;
        if (communityCards) communityCards->SetCommunityCardNum(pos, cards[pos]);
        // The round is derived from the last card present: codes 10, 22, 3, 40, -1 call SetRound
        // with 1, 1, 1 and then 2, which is what remains.
        SetRound(pos <= 2 ? 1 : pos == 3 ? 2 : 3);
    }
}

void DealerCtrl::OnAmIDie(const JsonObject& json) {
    const auto p = readPacket.READ_PT_AM_I_DIE(json);
    if (p.result != 1) return;
    if (DealerSeat* seat = SeatOfServer(p.slot, "PT_AM_I_DIE")) seat->DieAction();
}

void DealerCtrl::OnCardTrace(const JsonObject& json) {
    const auto p = readPacket.READ_PT_BA_CARD_TRACE(json);
    const QString trace = Q(p.str);
    // A slot of 103 means seat 3 with the hand name shown at once. A slot below 100 only stores
    // the name for later, and only when the player is ready at the table.
    if (p.slot >= kTraceSeatBase) {
        if (DealerSeat* seat = SeatOfServer(p.slot - kTraceSeatBase, "PT_BA_CARD_TRACE")) {
            seat->SetPreTrace(trace);
            seat->SetTrace();
        }
        return;
    }
    if (!gameSlot->ready) return;
    // The player's own seat shows it once the board's opening ends.
    if (DealerSeat* seat = SeatOfServer(p.slot, "PT_BA_CARD_TRACE")) seat->SetPreTrace(trace);
}

void DealerCtrl::OnCardOpen(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_CARD_OPEN(json);
    const int sitCount = std::min(gameSlot->sitCount, kMaxSeats);
    const std::array<const std::array<std::int16_t, 9>*, 4> rows{&p.card1, &p.card2, &p.card3, &p.card4};
    // An unset card count is taken as two, and the count stops at four because the packet has four
    // rows.
    const int n = std::min(gameSlot->cardTot > 0 ? gameSlot->cardTot : 2, 4);
    // A folded seat has no cards to show: the server writes -1 there.
    for (int s = 0; s < sitCount; ++s) {
        DealerSeat* seat = Seat(ScreenOf(s));
        if (!seat || !seat->IsReady() || seat->GetDie()) continue;
        // Rows are indexed by the server's seat number s, while the seat view is found by screen
        // position; the two must not be swapped. Only the n cards in play are checked.
        for (int k = 0; k < n; ++k)
            if (const int c = (*rows[std::size_t(k)])[std::size_t(s)]; !IsCard(c)) {
                qCWarning(lcDealer) << "PT_HM_CARD_OPEN dropped: card out of range:" << c;
                return;
            }
    }
    // A second pass, so that no seat turns its cards before all have been checked. It must skip
    // the same seats as the first pass, or unchecked codes would be shown.
    for (int s = 0; s < sitCount; ++s) {
        DealerSeat* seat = Seat(ScreenOf(s));
        if (!seat || !seat->IsReady() || seat->GetDie()) continue;
        // All four codes are handed over even in a two-card game, including those the check did
        // not cover.
        for (int k = 0; k < 4; ++k) seat->SetCardNum(k, (*rows[std::size_t(k)])[std::size_t(s)]);
        seat->CardOpen();
    }
    allInOpen = true;
    HidePreFold();
}

void DealerCtrl::OnPlayerResult(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_GAME_PLAYER_RESULT(json);
    DealerSeat* seat = SeatOfServer(p.slot, "PT_HM_GAME_PLAYER_RESULT");
    if (!seat) return;
    // Cards are shown only if the packet reports no fold, the hand was not won by folds (die_win
    // is -1) and the seat itself has not folded.
    const bool showdown = p.die == 0 && p.die_win == -1 && !seat->GetDie();
    const int n = std::min(gameSlot->cardTot > 0 ? gameSlot->cardTot : 2, 4);
    if (showdown)
        for (int k = 0; k < n; ++k)
            if (!IsCard(p.real_card[std::size_t(k)])) {
                qCWarning(lcDealer) << "PT_HM_GAME_PLAYER_RESULT dropped: card out of range:"
                                    << p.real_card[std::size_t(k)];
                return;
            }
    // Runs once, on the first result of the hand. It also opens the way for OnShowCards, which
    // ignores its packet unless gameResult is 1.
    if (gameResult == 0) {
        RoundReset();
        gameResult = 1;
    }
    seat->SetResult(p.money, p.earn_money, p.win >= 1);
    // Keyed by the server's seat number, as ContestedPot expects when OnEatChip looks up the
    // winner.
    handEarn_[p.slot] = p.earn_money;
    if (BaTimer* t = seat->GetTimer()) t->StopTimer();
    if (showdown) {
        for (int k = 0; k < 4; ++k) seat->SetCardNum(k, p.real_card[std::size_t(k)]);
        const QString trace = Q(p.trace);
        seat->SetPreTrace(trace);
        seat->CardOpen();
        // The routines below resume after a wait, so they are given the screen position and look
        // the seat up again then.
        const int tslot = ScreenOf(p.slot);
        // A result without a readable "data" highlights nothing.
        if (ReadWhole(Q(p.data)) == std::optional<int>(p.slot)) {
            QList<int> cards;
            for (auto c : p.cards) cards.append(c);
            StartRoutine(StepMyCardTrace(tslot, cards));
        } else {
            StartRoutine(StepMyOffCardTrace(tslot));
        }
        // Effects need a positive jackpot amount as well as a matching word in the trace.
        if (p.jmoney1 > 0)
            for (const Jackpot& j : kJackpots)
                if (trace.contains(QString::fromUtf8(j.word)))
                    seat->StartFxEffect(j.effect, seat->GetUserName(), p.jmoney1);
    } else if (gameSlot->ready && betCtrl) {
        // Reached when this result is no showdown: a ready player is offered the button to open
        // their cards.
        betCtrl->CardOpenButton();
    }
    // OnGameWinner reads this to tell a showdown from a hand won by folds.
    dieWin = p.die_win;
    HidePreFold();
}

void DealerCtrl::OnEatChip(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_PLAYER_EAT_CHIP(json);
    const int seats[5] = {p.slot1, p.slot2, p.slot3, p.slot4, p.slot5};
    // With tot 3, slot1 to slot3 are checked before any chips move; with tot 1, slot1 alone.
    const int shares = p.tot >= 2 && p.tot <= 5 ? p.tot : 1;
    for (int k = 0; k < shares; ++k)
        if (!SeatOfServer(seats[k], "PT_HM_PLAYER_EAT_CHIP")) return;
    if (p.tot == 1) {
        pots.ChipToPlayer(p.slot1);
        // With a single winner the pot text is set to the contested amount; if that cannot be
        // worked out, it keeps its last value.
        if (const auto pot = ContestedPot(p.money1, p.slot1, handEarn_)) SetPotMoney(*pot);
    } else if (p.tot >= 2) {
        for (int k = 0; k < std::min(int(p.tot), 5); ++k) pots.ChipToPlayerShare(seats[k], 0);
        pots.ChipToPlayer(0);
    } else {
        pots.ChipToPlayer(0);
    }
}

void DealerCtrl::OnGameWinner(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_GAME_WINNER(json);
    SoundOutput(QStringLiteral("win"));
    // After a showdown each ready seat redraws its money and all timers stop. After a win by folds
    // only the ready winners redraw, and the timers are left alone.
    if (dieWin == -1) {
        ForEachSeat([](DealerSeat& s) {
            if (s.IsReady()) s.SetMoney();
            if (BaTimer* t = s.GetTimer()) t->StopTimer();
        });
    } else {
        ForEachSeat([](DealerSeat& s) {
            if (s.IsWin() && s.IsReady()) s.SetMoney();
        });
    }
    // Tournament tables skip both the earnings display and the request whose answer OnUserReinfo
    // puts on the points panel.
    if (!gameSlot->tournaMent) {
        ForEachSeat([this](DealerSeat& s) {
            if (!s.IsReady()) return;
            s.EarnMoneyOutput();
            Send(writePacket.WRITE_PT_REQ_USER_REINFO(2));
        });
    }
    // Up to three winners; a negative entry means the place is not used.
    for (int w : {p.winslot1, p.winslot2, p.winslot3})
        if (w >= 0)
            if (DealerSeat* seat = SeatOfServer(w, "PT_HM_GAME_WINNER")) seat->SetWinner();
}

void DealerCtrl::OnUserReinfo(const JsonObject& json) {
    if (!gPointPanel) return;
    // Points are not shown at Sit&Go and tournament tables, so the panel is hidden without reading
    // the packet.
    if (gameSlot->sitAndGo > 0 || gameSlot->tournaMent) {
        gPointPanel->setVisible(false);
        return;
    }
    const auto p = readPacket.READ_PT_ANS_USER_REINFO(json);
    const Fields info(Q(p.str), u',');
    // The points are the third field, so a shorter text leaves the panel as it is.
    if (info.Count() < 3) return;
    gPointPanel->setVisible(true);
    // Points that are no whole number show as 0.
    if (QQuickItem* text = qobject_cast<QQuickItem*>(FindByPath(gPointPanel, u"TextPnt")))
        SetText(text, QStringLiteral("%1Pt.").arg(info.Int(2).value_or(0)));
}

void DealerCtrl::OnShowCards(const JsonObject& json) {
    // Cards can be shown only after the first player result of the hand has set gameResult to 1.
    if (gameResult != 1 || !json.Has("card")) return;
    DealerSeat* seat = SeatOfServer(IntOf(json, "slot"), "show cards (642)");
    if (!seat) return;
    const Fields codes(Q(json.Text("card").value_or(std::string())), u',');
    QList<std::pair<int, int>> cards;
    // The place in the text is the card position, and an empty piece keeps its place: ",17" sets
    // only card 1 to code 17. The table's card count and the limit of four bound the loop.
    for (int p = 0; p < gameSlot->cardTot && p < codes.Count() && p < 4; ++p) {
        const QString piece = *codes.Text(p);
        if (piece.isEmpty()) continue;
        const auto code = codes.Int(p);
        if (!code || !IsCard(*code)) {
            qCWarning(lcDealer) << "show cards (642) dropped: card out of range:" << piece;
            return;
        }
        cards.append({p, *code});
    }
    // Codes are applied only after the whole text has been read, so one bad piece leaves the
    // seat's cards unchanged.
    for (auto [p, code] : cards) seat->SetCardNum(p, code);
    seat->CardOpenForce();
}

void DealerCtrl::OnChat(const JsonObject& json) {
    // Chat is dropped only when a chat line exists and is switched off; without one, messages
    // still appear on the seats.
    if (chatCtrl && !chatCtrl->ChatOn()) return;
    const auto p = readPacket.READ_PT_GAME_CHAT_ROOM(json);
    if (DealerSeat* seat = SeatOfServer(p.slot, "PT_GAME_CHAT_ROOM")) seat->SetChatText(Q(p.str));
}

void DealerCtrl::OnJackpotEvent(const JsonObject& json) {
    const auto p = readPacket.READ_PT_JACKPOT_EVENT_START(json);
    if (p.eventnum != kJackpotEvent) return;
    // The roomnum field is used as the server's seat number here, and the amount loses any
    // fraction.
    if (DealerSeat* seat = SeatOfServer(p.roomnum, "PT_JACKPOT_EVENT_START")) seat->SetRoundEvent(0, int(p.money));
}

void DealerCtrl::OnCommand(const JsonObject& json) {
    const auto p = readPacket.READ_PT_COMMAND(json);
    qCInfo(lcDealer) << "PT_COMMAND:" << p.flag << Q(p.command);
    const QString command = Q(p.command);
    if (command.contains(u"force_exit") || command.contains(u"outside2"))
        if (quitApplication) quitApplication();
}

// The cards are taken by value because the routine outlives the call that starts it.
Routine DealerCtrl::StepMyCardTrace(int tslot, QList<int> cards) {
    co_await Seconds{kTraceWait};
    // Looked up after the wait, since the seat or the board may have gone meanwhile.
    if (DealerSeat* seat = Seat(tslot)) seat->SetTraceCards(cards);
    if (communityCards) communityCards->SetTraceCards(cards);
}

Routine DealerCtrl::StepMyOffCardTrace(int tslot) {
    co_await Seconds{kTraceWait};
    // The pair of -1 codes matches no card, so nothing is highlighted on the seat; the board is
    // not touched.
    if (DealerSeat* seat = Seat(tslot)) seat->SetTraceCards({-1, -1});
}

}  // namespace cardroom
