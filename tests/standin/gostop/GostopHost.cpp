// A Go-Stop room of the stand-in: the client's rules engine plays the
// server's part, a simple automatic opponent takes the other seat, and the
// packets travel as the stand-in's own texts.
#include "GostopHost.h"

#include "../Handlers.h"

#include "engine/FrameClock.h"
#include "gostop/engine/KMatgoAutoPlayer.h"
#include "gostop/engine/KMatgoOutput.h"
#include "gostop/engine/KMatgoServer.h"

#include <QDateTime>
#include <QPointer>
#include <QWebSocket>

#include <random>

namespace cardroom::standin::gostop {

namespace {

// What the room sends of the Go-Stop set.
enum ServerPacket : int {
    kGiveCards = 20000,
    kSelectMsg = 20001,
    kSelectMsgDone = 20003,
    kSelectMyPae = 20004,
    kHitFloor = 20006,
    kEventMsg = 20007,
    kDecToPlayer = 20008,
    kBombAddCard = 20009,
    kEatPae = 20010,
    kSetCardMark = 20012,
    kScoreInfo = 20014,
    kFinalScore = 20016,
    kGameReset = 20018,
    kFloorEvent = 20019,
    kUserMoney = 20020,
    kGukjinMove = 20021,
    kArrangeFloor = 20025,
    kDebugData = 20029,
    kRoomsHoldAns = 71,
    kExitNotify = 214,
    kExitResult = 215,
};
constexpr const char* kOpponentName = "컴퓨터";
constexpr int kOpponentAvata = 3;
constexpr int kCpuGameOffered = 1;
constexpr int kSelectGameId = 15;

// One table: the client in its server seat, the opponent in the other.
class Table : public Matgo::KMatgoOutput {
public:
    Table(Standin& server, Client& client, int seat, std::int64_t stake, std::uint64_t seed)
        : server_(server),
          socket_(client.socket),
          clientId_(client.id),
          seat_(seat),
          answers_(seed + 1),
          bot_(engine, seed) {
        engine.AddOutput(this);
        engine.dealLayout.clear();  // a fair shuffle, no rigged deal
        engine.roomEnti = int(stake);
        bot_.plays = {seat != 0, seat != 1};
        // Each acknowledged step comes from the client; the opponent's comes with it.
        bot_.reportsAnimations = false;
        // The opponent plays a dealt 총통 out rather than winning with it before
        // the first card: every game reaches the client's turn. Other questions
        // get a random answer.
        bot_.answer = [this](int, int type, const std::string&) {
            if (type == int(Matgo::SelectKind::총통)) return kPlayOn;
            return 1 + std::uniform_int_distribution<int>(0, 1)(answers_);
        };
    }
    ~Table() override { engine.RemoveOutput(this); }

    Matgo::KMatgoServer engine;
    int Seat() const { return seat_; }
    int Other() const { return 1 - seat_; }
    bool Gone() const { return left || !socket_ || socket_->state() != QAbstractSocket::ConnectedState; }

    void Send(const Json& packet) {
        if (Gone()) return;
        const std::string text = Write(packet);
        socket_->sendTextMessage(QString::fromStdString(text));
        server_.Log("-> " + std::to_string(clientId_) + " " + text);
    }

    // A new game: its id for the game log, then the deal.
    void StartGame(const std::string& gameId) {
        Json id = NewPacket(kSelectMsg);
        id["slot"] = seat_;
        id["type"] = kSelectGameId;
        id["data"] = gameId;
        Send(id);
        engine.PressGameStart();
    }

    void OfferGame() {
        Json offer = NewPacket(PT_MATGO_CPU_GAME);
        offer["flag"] = kCpuGameOffered;
        Send(offer);
    }

    // The engine's packets, written for the client.
    void PT_MATGO_GIVECARDS(int first, const std::string& cards, const std::string& floor,
                            const std::string& mission) override {
        // The client fills its own hand from the first ten numbers; the
        // opponent's hand is not sent.
        Json p = NewPacket(kGiveCards);
        p["first"] = first;
        p["mission"] = mission;
        p["cards"] = HandOf(cards, seat_);
        p["floor"] = floor;
        Send(p);
    }
    void PT_MATGO_SELECT_MSG(int slot, int type, const std::string& data) override {
        Json p = NewPacket(kSelectMsg);
        p["slot"] = slot;
        p["type"] = type;
        p["data"] = data;
        Send(p);
    }
    void PT_MATGO_SELECT_MSG_DONE() override { Send(NewPacket(kSelectMsgDone)); }
    void PT_MATGO_SELECT_MYPAE(int slot) override {
        Json p = NewPacket(kSelectMyPae);
        p["slot"] = slot;
        Send(p);
    }
    void PT_MATGO_HIT_FLOOR(int slot, int starttype, int cardnum, int floorindex) override {
        Json p = NewPacket(kHitFloor);
        p["slot"] = slot;
        p["starttype"] = starttype;
        p["cardnum"] = cardnum;
        p["floorindex"] = floorindex;
        Send(p);
    }
    void PT_MATGO_EVENT_MSG(int type, const std::string& data, int count) override {
        Json p = NewPacket(kEventMsg);
        p["type"] = type;
        p["data"] = data;
        p["count"] = count;
        Send(p);
    }
    void PT_MATGO_DECTOPLAYER(int slot, int cardnum) override {
        Json p = NewPacket(kDecToPlayer);
        p["slot"] = slot;
        p["cardnum"] = cardnum;
        Send(p);
    }
    void PT_MATGO_BOMB_ADDCARD(int slot, int card1, int card2, int card3, int bomb) override {
        Json p = NewPacket(kBombAddCard);
        p["slot"] = slot;
        p["card1"] = card1;
        p["card2"] = card2;
        p["card3"] = card3;
        p["bomb"] = bomb;
        Send(p);
    }
    void PT_MATGO_EAT_PAE(int type, int slot, int floorindex, int cardnum, int eatpos, int last) override {
        Json p = NewPacket(kEatPae);
        p["slot"] = slot;
        p["type"] = type;
        p["floorindex"] = floorindex;
        p["eatpos"] = eatpos;
        p["cardnum"] = cardnum;
        p["last"] = last;
        Send(p);
    }
    void PT_MATGO_SET_CARDMARK(int slot, const std::string& cardnum, const std::string& mark) override {
        if (slot != seat_) return;  // the marks list the whole hand: only the client's own
        Json p = NewPacket(kSetCardMark);
        p["slot"] = slot;
        p["cardnum"] = cardnum;
        p["mark"] = mark;
        Send(p);
    }
    void PT_MATGO_SCORE_INFO(int slot, int score, int 멍따, int 멍박, int 피박, int 광박, int buckCount, int shakeCount,
                             int goCount) override {
        Json p = NewPacket(kScoreInfo);
        p["slot"] = slot;
        p["score"] = score;
        p["mt"] = 멍따;
        p["mb"] = 멍박;
        p["pb"] = 피박;
        p["kb"] = 광박;
        p["buckCount"] = buckCount;
        p["shakeCount"] = shakeCount;
        p["goCount"] = goCount;
        Send(p);
    }
    void PT_MATGO_FINAL_SCORE(int slot, int score1, int score2, int score3, int score4, int score,
                              const std::string& totalScore, const std::string& totalMoney, int 멍박, int 피박,
                              int 광박, int 고박, int shakeCount, int goCount, const std::string& 흔들기,
                              const std::string& 고횟수, int special, int mission) override {
        Json p = NewPacket(kFinalScore);
        p["slot"] = slot;
        p["special"] = special;
        p["score1"] = score1;
        p["score2"] = score2;
        p["score3"] = score3;
        p["score4"] = score4;
        p["score"] = score;
        p["totalScore"] = totalScore;
        p["totalMoney"] = totalMoney;
        p["mb"] = 멍박;
        p["pb"] = 피박;
        p["kb"] = 광박;
        p["gb"] = 고박;
        p["shakeCount"] = shakeCount;
        p["goCount"] = goCount;
        p["shake"] = 흔들기;
        p["go"] = 고횟수;
        p["mission"] = mission;
        Send(p);
        SendBoard();
    }
    void PT_MATGO_GAME_RESET() override {
        Send(NewPacket(kGameReset));
        if (leaving)
            Leave();
        else
            OfferGame();
    }
    // The client goes: its exit result, and its seat is free again.
    void Leave() {
        leaving = false;
        Json result = NewPacket(kExitResult);
        result["slot"] = seat_;
        Send(result);
        left = true;
        server_.lobby().Leave(clientId_);
    }
    void PT_MATGO_FLOOR_EVENT(int floor, int type) override {
        Json p = NewPacket(kFloorEvent);
        p["floor"] = floor;
        p["type"] = type;
        Send(p);
    }
    void PT_MATGO_USER_MONEY(int slot, int type, int money) override {
        Json p = NewPacket(kUserMoney);
        p["slot"] = slot;
        p["type"] = type;
        p["money"] = money;
        Send(p);
        // The client's account follows its seat's money.
        if (slot == seat_) {
            if (Account* a = Owner()) a->money += money - moneySeen_;
            moneySeen_ = money;
        }
    }
    void PT_MATGO_GUKJIN_MOVE(int slot, int source, int target, int type) override {
        Json p = NewPacket(kGukjinMove);
        p["slot"] = slot;
        p["source"] = source;
        p["target"] = target;
        p["type"] = type;
        Send(p);
    }
    void PT_MATGO_ARRANGE_FLOOR() override { Send(NewPacket(kArrangeFloor)); }

    std::string userId;
    int moneySeen_ = 0;
    bool leaving = false;  // the exit is reserved for the end of the game
    bool left = false;     // the client has gone from the table

private:
    Account* Owner() { return userId.empty() ? nullptr : server_.accounts().Find(userId); }

    // The engine's board at the end of a game, for tests to hold the table
    // against: "mypae1"/"mypae2" the hands, "floor" "i,cards&" per slot,
    // "eat1"/"eat2" the four piles of a seat as "광#열끗#띠#피" card lists.
    void SendBoard() {
        const auto list = [](const std::vector<Matgo::MatgoCard>& cards) {
            std::vector<int> numbers;
            for (const Matgo::MatgoCard& c : cards) numbers.push_back(c.cardnum);
            return Matgo::CardList(numbers);
        };
        Json p = NewPacket(kDebugData);
        for (int s = 0; s < 2; ++s)
            p["mypae" + std::to_string(s + 1)] = Matgo::CardList(engine.users[std::size_t(s)].myPae);
        std::string floor;
        for (int f = 0; f < Matgo::KMatgoServer::FLOORTOT; ++f)
            floor += std::to_string(f) + "," + list(engine.floors[std::size_t(f)].cards) + "&";
        p["floor"] = floor;
        for (int s = 0; s < 2; ++s) {
            const Matgo::MUser& u = engine.users[std::size_t(s)];
            p["eat" + std::to_string(s + 1)] =
                list(u.광버퍼) + "#" + list(u.열끗버퍼) + "#" + list(u.띠버퍼) + "#" + list(u.피버퍼);
        }
        Send(p);
    }

    // The ten numbers of `seat` from the engine's twenty.
    static std::string HandOf(const std::string& cards, int seat) {
        std::string out;
        int n = 0;
        std::size_t start = 0;
        for (std::size_t comma; (comma = cards.find(',', start)) != std::string::npos; start = comma + 1, ++n)
            if (n / 10 == seat) out += cards.substr(start, comma - start + 1);
        return out;
    }

    static constexpr int kPlayOn = 2;  // the answer that declines an instant win

    Standin& server_;
    QPointer<QWebSocket> socket_;
    int clientId_;
    int seat_;
    std::mt19937_64 answers_;
    Matgo::KMatgoAutoPlayer bot_;
};

struct StoredLog {
    std::string id;
    std::string date;
    std::string text;
};

struct Rooms {
    std::map<int, std::unique_ptr<Table>> tables;  // by client id
    std::vector<StoredLog> logs;                   // oldest first
    int nextGame = 1;
    std::mt19937_64 seeds{std::random_device{}()};
};

Rooms& RoomsOf(Standin& server) {
    static std::map<const Standin*, Rooms> all;
    return all[&server];
}

// The table of the client while it still sits there; nullptr otherwise.
Table* TableOf(Rooms& rooms, int clientId) {
    const auto it = rooms.tables.find(clientId);
    return it == rooms.tables.end() || it->second->Gone() ? nullptr : it->second.get();
}

// Tables whose client has closed its socket end with it.
void DropGone(Rooms& rooms) {
    std::erase_if(rooms.tables, [](const auto& entry) { return entry.second->Gone(); });
}

Json Players(const Table& table, const std::string& nick, std::int64_t money, int avata) {
    Json p = NewPacket(PT_GAME_READ_ANS_PLAYERS);
    p["tot"] = 2;
    const auto seatKeys = [&](int n, int slot, const std::string& name, double m, int av) {
        const std::string k = std::to_string(n);
        p["slot" + k] = slot;
        p["name" + k] = name;
        p["money" + k] = Number(m);
        p["avata" + k] = av;
        p["ready" + k] = 0;
        p["r" + k] = 0;
    };
    seatKeys(1, table.Seat(), nick, double(money), avata);
    seatKeys(2, table.Other(), kOpponentName, double(table.engine.users[std::size_t(table.Other())].money),
             kOpponentAvata);
    return p;
}

}  // namespace

void JoinDone(Standin& server, Client& from, const Packet&) {
    const Account* account = SignedInAccount(server, from, "Go-Stop join");
    if (!account) return;
    // A client sits in one room at the most.
    Room* room = server.lobby().RoomOfClient(from.id);
    const int seat = room && room->kind == kGoStop ? room->clientSeats[from.id] : -1;
    if (seat < 0 || seat > 1) {
        server.Log("client " + std::to_string(from.id) + ": Go-Stop join without a Go-Stop seat, ignored");
        return;
    }
    Rooms& rooms = RoomsOf(server);
    DropGone(rooms);
    // The frame clock runs the engine's turns in real time.
    if (!FrameClock::Instance().IsRealtime()) FrameClock::Instance().RunRealtime();

    auto table = std::make_unique<Table>(server, from, seat, room->smallBlind, rooms.seeds());
    const std::int64_t brought = room->seated.contains(seat) ? room->seated[seat] : account->money;
    table->userId = account->id;
    table->engine.users[std::size_t(seat)].money = int(brought);
    table->moneySeen_ = int(brought);
    const int other = 1 - seat;
    table->engine.users[std::size_t(other)].money =
        int(room->seated.contains(other) ? room->seated[other] : Matgo::KMatgoServer::kStartMoney);
    table->Send(Players(*table, account->nick, brought, account->avata));
    table->OfferGame();
    rooms.tables[from.id] = std::move(table);
}

void TablePacket(Standin& server, Client& from, const Packet& packet) {
    Rooms& rooms = RoomsOf(server);
    Table* seated = TableOf(rooms, from.id);
    if (!seated) {
        server.Log("client " + std::to_string(from.id) + ": Go-Stop packet outside a Go-Stop table, ignored");
        return;
    }
    Table& table = *seated;
    Matgo::KMatgoServer& engine = table.engine;
    const int slot = int(packet.Int("slot", -1));
    switch (packet.protocol) {
        case PT_MATGO_CPU_GAME:
            if (packet.Int("flag", -1) == 0 && !engine.IsPlaying())
                table.StartGame("MG" + std::to_string(rooms.nextGame++));
            break;
        case PT_MATGO_SELECT_MSG_RET:
            engine.OnSelectMsgRet(slot, int(packet.Int("type")), int(packet.Int("select")));
            break;
        case PT_MATGO_SELECT_MYPAE_RET:
            // The client names its screen seat; the card decides whose it is.
            engine.OnSelectMyPaeRet(table.Seat(), int(packet.Int("cardnum", -1)));
            break;
        case PT_MATGO_ACTION_DONE:
        case PT_MATGO_GIVE_CARD_DONE:
            // The client's acknowledgement passes; the opponent's goes with it.
            engine.OnActionDone(table.Seat());
            engine.OnActionDone(table.Other());
            break;
        case PT_MATGO_GUKJIN_MOVE:
            // Only the client's own gukjin card moves, whichever seat it names.
            engine.OnGukjinMove(table.Seat(), int(packet.Int("source", -1)), int(packet.Int("target", -1)),
                                int(packet.Int("type", -1)));
            break;
        case PT_MATGO_GAME_FINISH:
            if (!engine.IsPlaying()) engine.OnGameFinish();
            break;
        case PT_MATGO_REQUEST_SCOREINFO:
            engine.OnRequestScoreInfo();
            break;
        case PT_STILL_ALIVE:
        case PT_MATGO_FIRST_SELECT_DONE:
            break;
        default:
            break;
    }
}

bool ExitReserve(Standin& server, Client& from, bool exit) {
    Table* seated = TableOf(RoomsOf(server), from.id);
    if (!seated) return false;
    Table& table = *seated;
    if (exit && !table.engine.IsPlaying()) {
        table.Leave();  // the table itself goes with the next join's clean-up
        return true;
    }
    table.leaving = exit;
    Json notify = NewPacket(kExitNotify);
    notify["slot"] = table.Seat();
    notify["exit"] = exit ? 1 : 0;
    table.Send(notify);
    Json hold = NewPacket(kRoomsHoldAns);
    hold["hold"] = exit ? 1 : 0;
    table.Send(hold);
    return true;
}

PageReply GameLogs(Standin& server, const PageRequest& request) {
    Rooms& rooms = RoomsOf(server);
    const std::string id = request.Param("userid");
    const std::string type = request.Param("type");
    if (id.empty()) return {400, "no game id", {}};
    if (type == "write") {
        std::erase_if(rooms.logs, [&](const StoredLog& l) { return l.id == id; });
        rooms.logs.push_back({id,
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString(),
                              request.Param("gamelog")});
        return {200, "1", {}};
    }
    if (type == "read") {
        for (const StoredLog& l : rooms.logs)
            if (l.id == id) return {200, l.text, {}};
        return {404, "no such game", {}};
    }
    return {400, "type is write or read", {}};
}

PageReply GameLogList(Standin& server, const PageRequest&) {
    const Rooms& rooms = RoomsOf(server);
    std::string out;
    for (auto it = rooms.logs.rbegin(); it != rooms.logs.rend(); ++it) out += it->id + "^" + it->date + "#";
    return {200, out, {}};
}

}  // namespace cardroom::standin::gostop
