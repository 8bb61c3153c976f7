/*
 * Runs one poker table from seating to payout and reports each step as JSON packets through the
 * host. A hand moves by delayed callbacks: Kick schedules StartHand, which deals and schedules
 * BeginRound; Advance then finds the next seat to act or passes to NextStreet and DealNext, until
 * EndHand pays out and FinishHand schedules AfterHand, which calls Kick again. Turn announces the
 * seat to act and sets its timer; a client's packet, a house decision or a time-out then reaches
 * Apply, which moves the chips and returns to Advance. The steps share the seats, actor_, round_
 * and turnId_, and actor_ is -1 while nobody may act.
 */
#include "Table.h"

#include "PokerPackets.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace cardroom::standin::poker {

namespace {

constexpr int kBoardNone = 60;  // a snapshot's board position without a card

// A nick as a field of the comma lists: their separators cannot be part of it.
std::string Field(std::string text) {
    // Each separator is replaced by a space, so the length stays the same: "a,b@c" becomes "a b
    // c".
    for (char& c : text) {
        if (c == ',' || c == '@' || c == '#' || c == '^') c = ' ';
    }
    return text;
}

// Amounts travel as doubles, which hold whole numbers exactly up to 2^53.
Json Money(std::int64_t value) {
    return Number(static_cast<double>(value));
}

// The array has exactly `length` elements: missing cards are filled with `none` and surplus ones
// are cut. A flop with length 5 and none 60 gives three cards, then 60, 60.
Json Cards(const std::vector<Card>& cards, std::size_t length, int none = -1) {
    Json array = Json::array();
    for (std::size_t i = 0; i < length; ++i) array.push_back(i < cards.size() ? cards[i] : none);
    return array;
}

// The client's screen position of server seat `seat` for a player at `own` (-1: not seated).
int ScreenSeat(int seat, int own, int seats) {
    // `main` is the screen position where the player's own seat lands; the other seats keep their
    // order around it.
    const int main = seats == 2 ? 0 : seats == 3 ? 1 : seats == 6 ? 3 : 4;
    if (own < 0) return seat;
    // In C++ the remainder of a negative number is negative, hence the second step. With nine
    // seats, own seat 7 and seat 1: (1 - 7 + 4) % 9 is -2, plus 9 gives position 7.
    return ((seat - own + main) % seats + seats) % seats;
}

}  // namespace

Table::Table(TableConfig config, Pacing pacing, TableHost& host, std::uint64_t seed)
    : config_(config),
      game_(GameOfKind(config.kind)),
      pacing_(pacing),
      host_(host),
      random_(seed),
      seats_(static_cast<std::size_t>(std::clamp(config.seats, 2, 9))) {
    // The seat count was clamped to 2..9 for the vector; writing it back keeps the range checks
    // against config_.seats in step with the size of seats_.
    config_.seats = static_cast<int>(seats_.size());
    // StartHand copies these pending values into config_ each time, so they must start out equal
    // to the configured blinds.
    nextSmallBlind_ = config_.smallBlind;
    nextAnte_ = config_.ante;
}

Table::~Table() {
    *alive_ = false;
}

// Delayed work captures `this`, so it runs only while the alive flag still exists and is true; the
// destructor clears it. A callback is not cancelled when play moves on, so those tied to one turn
// also compare turnId_.
void Table::Later(milliseconds delay, std::function<void()> run) {
    host_.After(delay, [alive = std::weak_ptr<bool>(alive_), run = std::move(run)] {
        if (const auto live = alive.lock(); live && *live) run();
    });
}

// A client of 0 or less stands for a seat without a connection, such as a player who has left
// during a hand, and gets nothing.
void Table::Send(int client, const Json& packet) {
    if (client > 0) host_.Send(client, packet);
}

// Seated players all get the same packet, so cards still hidden from the others must go out
// through Send instead.
void Table::Broadcast(const Json& packet) {
    for (const SeatState& s : seats_) {
        if (s.taken) Send(s.player.client, packet);
    }
}

// Seats and lookup.

bool Table::Sit(int seat, Player player) {
    if (seat < 0 || seat >= config_.seats || seats_[seat].taken) return false;
    SeatState& s = seats_[seat];
    // Starting from a fresh SeatState keeps the last occupant's top-up, seat reservation or
    // leaving mark from passing to the new one.
    s = SeatState{};
    s.taken = true;
    s.player = std::move(player);
    Json added = NewPacket(PT_GAME_ADDPLAYER);
    added["slot"] = seat;
    added["name"] = s.player.nick;
    added["money"] = Money(s.player.stack);
    added["avata"] = s.player.avatar;
    added["nation"] = s.player.nation;
    // The newcomer is left out here; SendJoin gives it the whole list, itself included.
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        if (static_cast<int>(i) != seat && seats_[i].taken) Send(seats_[i].player.client, added);
    }
    // This player may be the second one with chips, or the first person at a cash table, that a
    // hand was waiting for.
    Kick();
    return true;
}

int Table::SeatOf(int client) const {
    // Several seats can have client 0, so a search for it would return an unrelated seat.
    if (client <= 0) return -1;
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        if (seats_[i].taken && seats_[i].player.client == client) return static_cast<int>(i);
    }
    return -1;
}

const Player* Table::At(int seat) const {
    if (seat < 0 || seat >= config_.seats || !seats_[seat].taken) return nullptr;
    // This points into seats_ itself: after the player leaves or moves, it shows whatever the seat
    // holds then. Copy what must outlive that.
    return &seats_[seat].player;
}

// Returns the lowest free seat, or -1 when the table is full.
int Table::FreeSeat() const {
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        if (!seats_[i].taken) return static_cast<int>(i);
    }
    return -1;
}

int Table::Seated() const {
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const SeatState& s) { return s.taken; }));
}

int Table::HumanCount() const {
    return static_cast<int>(
        std::count_if(seats_.begin(), seats_.end(), [](const SeatState& s) { return s.taken && s.player.client > 0; }));
}

// Changes just the connection: stack, cards and any running turn timer stay as they are, so a hand
// can go on across a reconnect. SendSnapshot then brings the new client up to date.
void Table::SetClient(int seat, int client) {
    if (seat >= 0 && seat < config_.seats && seats_[seat].taken) seats_[seat].player.client = client;
}

Json Table::SeatList() const {
    if (config_.mode == TableMode::Tournament) {
        // The tournament table reads the players from 43; its own seat came with the room-in.
        Json list = NewPacket(PT_GAME_READ_ANS_PLAYERS);
        list["tot"] = Seated();
        int n = 0;
        for (std::size_t i = 0; i < seats_.size(); ++i) {
            if (!seats_[i].taken) continue;
            // The fields are numbered from 1 without gaps even when the seats have some: players
            // in seats 2 and 5 give slot1 = 2 and slot2 = 5.
            const std::string k = std::to_string(++n);
            list["slot" + k] = static_cast<int>(i);
            list["name" + k] = seats_[i].player.nick;
            list["money" + k] = Money(seats_[i].player.stack);
            list["avata" + k] = seats_[i].player.avatar;
            list["ready" + k] = seats_[i].player.nation;
            list["r" + k] = 0;
        }
        return list;
    }
    // Other tables get one string with seat, nick, stack, nation and avatar per player, as in
    // "3,Ann,5000,1,7@". Field keeps a nick from adding separators of its own.
    std::string data;
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        const SeatState& s = seats_[i];
        if (!s.taken) continue;
        data += std::to_string(i) + "," + Field(s.player.nick) + "," + std::to_string(s.player.stack) + "," +
                std::to_string(s.player.nation) + "," + std::to_string(s.player.avatar) + "@";
    }
    Json list = NewPacket(PT_HM_SIT_PLAYER_INFO);
    list["data"] = data;
    return list;
}

void Table::SendJoin(int client) {
    Send(client, SeatList());
    if (config_.mode != TableMode::Cash) return;
    Json reserve = NewPacket(PT_HM_SIT_RESERVE);
    // Tells the client whether an empty seat exists to move to; OnSitReserve accepts moves at cash
    // tables only, so other tables return before this.
    reserve["flag"] = FreeSeat() >= 0 ? 1 : 0;
    Send(client, reserve);
}

// Builds the state of the hand as one client may see it: its own hole cards, but for the other
// seats just bets and whether they are still in.
Json Table::Snapshot(int client) const {
    const int own = SeatOf(client);
    Json packet = NewPacket(PT_HM_READ_GAME);
    // The client places the button from "first", a screen seat counted from 1.
    packet["first"] = inHand_ && button_ >= 0 ? ScreenSeat(button_, own, config_.seats) + 1 : 0;
    // Unlike "first", this is the server's seat number. At nine seats, with the button at seat 1
    // and the viewer at seat 7, "dealer" is 1 while "first" is 7 + 1 = 8.
    packet["dealer"] = inHand_ ? button_ : -1;
    Json in = Json::array();
    Json bets = Json::array();
    for (const SeatState& s : seats_) {
        in.push_back(inHand_ && s.inHand && !s.folded ? 1 : 0);
        bets.push_back(Money(s.bet));
    }
    packet["slot"] = in;
    // Folding does not clear this, so a player who folded still gets its own cards back.
    const bool mine = inHand_ && own >= 0 && seats_[own].inHand;
    for (int k = 0; k < 4; ++k) {
        // Element 0 belongs to the viewer, as in the deal packet. With two hole cards, card3 and
        // card4 hold -1 throughout.
        Json card =
            Json::array({mine && k < static_cast<int>(seats_[own].hole.size()) ? seats_[own].hole[k] : -1, -1, -1, -1});
        packet["card" + std::to_string(k + 1)] = card;
    }
    packet["addmoney"] = bets;
    packet["potmoney"] = Json::array({Money(inHand_ ? Pot() : 0), -1, -1, -1, -1});
    packet["flipcard"] = Cards(inHand_ ? board_ : std::vector<Card>{}, 5, kBoardNone);
    packet["flag"] = 0;
    return packet;
}

// Repeats the current turn for this one client, which may have missed Turn's broadcast. The timer
// set by Turn is left alone, so reconnecting does not extend the turn.
void Table::SendSnapshot(int client) {
    Send(client, Snapshot(client));
    if (!inHand_ || actor_ < 0) return;
    Json sequence = NewPacket(PT_HM_SEQUENCE);
    sequence["slot"] = actor_;
    sequence["past_time"] = 0;
    Send(client, sequence);
    Send(client, Offer(actor_));
}

// A seat dealt into the running hand cannot be emptied yet, because its contribution is part of
// the pot; it is marked, and FinishHand calls back here once the hand is over.
void Table::Leave(int seat) {
    if (seat < 0 || seat >= config_.seats || !seats_[seat].taken) return;
    SeatState& s = seats_[seat];
    // Kept aside because the seat is detached or reset before the host is told who left.
    const int client = s.player.client;
    if (inHand_ && s.inHand) {
        // In the hand: it folds when its turn comes (or now), and goes when the hand
        // ends, its chips staying in the pot.
        s.leaving = true;
        // Without a client, Turn gives a seat that is not a house player the short houseThink
        // delay, then TimeOut acts for it: a check when that is free, otherwise a fold. FinishHand
        // also sees 0 and does not report the client to the host a second time.
        s.player.client = 0;
        // This can run on through Advance to the end of the hand, where the seat itself is
        // cleared, so `s` must not be used after it.
        if (actor_ == seat) Apply(seat, Move::Fold, 0);
        if (client > 0) host_.Left(*this, client);
        return;
    }
    // The packet is built before the reset, which erases the nick, and sent after it, so the
    // player who left does not receive it.
    Json gone = NewPacket(PT_DELETE_PLAYER);
    gone["slot"] = seat;
    gone["name"] = s.player.nick;
    s = SeatState{};
    Broadcast(gone);
    if (client > 0) host_.Left(*this, client);
}

// Empties the seat at once and hands the player to the caller without calling host_.Left. Call it
// between hands: the reset also wipes the seat's bet and contribution, which Pot adds up. An empty
// or invalid seat returns a default Player.
Player Table::Remove(int seat) {
    if (seat < 0 || seat >= config_.seats || !seats_[seat].taken) return {};
    Player player = seats_[seat].player;
    Json gone = NewPacket(PT_DELETE_PLAYER);
    gone["slot"] = seat;
    gone["name"] = player.nick;
    seats_[seat] = SeatState{};
    Broadcast(gone);
    return player;
}

// Between hands.

void Table::AddChips(int seat, std::int64_t amount) {
    // The chips wait in topUp until StartHand adds them, so a stack cannot grow in the middle of a
    // hand. Zero and negative amounts are ignored.
    if (seat >= 0 && seat < config_.seats && seats_[seat].taken && amount > 0) seats_[seat].topUp += amount;
}

void Table::SetStack(int seat, std::int64_t stack) {
    // A stack that is in play belongs to the running hand, so the call is dropped for a seat dealt
    // into it.
    if (seat < 0 || seat >= config_.seats || !seats_[seat].taken || (inHand_ && seats_[seat].inHand)) return;
    Player& player = seats_[seat].player;
    const std::int64_t now = std::max<std::int64_t>(stack, 0);
    if (player.stack == now) return;
    player.stack = now;
    // The seats show the new stack at once, as they do after a hand.
    Json money = NewPacket(PT_HM_PLAYER_MONEY);
    money["slot"] = seat;
    money["money"] = Money(now);
    Broadcast(money);
}

// The values wait for the next StartHand, so a hand is played at one level from start to end. The
// flag makes that hand announce the blinds, even if the amounts are unchanged.
void Table::SetBlinds(std::int64_t smallBlind, std::int64_t ante) {
    nextSmallBlind_ = smallBlind;
    nextAnte_ = ante;
    blindsChanged_ = true;
}

// Stops new hands only; a hand already dealt plays to its end. A start already scheduled is turned
// away by the check in StartHand.
void Table::Pause() {
    paused_ = true;
}

void Table::Resume() {
    paused_ = false;
    Kick();
}

// Applies to the next hand dealt and is used up by it; a call during a hand leaves that hand's
// deck alone.
void Table::ScriptDeck(std::vector<Card> cards) {
    scripted_ = std::move(cards);
}

// May be called freely after any change: the guards allow one pending start at a time, so three
// players sitting down in a row schedule a single hand.
void Table::Kick() {
    if (inHand_ || paused_ || startPending_ || resting_) return;
    int ready = 0;
    // Waiting top-ups count, since StartHand adds them before it looks at the stacks.
    for (const SeatState& s : seats_) ready += s.taken && s.player.stack + s.topUp > 0 ? 1 : 0;
    // A cash table waits for a person; tournament tables play on regardless.
    if (ready < 2 || (config_.mode != TableMode::Tournament && HumanCount() == 0)) return;
    startPending_ = true;
    Later(pacing_.street, [this] {
        // Cleared before StartHand, which may still decline; a later Kick can then schedule
        // another try.
        startPending_ = false;
        StartHand();
    });
}

// The hand.

int Table::Next(int from, const std::function<bool(const SeatState&)>& which) const {
    for (int step = 1; step <= config_.seats; ++step) {
        const int seat = ((from + step) % config_.seats + config_.seats) % config_.seats;
        if (which(seats_[seat])) return seat;
    }
    return -1;
}

// Counts the seats that can still win the pot, all-in ones included.
int Table::LiveCount() const {
    return static_cast<int>(
        std::count_if(seats_.begin(), seats_.end(), [](const SeatState& s) { return s.inHand && !s.folded; }));
}

// Counts the seats that can still make a decision, so all-in ones are left out.
int Table::ActorCount() const {
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(),
                                          [](const SeatState& s) { return s.inHand && !s.folded && !s.allIn; }));
}

// The highest bet of the current betting round. Antes are not in it, as they go into `contributed`
// alone.
std::int64_t Table::Highest() const {
    std::int64_t high = 0;
    for (const SeatState& s : seats_) high = std::max(high, s.bet);
    return high;
}

// Adds up the whole hand, folded seats included, so chips need no separate move into a pot when a
// round ends.
std::int64_t Table::Pot() const {
    std::int64_t pot = 0;
    for (const SeatState& s : seats_) pot += s.contributed;
    return pot;
}

// This is a total for the round, not the amount on top. With a big blind of 100 and a raise from
// 100 to 300, the last raise is 200 and the next total must be at least 500.
std::int64_t Table::MinRaiseTo() const {
    return Highest() + std::max(lastRaise_, BigBlind());
}

std::int64_t Table::MaxRaiseTo(int seat) const {
    const SeatState& s = seats_[seat];
    const std::int64_t allIn = s.bet + s.player.stack;
    if (game_ != Game::Omaha) return allIn;
    // Pot limit: call, then raise by the pot after the call.
    const std::int64_t toCall = Highest() - s.bet;
    // With blinds of 50 and 100 in the pot and nothing bet by this seat: 100 + 150 + 100 allows a
    // total of 350, unless the stack is smaller.
    return std::min(allIn, Highest() + Pot() + toCall);
}

bool Table::CanRaise(int seat) const {
    const SeatState& s = seats_[seat];
    if (s.player.stack <= Highest() - s.bet) return false;  // all it has only calls
    // Someone else must be able to answer, and a short all-in does not reopen the betting.
    const int others = Next(seat, [&](const SeatState& o) { return &o != &s && o.inHand && !o.folded && !o.allIn; });
    // raiseMark holds the count of full raises at the seat's last action. If A bets 300 and B goes
    // all-in for 400, the extra 100 is no full raise, the count stays put and A may only call; a
    // full raise by C would let A raise again.
    return others >= 0 && (!s.acted || fullRaises_ > s.raiseMark);
}

void Table::StartHand() {
    // Checked again here because this runs after a delay, in which the table may have been paused.
    if (inHand_ || paused_) return;
    // Settle what happened between hands: new chips, new blinds.
    for (SeatState& s : seats_) {
        if (!s.taken) continue;
        s.player.stack += s.topUp;
        s.topUp = 0;
        // House players at a cash table buy in again when they run dry.
        if (config_.mode == TableMode::Cash && s.player.house && s.player.stack < BigBlind())
            s.player.stack = 100 * BigBlind();
    }
    // The only place where the blinds and ante in force change.
    config_.smallBlind = nextSmallBlind_;
    config_.ante = nextAnte_;
    // Seats in ascending order, which is also the order in which cards are dealt.
    std::vector<int> dealt;
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        SeatState& s = seats_[i];
        const bool in = s.taken && s.player.stack > 0;
        s.inHand = in;
        s.folded = s.allIn = s.acted = false;
        s.bet = s.contributed = 0;
        s.raiseMark = 0;
        s.hole.clear();
        if (in) dealt.push_back(static_cast<int>(i));
    }
    // Players may have left since Kick counted them. The marks just set are taken back, so no seat
    // looks dealt in without a hand.
    if (dealt.size() < 2 || (config_.mode != TableMode::Tournament && HumanCount() == 0)) {
        for (SeatState& s : seats_) s.inHand = false;
        return;
    }
    inHand_ = true;
    showCards_ = false;
    cardsOpened_ = false;
    results_.clear();
    board_.clear();
    round_ = 0;
    fullRaises_ = 0;
    lastRaise_ = BigBlind();
    // The button skips empty seats and players without chips.
    button_ = Next(button_, [](const SeatState& s) { return s.inHand; });

    Json reset = NewPacket(PT_GAME_RESET);
    reset["code"] = 0;
    Broadcast(reset);
    if (blindsChanged_) {
        blindsChanged_ = false;
        Json blind = NewPacket(PT_HM_TOUR_BLIND_UP);
        blind["sb"] = config_.smallBlind;
        Broadcast(blind);
        Json banner = NewPacket(PT_HM_TOUR_ERROR);
        banner["flag"] = 3;
        Broadcast(banner);
    }
    const auto money = [this](int seat) {
        Json packet = NewPacket(PT_HM_PLAYER_MONEY);
        packet["slot"] = seat;
        packet["money"] = Money(seats_[seat].player.stack);
        return packet;
    };
    // Takes a forced bet, limited to the stack: a seat with 30 chips facing a blind of 100 pays 30
    // and is all-in. It records the chips in `contributed` but leaves `bet` to the caller, which
    // sets it for blinds and not for antes.
    const auto put = [this](int seat, std::int64_t amount) {
        SeatState& s = seats_[seat];
        const std::int64_t paid = std::min(amount, s.player.stack);
        s.player.stack -= paid;
        s.contributed += paid;
        if (s.player.stack == 0) s.allIn = true;
        return paid;
    };
    for (const int seat : dealt) Broadcast(money(seat));
    if (config_.ante > 0) {
        // Antes go straight to the pot: they are not part of the betting round.
        for (const int seat : dealt) {
            Json ante = NewPacket(PT_HM_ADD_CHIP);
            ante["slot"] = seat;
            ante["money"] = Money(put(seat, config_.ante));
            ante["flg"] = 0;
            Broadcast(ante);
        }
        for (const int seat : dealt) Broadcast(money(seat));
    }
    // Heads-up the button posts the small blind.
    const auto inHand = [](const SeatState& s) { return s.inHand; };
    // With two players, Next from the button then finds the other seat as the big blind.
    const int small = dealt.size() == 2 ? button_ : Next(button_, inHand);
    const int big = Next(small, inHand);
    for (const auto& [seat, what, amount] :
         {std::tuple{small, 0, config_.smallBlind}, std::tuple{big, 1, BigBlind()}}) {
        const std::int64_t paid = put(seat, amount);
        seats_[seat].bet = paid;
        Json blind = NewPacket(PT_HM_START_BLIND);
        blind["slot"] = seat;
        blind["what"] = what;
        blind["money"] = Money(paid);
        blind["name"] = seats_[seat].player.nick;
        Broadcast(blind);
        Broadcast(money(seat));
    }
    Json pot = NewPacket(PT_HM_POT_MONEY);
    pot["pot_money"] = Money(Pot());
    Broadcast(pot);

    // The deck: the scripted cards first, the rest shuffled.
    deck_ = NewDeck(game_ == Game::ShortDeck);
    // Scripted cards are taken out of the deck before the shuffle and put back in front, so no
    // card can appear twice.
    std::vector<Card> front;
    for (const Card card : scripted_) {
        const auto it = std::find(deck_.begin(), deck_.end(), card);
        if (it == deck_.end()) continue;  // not in this deck, or given twice
        deck_.erase(it);
        front.push_back(card);
    }
    scripted_.clear();
    Shuffle(deck_, random_);
    // Cards leave the deck from the front and none are burned. With two players holding two cards
    // each, scripted cards 1-2 go to the lower seat, 3-4 to the other, 5-7 are the flop, 8 the
    // turn and 9 the river.
    deck_.insert(deck_.begin(), front.begin(), front.end());
    std::size_t next = 0;
    const int holeCards = HoleCards(game_);
    for (const int seat : dealt) {
        for (int k = 0; k < holeCards; ++k) seats_[seat].hole.push_back(deck_[next++]);
    }
    // From here on the front of the deck is the next board card, which DealNext relies on.
    deck_.erase(deck_.begin(), deck_.begin() + static_cast<std::ptrdiff_t>(next));

    // Each player gets the deal with its own cards in element 0.
    const int id = holeCards == 4 ? PT_HM_OMAHA_CARD_GIVE : PT_HM_CARD_GIVE;
    // One packet is built per connected client, since each contains private cards. A player at the
    // table who was not dealt in also gets it, with -1 for its own cards.
    for (const SeatState& viewer : seats_) {
        if (!viewer.taken || viewer.player.client <= 0) continue;
        Json deal = NewPacket(id);
        deal["first"] = button_;
        deal["dealer"] = std::to_string(button_);
        Json slots = Json::array();
        Json addmoney = Json::array();
        for (std::size_t j = 0; j < seats_.size(); ++j) {
            // The dealt seats counted from 1, packed to the front and padded with 0: seats 2 and 5
            // at a six-seat table give 3, 6, 0, 0, 0, 0.
            slots.push_back(j < dealt.size() ? dealt[j] + 1 : 0);
            addmoney.push_back(0);
        }
        deal["slot"] = slots;
        for (int k = 0; k < holeCards; ++k) {
            Json cards = Json::array();
            for (std::size_t j = 0; j < seats_.size(); ++j)
                cards.push_back(j == 0 && viewer.inHand ? viewer.hole[static_cast<std::size_t>(k)] : -1);
            deal["card" + std::to_string(k + 1)] = cards;
        }
        deal["addmoney"] = addmoney;
        deal["potmoney"] = Money(Pot());
        deal["flipcard"] = Cards({}, 5, -1);
        Send(viewer.player.client, deal);
    }
    // Nobody can act until BeginRound, so OnAction drops packets that arrive during the deal's
    // delay.
    actor_ = -1;
    Later(pacing_.deal, [this] { BeginRound(); });
}

void Table::BeginRound() {
    // Equal bets alone do not finish a round; each seat that can act must do so once. This is what
    // gives the big blind its option when the others just call.
    for (SeatState& s : seats_) s.acted = false;
    // Before the flop these values were already set by StartHand, where the big blind counts as
    // the first raise.
    if (round_ > 0) {
        lastRaise_ = BigBlind();
        fullRaises_ = 0;
        for (SeatState& s : seats_) s.raiseMark = 0;
    }
    // Before the flop the seat after the big blind speaks first (heads-up the
    // button); after it the first seat after the button.
    const auto inHand = [](const SeatState& s) { return s.inHand; };
    int from = button_;
    if (round_ == 0) {
        const bool headsUp = std::count_if(seats_.begin(), seats_.end(), inHand) == 2;
        const int small = headsUp ? button_ : Next(button_, inHand);
        from = Next(small, inHand);  // the big blind
    }
    // This is the seat before the first to act, because Advance searches from the one after it.
    // Heads-up before the flop it is the big blind, so the button is found first.
    actor_ = from;
    Advance();
}

// Picks the next step after a deal or an action: finish the hand, move to the next street or give
// the turn to a seat. A raise brings seats back in, since their bet is then below the highest.
void Table::Advance() {
    // With one seat left the pot is won without comparing hands.
    if (LiveCount() <= 1) return EndHand(false);
    const std::int64_t high = Highest();
    const auto waiting = [high](const SeatState& s) {
        return s.inHand && !s.folded && !s.allIn && (!s.acted || s.bet < high);
    };
    // Nobody left to act, or only one who already matches the bet.
    const int next = Next(actor_, waiting);
    // Example: one player is all-in for 80 and the big blind has 100 in but has not acted. It has
    // nobody left to bet against, so it is not asked.
    const bool lone = ActorCount() == 1 && next >= 0 && seats_[next].bet >= high;
    if (next < 0 || lone) {
        // Packets and old timers that arrive during the pause between streets now find no seat to
        // act.
        actor_ = -1;
        return NextStreet();
    }
    actor_ = next;
    Turn();
}

// Describes the choices of the seat to act. Apply works them out again from the table's state, so
// the client's menu does not decide what is allowed.
Json Table::Offer(int seat) const {
    const SeatState& s = seats_[seat];
    const std::int64_t toCall = std::min(Highest() - s.bet, s.player.stack);
    Json offer = NewPacket(PT_HM_RACEMENU_ACTIVE_RESULT);
    offer["slot"] = seat;
    offer["card_round"] = round_;
    offer["check_enable"] = toCall == 0 ? 1 : 0;
    offer["call_enable"] = toCall > 0 ? 1 : 0;
    offer["blind_money"] = Money(BigBlind());
    offer["call_money"] = Money(toCall);
    // Raise amounts are the round's total for the seat; the menu sends the total it chose.
    offer["bet_money"] = Money(std::min(MinRaiseTo(), MaxRaiseTo(seat)));
    offer["pot_money"] = Money(Pot());
    offer["user_money"] = Money(s.player.stack);
    offer["raise_money"] = Money(s.bet);
    // Not limited to the stack, unlike call_money: with 60 chips facing 100 more, call_money is 60
    // and rcall_money is 100.
    offer["rcall_money"] = Money(Highest() - s.bet);
    offer["raise_info"] = CanRaise(seat) ? 1 : 0;
    offer["all_bet_money"] = Money(Highest());
    return offer;
}

void Table::Turn() {
    // The timers below carry this number. Apply raises turnId_ again, so a timer from a finished
    // turn no longer matches and does nothing, even if the same seat is to act once more.
    const int turn = ++turnId_;
    Json sequence = NewPacket(PT_HM_SEQUENCE);
    sequence["slot"] = actor_;
    sequence["past_time"] = 0;
    Broadcast(sequence);
    Broadcast(Offer(actor_));
    const Player& player = seats_[actor_].player;
    if (player.house) {
        // Adds up to half the think time at random: a houseThink of 1000 ms gives 1000 to 1500 ms.
        std::uniform_int_distribution<int> jitter(0, static_cast<int>(pacing_.houseThink.count() / 2));
        Later(pacing_.houseThink + milliseconds(jitter(random_)), [this, turn] { HouseTurn(turn); });
    } else if (player.client <= 0) {
        Later(pacing_.houseThink, [this, turn] { TimeOut(turn); });  // an absent entrant
    } else {
        // The grace comes on top of the turn limit, so an action sent at the last moment can still
        // arrive before the table acts for the player.
        Later(pacing_.turnLimit + pacing_.grace, [this, turn] { TimeOut(turn); });
    }
}

// A house player's view holds its own cards and the board but not the other hands.
TurnView Table::View(int seat) const {
    const SeatState& s = seats_[seat];
    TurnView view;
    view.game = game_;
    view.hole = s.hole;
    view.board = board_;
    view.toCall = std::min(Highest() - s.bet, s.player.stack);
    view.stack = s.player.stack;
    view.pot = Pot();
    view.bigBlind = BigBlind();
    view.canRaise = CanRaise(seat);
    view.maxRaiseTo = MaxRaiseTo(seat);
    // Capped so that the minimum never exceeds the maximum when the stack or pot limit falls short
    // of a full raise.
    view.minRaiseTo = std::min(MinRaiseTo(), view.maxRaiseTo);
    return view;
}

void Table::HouseTurn(int turn) {
    if (turn != turnId_ || actor_ < 0) return;
    const Decision decision = HouseDecide(View(actor_), random_);
    Apply(actor_, decision.move, decision.raiseTo);
}

void Table::TimeOut(int turn) {
    if (turn != turnId_ || actor_ < 0) return;
    // As the client does on its own time-out: check when free, else fold.
    const SeatState& s = seats_[actor_];
    // The bet is compared with the highest, so a big blind that nobody raised checks instead of
    // folding.
    Apply(actor_, s.bet >= Highest() ? Move::Check : Move::Fold, 0);
}

// Packets from anyone but the seat to act are ignored. An action that does not fit is turned into
// one that does: a check facing a bet folds, a call with nothing to call checks, and a raise that
// is not allowed becomes a call.
void Table::OnAction(int client, int raceAttrib, std::int64_t betMoney) {
    const int seat = SeatOf(client);
    if (seat < 0 || seat != actor_ || !inHand_) return;
    const SeatState& s = seats_[seat];
    const std::int64_t toCall = Highest() - s.bet;
    switch (raceAttrib) {
        case kFold:
            return Apply(seat, Move::Fold, 0);
        case kCheck:
            return Apply(seat, toCall > 0 ? Move::Fold : Move::Check, 0);
        case kCall:
            return Apply(seat, toCall > 0 ? Move::Call : Move::Check, 0);
        case kRaise:
            return Apply(seat, CanRaise(seat) ? Move::Raise : Move::Call, betMoney);
        default:
            return;  // not an action the menu sends
    }
}

// The one place where a decision changes the hand. raiseTo matters for Move::Raise alone and is
// the seat's total for the round, not the chips to add.
void Table::Apply(int seat, Move move, std::int64_t raiseTo) {
    if (seat != actor_) return;
    ++turnId_;  // the turn's timers are spent
    SeatState& s = seats_[seat];
    // The highest bet, the amount to call and the raise limits are all read before any chips move,
    // since moving them would change the results.
    const std::int64_t high = Highest();
    const std::int64_t toCall = std::min(high - s.bet, s.player.stack);
    std::int64_t added = 0;
    int attrib = kCheck;
    switch (move) {
        case Move::Fold:
            s.folded = true;
            attrib = kFold;
            break;
        case Move::Check:
            if (toCall > 0) {
                s.folded = true;
                attrib = kFold;
            }
            break;
        case Move::Call:
            added = toCall;
            attrib = kCall;
            break;
        case Move::Raise: {
            // A raise below the minimum is made the minimum; above the limit, the limit.
            const std::int64_t to = std::clamp(raiseTo, std::min(MinRaiseTo(), MaxRaiseTo(seat)), MaxRaiseTo(seat));
            // The lower bound was capped at the maximum because std::clamp needs its bounds in
            // order. Just the difference to what the seat has already bet is paid.
            added = to - s.bet;
            attrib = kRaise;
            // After a bet of 300, an all-in to 350 raises by 50 and leaves both values alone,
            // while a raise to 600 counts as full.
            if (to - high >= lastRaise_) {
                lastRaise_ = to - high;
                ++fullRaises_;
            }
            break;
        }
    }
    added = std::clamp<std::int64_t>(added, 0, s.player.stack);
    // These three move together: what leaves the stack is added both to the round's bet and to the
    // hand's contribution.
    s.player.stack -= added;
    s.bet += added;
    s.contributed += added;
    s.acted = true;
    // Set after a possible increase of fullRaises_, so a player's own raise does not allow it to
    // raise again.
    s.raiseMark = fullRaises_;
    if (s.player.stack == 0 && !s.folded) s.allIn = true;

    Json done = NewPacket(PT_HM_RACEMENU_RESULT_DONE);
    done["slot"] = seat;
    done["race_attrib"] = attrib;
    done["allin"] = s.allIn && added > 0 ? 1 : 0;
    // The chips added by this action, not the total for the round: going from 100 to 300 reports
    // 200.
    done["bet_money"] = Money(added);
    done["call_money"] = Money(toCall);
    Broadcast(done);
    Json money = NewPacket(PT_HM_PLAYER_MONEY);
    money["slot"] = seat;
    money["money"] = Money(s.player.stack);
    Broadcast(money);
    Json pot = NewPacket(PT_HM_POT_MONEY);
    pot["pot_money"] = Money(Pot());
    Broadcast(pot);
    // Must come last: it may announce the next turn or finish the hand, so this action's packets
    // have to be out already.
    Advance();
}

// Tells a player the name of its best hand so far, privately. It needs at least a flop and a seat
// that is still in.
void Table::SendTrace(int seat) {
    const SeatState& s = seats_[seat];
    if (s.player.client <= 0 || !s.inHand || s.folded || board_.size() < 3) return;
    Json trace = NewPacket(PT_BA_CARD_TRACE);
    trace["slot"] = seat;
    trace["str"] = HandName(BestHand(game_, s.hole, board_));
    Send(s.player.client, trace);
}

void Table::NextStreet() {
    // Just the round's bets go back to zero; `contributed` still holds the chips for the pot.
    for (SeatState& s : seats_) s.bet = 0;
    if (round_ >= 3) return Showdown();
    // Everyone all-in but one at most: the hands are turned up and the board runs out.
    if (ActorCount() <= 1 && !cardsOpened_) {
        // The later streets of the same hand pass through here again, so the flag sends the open
        // cards once.
        cardsOpened_ = true;
        Json open = NewPacket(PT_HM_CARD_OPEN);
        open["flag"] = 0;
        for (int k = 0; k < 4; ++k) {
            Json cards = Json::array();
            for (const SeatState& s : seats_)
                cards.push_back(s.inHand && !s.folded && k < static_cast<int>(s.hole.size()) ? s.hole[k] : -1);
            open["card" + std::to_string(k + 1)] = cards;
        }
        Broadcast(open);
    }
    Later(pacing_.street, [this] { DealNext(); });
}

void Table::DealNext() {
    // Runs after a delay, so it checks that the hand is still on.
    if (!inHand_) return;
    ++round_;
    const std::size_t count = round_ == 1 ? 3 : 1;
    Json event = NewPacket(PT_HM_EVENT_CARD_RESULT);
    event["round"] = round_;
    for (std::size_t k = 0; k < 3; ++k) {
        // The turn and river fill cardnum1 and leave the other two at -1.
        const Card card = k < count ? deck_[k] : -1;
        if (k < count) board_.push_back(card);
        event["cardnum" + std::to_string(k + 1)] = card;
    }
    deck_.erase(deck_.begin(), deck_.begin() + static_cast<std::ptrdiff_t>(count));
    Broadcast(event);
    for (std::size_t i = 0; i < seats_.size(); ++i) SendTrace(static_cast<int>(i));
    // NextStreet waits again before the next card, so an all-in board appears street by street;
    // after the river it leads to the showdown.
    if (ActorCount() <= 1) return NextStreet();  // no betting left: the next card
    BeginRound();
}

void Table::Showdown() {
    EndHand(true);
}

// Pays out the hand. `showdown` is false when everyone else folded; then no hands are compared and
// no cards are shown.
void Table::EndHand(bool showdown) {
    for (SeatState& s : seats_) s.bet = 0;
    std::map<int, std::int64_t> contributed;
    std::set<int> live;
    std::map<int, std::uint32_t> scores;
    std::map<int, HandValue> values;
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        const SeatState& s = seats_[i];
        const int seat = static_cast<int>(i);
        if (!s.inHand) continue;
        // Folded seats still count here because their chips are in the pots, but only the seats in
        // `live` can win them.
        contributed[seat] = s.contributed;
        if (s.folded) continue;
        live.insert(seat);
        if (showdown) {
            values[seat] = BestHand(game_, s.hole, board_);
            scores[seat] = values[seat].score;
        } else {
            // A single seat is left, so any equal score will do; the board may be too short to
            // rank a hand.
            scores[seat] = 1;
        }
    }
    const std::map<int, std::int64_t> won = SplitPots(BuildPots(contributed, live), scores, button_, config_.seats);
    std::vector<std::pair<std::int64_t, int>> winners;  // (amount, seat)
    for (const auto& [seat, amount] : won) {
        if (amount > 0) winners.emplace_back(amount, seat);
    }
    // Largest amount first. The sort is stable and `won` is ordered by seat, so equal amounts stay
    // in seat order.
    std::stable_sort(winners.begin(), winners.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    results_.clear();
    for (const auto& [seat, put] : contributed) {
        SeatState& s = seats_[seat];
        const std::int64_t amount = won.contains(seat) ? won.at(seat) : 0;
        s.player.stack += amount;
        // The results are complete before FinishHand calls HandEnded, where the host can use them.
        results_.push_back({seat, s.player.userId, amount - put, amount > 0, s.player.stack});
        Json result = NewPacket(PT_HM_GAME_PLAYER_RESULT);
        result["slot"] = seat;
        result["money"] = Money(s.player.stack);
        result["jmoney1"] = 0;
        result["jmoney2"] = 0;
        // The net result: a seat that put in 300 and gets 700 shows 400. "win" depends on the
        // amount received instead, so a seat that put in 500 and takes 400 wins with -100.
        result["earn_money"] = Money(amount - put);
        const bool shown = showdown && !s.folded;
        result["trace"] = shown ? HandName(values[seat]) : "";
        result["win"] = amount > 0 ? 1 : 0;
        result["die_win"] = showdown ? -1 : 0;
        result["die"] = s.folded ? 1 : 0;
        std::vector<Card> best;
        if (shown) best.assign(values[seat].cards.begin(), values[seat].cards.end());
        result["cards"] = Cards(best, 5);
        result["real_card"] = Cards(shown ? s.hole : std::vector<Card>{}, 5);
        // The winners' best five light up; "data" names the seat whose cards those are.
        result["data"] = std::to_string(shown && amount > 0 ? seat : -1);
        Broadcast(result);
    }
    Json eat = NewPacket(PT_HM_PLAYER_EAT_CHIP);
    // The packet has room for five winners; since they are sorted, the largest shares are the ones
    // listed.
    const std::size_t shares = std::min<std::size_t>(winners.size(), 5);
    eat["tot"] = static_cast<int>(shares);
    for (std::size_t k = 0; k < 5; ++k) {
        eat["slot" + std::to_string(k + 1)] = k < shares ? winners[k].second : -1;
        eat["money" + std::to_string(k + 1)] = Money(k < shares ? winners[k].first : 0);
    }
    Broadcast(eat);
    Json winner = NewPacket(PT_HM_GAME_WINNER);
    for (std::size_t k = 0; k < 3; ++k)
        winner["winslot" + std::to_string(k + 1)] = k < winners.size() ? winners[k].second : -1;
    Broadcast(winner);
    FinishHand();
}

void Table::FinishHand() {
    // Must be cleared before the loop below, or Leave would again only mark the seats instead of
    // emptying them.
    inHand_ = false;
    actor_ = -1;
    showCards_ = true;
    // Players that asked to leave, or whose socket closed, go now.
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        SeatState& s = seats_[i];
        if (!s.taken || !s.leaving) continue;
        const int client = s.player.client;
        if (client > 0) {
            Json result = NewPacket(PT_EXIT_PLAYER_RESULT);
            result["slot"] = static_cast<int>(i);
            Send(client, result);
        }
        // With the client cleared, Leave does not report to the host; that happens once, below,
        // after the seat is empty.
        s.player.client = 0;
        s.leaving = false;
        Leave(static_cast<int>(i));
        if (client > 0) host_.Left(*this, client);
    }
    // Set before the host is called, so that a Sit or Resume from within HandEnded cannot start a
    // hand before the pause is over.
    resting_ = true;
    host_.HandEnded(*this);
    Later(pacing_.handPause, [this] { AfterHand(); });
}

// Seat moves come before Kick, so the next hand is dealt to the new seats. resting_ must be
// cleared first, or Kick would return at once.
void Table::AfterHand() {
    showCards_ = false;
    resting_ = false;
    ApplyMoves();
    Kick();
}

void Table::ApplyMoves() {
    // Reserved seat moves take effect between hands.
    bool moved = false;
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        const int to = seats_[i].moveTo;
        // A reservation is used up whether or not it succeeds; if the target has been taken
        // meanwhile, the player stays put.
        seats_[i].moveTo = -1;
        if (to < 0 || !seats_[i].taken || seats_[to].taken) continue;
        // The whole seat state moves, so stack, waiting top-up and connection go along.
        seats_[to] = std::move(seats_[i]);
        seats_[i] = SeatState{};
        Json gone = NewPacket(PT_DELETE_PLAYER);
        gone["slot"] = static_cast<int>(i);
        gone["name"] = seats_[to].player.nick;
        Broadcast(gone);
        moved = true;
    }
    if (moved) {
        Broadcast(SeatList());
        Json reserve = NewPacket(PT_HM_NOTIFY_SIT_RESERVE);
        // One empty name per seat clears the reservations on the clients: six seats need five
        // commas.
        reserve["data"] = std::string(static_cast<std::size_t>(config_.seats - 1), ',');
        Broadcast(reserve);
    }
}

// The client's other packets.

void Table::OnAway(int client, bool on) {
    const int seat = SeatOf(client);
    if (seat < 0) return;
    // Changes what the others see, not the play: an away seat is still dealt in and its turns run
    // on the usual timer.
    seats_[seat].away = on;
    Json away = NewPacket(PT_HM_GAME_AWAY);
    away["slot"] = seat;
    away["on"] = on ? 1 : 0;
    Broadcast(away);
}

void Table::OnChat(int client, const std::string& text) {
    const int seat = SeatOf(client);
    if (seat < 0 || text.empty()) return;
    Json chat = NewPacket(PT_GAME_CHAT_ROOM);
    chat["slot"] = seat;  // the sender's own seat, whatever the packet said
    // At most 200 bytes, cut before a character rather than inside one.
    std::size_t length = std::min<std::size_t>(text.size(), 200);
    while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    // Going back past UTF-8 continuation bytes finds the start of the character: if a three-byte
    // one fills bytes 199 to 201, the text is cut to 199 bytes.
    chat["str"] = text.substr(0, length);
    Broadcast(chat);
}

// Reserves or cancels leaving at the end of the hand; a player who is not in the hand leaves
// immediately.
void Table::OnExitReserve(int client, bool exit) {
    const int seat = SeatOf(client);
    if (seat < 0) return;
    SeatState& s = seats_[seat];
    // A folded player counts as not playing: its client goes now, while Leave keeps the seat and
    // its contribution until the hand ends.
    const bool playing = inHand_ && s.inHand && !s.folded;
    if (exit && !playing) {
        // Not in a hand: the player goes at once.
        Json result = NewPacket(PT_EXIT_PLAYER_RESULT);
        result["slot"] = seat;
        Send(client, result);
        // Leave would otherwise report the client itself, and the host would be told twice.
        s.player.client = 0;
        Leave(seat);
        host_.Left(*this, client);
        return;
    }
    // FinishHand acts on this mark, so withdrawing the request before then keeps the seat.
    s.leaving = exit;
    Json notify = NewPacket(PT_EXIT_PLAYER_NOTIFY);
    notify["slot"] = seat;
    notify["exit"] = exit ? 1 : 0;
    Broadcast(notify);
    Json hold = NewPacket(PT_ROOMS_HOLD_ANS);
    hold["hold"] = exit ? 1 : 0;
    Send(client, hold);
}

// Reserves a move to another seat and sends the list of reservations to the table. Whoever
// reserved a seat first keeps it, and a new choice replaces the player's earlier one.
void Table::OnSitReserve(int client, int seat) {
    const int own = SeatOf(client);
    if (own < 0 || config_.mode != TableMode::Cash) return;
    std::vector<std::string> names(static_cast<std::size_t>(config_.seats));
    const bool free = seat >= 0 && seat < config_.seats && !seats_[seat].taken;
    bool takenByOther = false;
    for (const SeatState& s : seats_)
        takenByOther = takenByOther || (s.taken && s.moveTo == seat && &s != &seats_[own]);
    if (free && !takenByOther) seats_[own].moveTo = seat;
    // Each name stands at the position of the seat wanted: with six seats and Ann waiting for seat
    // 2 the string is ",,Ann,,,".
    for (const SeatState& s : seats_) {
        if (s.taken && s.moveTo >= 0) names[static_cast<std::size_t>(s.moveTo)] = Field(s.player.nick);
    }
    // A refused request is marked in the field of the seat asked for, unless the name of the
    // player who reserved it is already there.
    if ((!free || takenByOther) && seat >= 0 && seat < config_.seats && names[static_cast<std::size_t>(seat)].empty())
        names[static_cast<std::size_t>(seat)] = "-not-";
    std::string data;
    for (std::size_t i = 0; i < names.size(); ++i) data += (i ? "," : "") + names[i];
    Json reserve = NewPacket(PT_HM_NOTIFY_SIT_RESERVE);
    reserve["data"] = data;
    Broadcast(reserve);
    // Between hands the move happens now; during a hand it waits for AfterHand.
    if (!inHand_) ApplyMoves();
}

void Table::OnShowCards(int client) {
    const int seat = SeatOf(client);
    // Showing is possible from FinishHand until AfterHand. The hole cards stay in the seat until
    // the next deal, so a player who folded or won without a showdown can show them too.
    if (seat < 0 || !showCards_ || seats_[seat].hole.empty()) return;
    // The cards shown are the seat's own, whatever the packet claimed.
    std::string cards;
    // Each card is followed by a comma, the last one included, as in "12,40,".
    for (const Card card : seats_[seat].hole) cards += std::to_string(card) + ",";
    Json show = NewPacket(PT_HM_SHOW_CARDS);
    show["slot"] = seat;
    show["card"] = cards;
    Broadcast(show);
}

}  // namespace cardroom::standin::poker
