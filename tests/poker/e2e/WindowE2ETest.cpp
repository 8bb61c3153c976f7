// The client's whole window at the poker tables against the stand-in, by
// real clicks from the sign-in on: a cash hand from the buy-in to the
// showdown and back to the lobby, a split pot after an all-in, a turn the
// table plays for an idle player, a rejoin in the middle of a hand, a
// tournament from the application to the win, and one that ends in an
// elimination with the re-buy declined. Frames run in real time, as
// the window runs them; the packets the client sent are read back from the
// stand-in exactly as they arrived.
#include "StandinProcess.h"
#include "app/Profile.h"
#include "app/RunProfile.h"
#include "engine/Component.h"
#include "engine/ItemPath.h"
#include "lobby/lobby/WindowPopupImg.h"
#include "lobby/rooms/WindowBuyin.h"
#include "lobby/rooms/WindowHoldem.h"
#include "poker/TableChannel.h"
#include "poker/betting/BettingPanel.h"
#include "poker/dealer/DealerCtrl.h"
#include "poker/dealer/GameCtrl.h"
#include "poker/seat/PlayerCtrl.h"
#include "protocol/protocol.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/packs/AvatarSex.h"
#include "shell/packs/ClipPlayer.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/SceneMgr.h"
#include "shell/state/MyInfo.h"
#include "support/ClipRecorder.h"
#include "support/PacketLog.h"
#include "support/RealTime.h"
#include "support/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

Q_IMPORT_QML_PLUGIN(Cardroom_AppPlugin)

namespace cardroom {
namespace {

class PokerWindowTest : public ::testing::Test {
protected:
    explicit PokerWindowTest(standin::StandinProcess::Setup setup = {.extraArgs = {"--seed", "3", "--quick"}})
        : standin(std::move(setup)) {}

    void SetUp() override {
        ASSERT_TRUE(standin.Started()) << standin.Error();
        ClipPlayer::SetCurrent(&sounds);
        TableChannel::Reset();
        const std::string profile = R"({"connection": "TestServer", "testWWWRoot": ")" +
                                    standin.WebRoot().toStdString() + R"(", "testServerURL": ")" +
                                    standin.WsUrl().toStdString() + R"(", "testServerTournaURL": ")" +
                                    standin.TournaUrl().toStdString() + "\"}";
        RunProfile::Set(*Profile::Parse(profile, nullptr));
        WebSocketClientMgr::FindProfile = [this] {
            ServerProfile p;
            p.connection = ConnectWhere::TestServer;
            p.testServerURL = standin.WsUrl();
            p.testServerTournaURL = standin.TournaUrl();
            // Whether there is a second channel at all is read from the live
            // tournament address, whatever the server choice.
            p.serverTournaURL = standin.TournaUrl();
            return p;
        };
        WebSocketClientMgr::Error = false;
        WindowPopupImg::opened = true;
        // A sign-in without a tournament address folds the tournament channel
        // into the main one for good: each test starts with its own again.
        MyInfo::Instance().tournaChanel = 1;
    }
    void TearDown() override {
        for (const QString& w : d.TakeWarnings()) ADD_FAILURE() << w.toStdString();
        RunProfile::Set(Profile::Defaults());
        WebSocketClientMgr::FindProfile = nullptr;
        ClipPlayer::SetCurrent(nullptr);
    }

    bool Pump(const std::function<bool()>& done, int ms = 15000) {
        return test::Pump(d, done, ms, test::Pace::WallClock);
    }
    void Wait(double seconds) {
        QElapsedTimer t;
        t.start();
        Pump([&] { return t.elapsed() >= qint64(seconds * 1000); }, int(seconds * 1000) + 1000);
    }

    // --- what the client read and what it sent

    QList<QJsonObject> Got(int id, int channel = 0) const { return packets->All(id, channel); }
    int Count(int id, int channel = 0) const { return packets->Count(id, channel); }
    // The newest of them; empty when none came, so that a check fails rather than the run.
    QJsonObject Newest(int id, int channel = 0) const { return packets->Newest(id, channel); }
    QString NewestRaw(int id, const std::string& channel = "main") const {
        const QStringList all = Raw(id, channel);
        return all.isEmpty() ? QString() : all.last();
    }
    QStringList Raw(int id, const std::string& channel = "main") const {
        return test::TextsOf(standin.Texts(channel), id);
    }
    // The ids of every packet the client sent on a channel, in order.
    QList<int> SentIds(const std::string& channel = "main") const {
        QList<int> out;
        for (const std::string& t : standin.Texts(channel))
            out.append(QJsonDocument::fromJson(QByteArray::fromStdString(t)).object().value("protocol").toInt());
        return out;
    }
    static QString W(const std::string& text) { return QString::fromStdString(text); }
    // The stand-in's id of the newest socket of `user` on `channel`.
    int ClientOf(const QString& channel = "main") const {
        const auto reply = standin.Get("/control/clients");
        if (!reply) return -1;
        int id = -1;
        for (const QJsonValue v : QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).array())
            if (v["channel"].toString() == channel && v["user"].toString() == QLatin1String("tester"))
                id = std::max(id, v["client"].toInt());
        return id;
    }

    // --- the window

    bool InLobby() const {
        return SceneMgr::Instance && SceneMgr::Instance->CurrentScene() == SceneMgr::kLobby &&
               d.Visible(QStringLiteral("Money")) && d.Text(QStringLiteral("Money")) != QLatin1String("0") &&
               !d.Visible(QStringLiteral("Cover"));
    }
    void TypeLogin() {
        ASSERT_TRUE(Pump([&] {
            return d.Visible(QStringLiteral("LoginButton")) && !d.Visible(QStringLiteral("Cover"));
        })) << "the login window";
        d.Fill(QStringLiteral("IdField"), QStringLiteral("tester"));
        d.Fill(QStringLiteral("PassField"), QStringLiteral("test1234"));
        ASSERT_TRUE(d.Click(QStringLiteral("LoginButton")));
    }
    void SignIn() {
        ASSERT_TRUE(d.Load(QUrl(QStringLiteral("qrc:/Cardroom/App/Main.qml"))));
        packets = test::PacketLog::Attach(d.Root());
        TypeLogin();
        ASSERT_TRUE(Pump([&] { return InLobby(); })) << "signed in";
    }
    GameSlot* Slot(int channel = 0) const {
        WebSocketClient* c =
            WebSocketClientMgr::Instance ? WebSocketClientMgr::Instance->GetWebClient(channel) : nullptr;
        return c ? c->GetGameSlot() : nullptr;
    }
    // The tab asks to sign in again whenever the second channel is down.
    static bool TournaConnected() {
        WebSocketClient* c = WebSocketClientMgr::Instance
                                 ? WebSocketClientMgr::Instance->GetWebClient(MyInfo::Instance().tournaChanel)
                                 : nullptr;
        return c && c->Connected;
    }
    bool AtTable() const {
        auto* dealer = Component::FindFirst<DealerCtrl>();
        return SceneMgr::Instance->CurrentScene() == SceneMgr::kTable && dealer && dealer->IsLoadDone() &&
               !d.Visible(QStringLiteral("Cover"));
    }
    // The lobby's poker tab, the first room that lets the player in, its
    // buy-in at the default stake and OK; returns the room's number.
    int EnterCashRoom() {
        EXPECT_TRUE(d.Click(QStringLiteral("PokerTab")));
        auto* holdem = Component::FindFirst<WindowHoldem>();
        EXPECT_TRUE(holdem);
        if (!holdem) return -1;
        EXPECT_TRUE(Pump([&] { return !holdem->RowOrder().isEmpty() && holdem->RowOrder().first()->isVisible(); }));
        auto buyinOpen = [] {
            return Component::FindFirst<WindowBuyin>() && Component::FindFirst<WindowBuyin>()->open;
        };
        // The list lays its rows out in a frame or two after they fill.
        auto laidOut = [&] {
            const QList<QQuickItem*> order = holdem->RowOrder();
            return order.size() > 1 && order[0]->isVisible() && order[1]->isVisible() &&
                   order[0]->mapToScene(QPointF(0, 0)).y() != order[1]->mapToScene(QPointF(0, 0)).y();
        };
        EXPECT_TRUE(Pump(laidOut)) << "the rows laid out";
        Wait(0.6);  // the panel's slide
        for (QQuickItem* row : holdem->RowOrder()) {
            auto* enter = qobject_cast<QQuickItem*>(FindByPath(row, u"Enter"));
            if (!row->isVisible() || !enter || !holdem->isVisible()) continue;
            // A table of 6 or 9 seats with players already at it, so that hands run.
            QObject* seats = FindByName(row, QStringLiteral("Slot"));
            auto* marks = qobject_cast<QQuickItem*>(FindByName(row, QStringLiteral("Player")));
            const int seatCount = seats ? seats->property("text").toString().section(QChar(0xC778), 0, 0).toInt() : 0;
            int users = 0;
            for (QQuickItem* mark : marks ? marks->childItems() : QList<QQuickItem*>{}) users += mark->isVisible();
            if (seatCount < 6 || users < 1 || users >= seatCount) continue;
            // Hold'em: the two-card deals the scripted decks are written for.
            const RoomBoard* board = holdem->Board(int(holdem->rows.indexOf(row)));
            if (!board || board->GetGameType() != 0) continue;

            EXPECT_TRUE(d.ClickItem(enter));
            Pump([&] { return buyinOpen() || (GAlertBox::Instance() && GAlertBox::Instance()->IsOpened()); });
            if (buyinOpen()) break;
            EXPECT_TRUE(d.Click(QStringLiteral("AlertOk")));
            d.Step(3);
        }
        EXPECT_TRUE(buyinOpen());
        Wait(0.5);  // the panel's slide
        EXPECT_TRUE(d.Click(QStringLiteral("BuyinOk")));
        EXPECT_TRUE(Pump([&] { return AtTable() && Slot()->slot >= 0; })) << "seated at the table";
        const QStringList checks = Raw(58);
        if (checks.isEmpty()) return -1;
        return QJsonDocument::fromJson(checks.last().toUtf8()).object()["roomindex"].toInt();
    }

    // The local player's seat view.
    PlayerCtrl* Mine(int channel = 0) const {
        auto* game = Component::FindFirst<GameCtrl>();
        GameSlot* s = Slot(channel);
        return game && s ? qobject_cast<PlayerCtrl*>(game->SeatItem(s->mainSlot)) : nullptr;
    }
    bool MenuOpen() const {
        auto* menu = Component::FindFirst<BettingPanel>();
        return menu && menu->Action();
    }
    // The newest turn offer for the player's seat.
    QJsonObject Offer(int channel = 0) const {
        const QList<QJsonObject> offers = Got(600, channel);
        for (auto it = offers.rbegin(); it != offers.rend(); ++it)
            if ((*it)["slot"].toInt() == Slot(channel)->slot) return *it;
        return {};
    }
    bool ClickVisible(const QString& name) { return d.Visible(name) && d.Click(name); }
    // Answers the open menu with all in, in whichever layout is set.
    bool ClickAllIn() {
        if (d.Visible(QStringLiteral("RaiseOpen"))) {
            if (!d.Click(QStringLiteral("RaiseOpen"))) return false;
            d.RunFor(0.3);
        }
        return ClickVisible(QStringLiteral("Allin")) && (d.RunFor(0.2), ClickVisible(QStringLiteral("Raise")));
    }
    // Plays hands by `act` until `hands` more hands have ended (612) with the
    // player in one of them; every click's packet is added to `expected`.
    // `act` returns the packet its click sent, empty for no click.
    bool PlayUntilHandEnds(const std::function<std::string(const QJsonObject&)>& act, QStringList* expected,
                           int ms = 60000, int channel = 0) {
        const int before = Count(612, channel);
        bool played = false;
        return Pump(
            [&] {
                played = played || Slot(channel)->ready;
                if (played && Count(612, channel) > before && !MenuOpen()) return true;
                if (MenuOpen()) {
                    d.RunFor(0.3);
                    const QJsonObject offer = Offer(channel);
                    const std::string sent = act(offer);
                    if (!sent.empty() && expected) expected->append(W(sent));
                    d.Step(2);
                }
                return false;
            },
            ms);
    }
    // Call what is owed, else check.
    std::string CallOrCheck(const QJsonObject& offer) {
        const auto slot = std::int16_t(Slot()->slot);
        if (ClickVisible(QStringLiteral("Call")))
            return w.WRITE_PT_HM_RACEMENU_RESULT_DONE(slot, 6, 0, 0, offer["call_money"].toDouble());
        if (ClickVisible(QStringLiteral("Check")))
            return w.WRITE_PT_HM_RACEMENU_RESULT_DONE(slot, 0, 0, 0, offer["call_money"].toDouble());
        return {};
    }

    bool AlertShown() const { return GAlertBox::Instance() && GAlertBox::Instance()->IsOpened(); }
    // Waits for the alert box, answers it with `button` and gives its text.
    QString Answer(const char* button, int ms = 15000) {
        if (!Pump([&] { return AlertShown() && !d.Visible(QStringLiteral("Cover")); }, ms)) return {};
        Wait(0.3);
        const QString text = d.Text(QStringLiteral("Message"));
        EXPECT_TRUE(d.Click(QString::fromLatin1(button))) << qPrintable(text);
        d.Step();
        return text;
    }
    // The item `name` inside the row `row` of the tournament list.
    QQuickItem* InRow(const QString& row, const char* name) const {
        QObject* r = FindByName(d.Find(QStringLiteral("WindowTournament")), row);
        return r ? qobject_cast<QQuickItem*>(FindByName(r, QString::fromLatin1(name))) : nullptr;
    }
    bool ClickInRow(const QString& row, const char* name) {
        QQuickItem* item = InRow(row, name);
        return item && item->isVisible() && item->isEnabled() && d.ClickItem(item);
    }
    // The tournament tab, its channel signed in again when it is down, and
    // the open button of tournament 1207 once the table calls.
    void EnterTournament() {
        ASSERT_TRUE(d.Click(QStringLiteral("TournaTab")));
        if (!TournaConnected()) {
            EXPECT_EQ(Answer("ConfirmOk"), "토너먼트 접속이 해제됬습니다.다시 접속하겠습니까?");
        }
        ASSERT_TRUE(Pump(
            [&] {
                return InRow("1207", "Open") && InRow("1207", "Open")->isVisible() &&
                       InRow("1207", "Open")->isEnabled();
            },
            30000));
        // A player who signs in again mid-tournament is called to its seat anew.
        if (Pump([&] { return AlertShown(); }, 1000)) {
            EXPECT_EQ(Answer("AlertOk"), "토너먼트에 입장해 주세요!");
        }
        Wait(0.6);  // the panel's slide
        ASSERT_TRUE(ClickInRow("1207", "Open"));
        ASSERT_TRUE(Pump([&] { return AtTable() && Slot(1)->slot >= 0; }, 20000)) << "at the tournament table";
    }
    // The in-room menu's exit, then the lobby.
    void LeaveToLobby() {
        ASSERT_TRUE(d.Click(QStringLiteral("ButtonExit")));
        // A hand dealt before the press is folded and left at its end, which
        // the stand-in's seats play in real time: slow on a busy machine.
        ASSERT_TRUE(Pump([&] { return InLobby(); }, 90000)) << "back in the lobby";
    }

    test::ClipRecorder sounds;
    standin::StandinProcess standin;
    test::SceneDriver d;
    test::PacketLog* packets = nullptr;
    WriteJSONPackets w;
};

TEST_F(PokerWindowTest, ACashHandFromTheBuyInToTheShowdownAndBackToTheLobby) {
    SignIn();
    const size_t sentBefore = standin.Texts().size();
    const int room = EnterCashRoom();
    ASSERT_GT(room, 0);
    GameSlot* slot = Slot();
    const int seat = slot->slot;
    PlayerCtrl* mine = Mine();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->GetUserName(), MyInfo::Instance().userNick);
    EXPECT_TRUE(slot->sitCount == 6 || slot->sitCount == 9) << slot->sitCount;

    // The row's check, the buy-in's own check of the same room, the join with
    // the stake, the table's join as an onlooker, its away state and its read.
    const QString check = W(w.WRITE_PT_PRE_ROOM_JOIN_CHECK(std::int16_t(room), "tester", 0, 0));
    QStringList expected{check,
                         check,
                         W(w.WRITE_PT_REQ_ROOM_JOIN(0, std::int16_t(room), 0, "", double(slot->enterMoney))),
                         W(w.WRITE_PT_ROOM_JOIN_DONE(0, -1)),
                         W(w.WRITE_PT_HM_GAME_AWAY(std::int16_t(seat), 0)),
                         W(w.WRITE_PT_TABLE_READ_GAME(0))};
    bool shot = false;
    ASSERT_TRUE(PlayUntilHandEnds(
        [&](const QJsonObject& offer) {
            if (!shot) shot = !d.Screenshot("poker_window_cash_turn").isEmpty();
            return CallOrCheck(offer);
        },
        &expected))
        << "texts read " << packets->Entries().size() << ", hands ended " << Count(612) << ", dealt " << Count(606)
        << ", in a hand " << slot->ready << ", seat " << seat << " of " << slot->sitCount << "; read " <<
        [&] {
            QStringList ids;
            for (const auto& [c, o] : packets->Entries()) ids << QString::number(o["protocol"].toInt());
            for (int id : SentIds()) ids << QStringLiteral("s%1").arg(id);
            return ids.join(' ').toStdString();
        }()
        << " log " << standin.LogPath().toStdString();
    const QJsonObject winners = Newest(612);
    d.RunFor(0.5);
    d.Screenshot("poker_window_cash_showdown");
    // Every hand the player was dealt ended with its result, shown on the seat.
    const QList<QJsonObject> results = Got(610);
    ASSERT_FALSE(results.isEmpty());
    for (auto it = results.rbegin(); it != results.rend(); ++it)
        if ((*it)["slot"].toInt() == seat) {
            EXPECT_DOUBLE_EQ(mine->money, (*it)["money"].toDouble());
            break;
        }
    Q_UNUSED(winners);

    LeaveToLobby();
    expected.append(W(w.WRITE_PT_EXIT_PLAYER_NOTIFY(std::int16_t(seat), 1)));
    // The table's own packets, exactly as they arrived, in their order.
    static const QList<int> kTable{58, 25, 45, 511, 601, 214, 634, 620, 18, 19, 65, 642};
    // The next hand may be dealt before the exit is pressed: each deal says the
    // away state again, and a hand the player is dealt into after the exit is
    // played out by its time-outs (a check when nothing is owed, else a fold)
    // with the exit said once more. Those depend on timing and are checked for
    // their kind only.
    QStringList sent;
    QList<QJsonObject> later;
    bool exited = false;
    int aways = 0;
    const std::vector<std::string> all = standin.Texts();
    for (size_t i = sentBefore; i < all.size(); ++i) {
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(all[i])).object();
        const int id = o["protocol"].toInt();
        if (!kTable.contains(id)) continue;
        if (exited) {
            later.append(o);
            continue;
        }
        if (id == 634 && ++aways > 1) continue;
        sent.append(QString::fromStdString(all[i]));
        exited = id == 214;
    }
    EXPECT_EQ(sent.join('\n').toStdString(), expected.join('\n').toStdString());
    for (const QJsonObject& o : later) {
        const int id = o["protocol"].toInt();
        const bool exitFold = id == 601 && o["race_attrib"].toInt() == 7;
        const bool freeCheck =
            id == 601 && o["race_attrib"].toInt() == 0 && o["bet_money"].toInt() == 0 && o["call_money"].toInt() == 0;
        EXPECT_TRUE(id == 634 || exitFold || freeCheck || (id == 214 && o["exit"].toInt() == 1))
            << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
    }
    d.Screenshot("poker_window_cash_lobby");
}

// A player in the hand passes every refusal of the add-chips window (in a
// game, no request pending, no seat move): the window opens at once, on
// another seat's turn as between hands, and shows its limits.
TEST_F(PokerWindowTest, AddChipsInTheMiddleOfAHandOpensTheWindowWithItsLimits) {
    SignIn();
    ASSERT_GT(EnterCashRoom(), 0);
    ASSERT_TRUE(Pump([&] { return Slot()->ready && !Mine()->GetDie() && !MenuOpen() && Count(602) > 0; }, 60000))
        << "another seat's turn in a hand the player was dealt into";
    ASSERT_TRUE(d.Click(QStringLiteral("ButtonAddMoney")));
    ASSERT_TRUE(Pump([&] { return d.Visible(QStringLiteral("AddChipsPanel")) || AlertShown(); }, 5000))
        << "the window or a refusal shows";
    EXPECT_FALSE(AlertShown()) << qPrintable(d.Text(QStringLiteral("Message")));
    EXPECT_TRUE(Pump([&] { return !d.Text(QStringLiteral("AddChipsUpper")).isEmpty(); }, 5000)) << "the limits arrive";
    d.Screenshot("poker_window_add_chips_in_hand");
}

// The seats with chips, ascending, from the newest seat list the table read.
QList<int> SeatsWithChips(const QJsonObject& list) {
    QList<int> seats;
    for (const QString& entry : list["data"].toString().split('@', Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(',');
        if (f.size() >= 3 && f[2].toDouble() > 0) seats.append(f[0].toInt());
    }
    std::sort(seats.begin(), seats.end());
    return seats;
}

QString Amount(double money) {
    return QLocale(QLocale::English).toString(qint64(money));
}

TEST_F(PokerWindowTest, AnAllInAgainstTheSameHandSplitsThePotAndTheMoney) {
    SignIn();
    ASSERT_GT(EnterCashRoom(), 0);
    GameSlot* slot = Slot();
    const int seat = slot->slot;
    const double stake = slot->enterMoney;
    ASSERT_FALSE(Got(622).isEmpty());
    const QList<int> seats = SeatsWithChips(Newest(622));
    ASSERT_TRUE(seats.contains(seat));
    ASSERT_GE(seats.size(), 2);

    // The player and the first other seat hold two aces each; the board pairs
    // nothing and makes no straight or flush, and the others hold less.
    static const int kWeak[][2] = {{12, 16}, {24, 30}, {38, 44}, {50, 29}, {51, 4}, {11, 18}, {25, 33}};
    const int rival = seats[0] == seat ? seats[1] : seats[0];
    QStringList deck;
    int weak = 0;
    for (const int s : seats) {
        if (s == seat)
            deck << "0"
                 << "13";
        else if (s == rival)
            deck << "26"
                 << "39";
        else {
            deck << QString::number(kWeak[weak][0]) << QString::number(kWeak[weak][1]);
            ++weak;
        }
    }
    deck << "1"
         << "19"
         << "34"
         << "49"
         << "2";
    ASSERT_TRUE(standin.Poker("deck", ClientOf(), deck.join(',').toStdString()));

    // Hands before the scripted one are checked or folded; the aces go all in.
    auto dealtAces = [&] {
        const QList<QJsonObject> deals = Got(606);
        return !deals.isEmpty() && deals.last()["card1"].toArray()[0].toInt() == 0 &&
               deals.last()["card2"].toArray()[0].toInt() == 13;
    };
    int acesAt = -1;
    QJsonObject allIn;
    // What the seats show as the hand ends, before the next hand's blinds.
    QHash<const PlayerCtrl*, double> shown;
    auto seatsShow = [&] {
        auto* game = Component::FindFirst<GameCtrl>();
        for (int i = 0; game && i < slot->sitCount; ++i)
            if (auto* p = qobject_cast<PlayerCtrl*>(game->SeatItem(i))) shown.insert(p, p->money);
    };
    ASSERT_TRUE(Pump(
        [&] {
            if (acesAt < 0 && dealtAces()) acesAt = Count(612);
            if (acesAt >= 0 && Count(612) > acesAt && !MenuOpen()) {
                seatsShow();
                return true;
            }
            if (!MenuOpen()) return false;
            d.RunFor(0.3);
            if (acesAt >= 0 && allIn.isEmpty()) {
                allIn = Offer();
                EXPECT_TRUE(ClickAllIn());
                d.Screenshot("poker_window_allin");
            } else if (!ClickVisible(QStringLiteral("Check"))) {
                ClickVisible(QStringLiteral("Fold"));
            }
            d.Step(2);
            return false;
        },
        90000));
    ASSERT_FALSE(allIn.isEmpty()) << "the player had a turn with the aces";
    const QStringList actions = Raw(601);
    ASSERT_FALSE(actions.isEmpty());
    const QJsonObject sent = QJsonDocument::fromJson(actions.last().toUtf8()).object();
    EXPECT_EQ(actions.last(),
              W(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(std::int16_t(seat), 4, 0,
                                                   allIn["user_money"].toDouble() + allIn["raise_money"].toDouble(),
                                                   allIn["call_money"].toDouble())))
        << "a raise to the whole stack";
    d.RunFor(1.0);
    d.Screenshot("poker_window_split");

    // Two winners share the pot evenly; each seat shows what the table says it has.
    const QJsonObject split = Newest(625);
    ASSERT_EQ(split["tot"].toInt(), 2);
    const QList<int> winners{split["slot1"].toInt(), split["slot2"].toInt()};
    EXPECT_TRUE(winners.contains(seat) && winners.contains(rival));
    // The rival covers the player: its share holds the uncalled rest, at least the player's share.
    const double mineShare = split["slot1"].toInt() == seat ? split["money1"].toDouble() : split["money2"].toDouble();
    const double rivalShare = split["slot1"].toInt() == seat ? split["money2"].toDouble() : split["money1"].toDouble();
    EXPECT_GT(mineShare, 0);
    EXPECT_GE(rivalShare, mineShare);
    QHash<int, QJsonObject> result;
    const QList<QJsonObject> results = Got(610);
    for (auto it = results.rbegin(); it != results.rend() && result.size() < seats.size(); ++it)
        if (!result.contains((*it)["slot"].toInt())) result.insert((*it)["slot"].toInt(), *it);
    auto* game = Component::FindFirst<GameCtrl>();
    for (const int s : {seat, rival}) {
        ASSERT_TRUE(result.contains(s));
        EXPECT_EQ(result[s]["win"].toInt(), 1) << s;
        EXPECT_EQ(result[s]["die_win"].toInt(), -1) << "a showdown";
    }
    PlayerCtrl* mine = Mine();
    EXPECT_DOUBLE_EQ(shown.value(mine, -1), result[seat]["money"].toDouble());
    for (int i = 0; i < slot->sitCount; ++i) {
        auto* p = qobject_cast<PlayerCtrl*>(game->SeatItem(i));
        if (p && p != mine && p->win) {
            EXPECT_DOUBLE_EQ(shown.value(p, -1), result[rival]["money"].toDouble());
        }
    }

    // Out of the room, the account holds the stake's result: the seat's stack
    // as the table last told it (a next hand may have taken its blind by then).
    LeaveToLobby();
    double stack = 0;
    for (const auto& [c, o] : packets->Entries()) {
        const int id = o["protocol"].toInt();
        if (c == 0 && (id == 608 || id == 610) && o["slot"].toInt() == seat) stack = o["money"].toDouble();
    }
    EXPECT_TRUE(Pump([&] { return d.Text(QStringLiteral("Money")) == Amount(1000000 + stack - stake); }))
        << d.Text(QStringLiteral("Money")).toStdString() << " for a stack of " << stack;
}

// The table plays an idle player's turn long before the menu's own clock runs out.
class PokerIdleTest : public PokerWindowTest {
protected:
    PokerIdleTest() : PokerWindowTest({.extraArgs = {"--seed", "3", "--quick", "--turn-seconds", "1"}}) {}
};

TEST_F(PokerIdleTest, AnIdleTurnIsPlayedByTheTableAndTheMenuSendsNothing) {
    SignIn();
    ASSERT_GT(EnterCashRoom(), 0);
    const int seat = Slot()->slot;
    auto actionsOf = [&] {
        QList<QJsonObject> out;
        for (const QJsonObject& a : Got(601))
            if (a["slot"].toInt() == seat) out.append(a);
        return out;
    };
    ASSERT_TRUE(Pump([&] { return MenuOpen(); }, 60000)) << "the player's turn";
    const QJsonObject offer = Offer();
    const int before = int(actionsOf().size());
    d.RunFor(0.3);
    d.Screenshot("poker_window_idle_turn");
    ASSERT_TRUE(Pump([&] { return int(actionsOf().size()) > before; }, 10000)) << "the table acts for the seat";
    const QJsonObject acted = actionsOf().last();
    const bool free = offer["check_enable"].toInt() == 1;
    EXPECT_EQ(acted["race_attrib"].toInt(), free ? 0 : 7) << "checked when free, else folded";
    EXPECT_TRUE(Pump([&] { return !MenuOpen(); }, 2000)) << "the menu closes on the table's answer";
    EXPECT_TRUE(Raw(601).isEmpty()) << "the client sent nothing for its idle turn";
    EXPECT_EQ(Mine()->GetDie(), !free);
    EXPECT_EQ(Slot()->timerOutFold, 0) << "only the game server's time-outs count";
    d.Screenshot("poker_window_idle_done");
}

// At the usual pace: a folded hand stays folded for seconds before the next deal.
class PokerFoldTest : public PokerWindowTest {
protected:
    PokerFoldTest() : PokerWindowTest({.extraArgs = {"--seed", "3"}}) {}
};

// The sounds, the folded cards' view button and the points panel, on the
// real screens by clicks: a refused sign-in's alert opens and closes with its
// sounds, buttons click, and at the table a fold leaves a button that shows
// the folded hand for two seconds; the hand's end brings the points.
TEST_F(PokerFoldTest, TheAlertAndButtonsSoundAFoldedHandShowsOnItsButtonAndThePointsFollowTheHand) {
    ASSERT_TRUE(d.Load(QUrl(QStringLiteral("qrc:/Cardroom/App/Main.qml"))));
    packets = test::PacketLog::Attach(d.Root());
    ASSERT_TRUE(Pump([&] { return d.Visible(QStringLiteral("LoginButton")) && !d.Visible(QStringLiteral("Cover")); }))
        << "the login window";
    d.Fill(QStringLiteral("IdField"), QStringLiteral("tester"));
    d.Fill(QStringLiteral("PassField"), QStringLiteral("wrong+1"));
    sounds.played.clear();
    ASSERT_TRUE(d.Click(QStringLiteral("LoginButton")));
    EXPECT_EQ(sounds.played.value(0), "click0.wav") << sounds.played.join(' ').toStdString();
    ASSERT_TRUE(Pump([&] { return AlertShown(); })) << "the refusal";
    EXPECT_TRUE(sounds.played.contains("alert_open.wav")) << sounds.played.join(' ').toStdString();
    sounds.played.clear();
    ASSERT_TRUE(d.Click(QStringLiteral("AlertOk")));
    EXPECT_EQ(sounds.played, (QStringList{"click0.wav", "alert_close.wav"}));
    d.Fill(QStringLiteral("PassField"), QStringLiteral("test1234"));
    ASSERT_TRUE(d.Click(QStringLiteral("LoginButton")));
    ASSERT_TRUE(Pump([&] { return InLobby(); })) << "signed in";

    ASSERT_GT(EnterCashRoom(), 0);
    PlayerCtrl* mine = Mine();
    ASSERT_TRUE(mine);
    auto part = [&](const char* path) {
        return qobject_cast<QQuickItem*>(FindByPath(mine, QString::fromLatin1(path)));
    };
    QQuickItem* viewButton = part("Panel/DieViewButton");
    QQuickItem* hand = part("Panel/OpenCards");
    ASSERT_TRUE(viewButton && hand);
    QQuickItem* points = d.Find(QStringLiteral("PointPanel"));
    ASSERT_TRUE(points);
    EXPECT_FALSE(points->isVisible()) << "no points before a hand has ended";

    ASSERT_TRUE(Pump([&] { return MenuOpen() && hand->isVisible(); }, 60000)) << "the player's turn";
    d.RunFor(0.3);
    const int handsEnded = Count(612);
    sounds.played.clear();
    ASSERT_TRUE(ClickVisible(QStringLiteral("Fold")));
    ASSERT_TRUE(Pump([&] { return viewButton->isVisible(); }, 5000)) << "the view button a second after the fold";
    // The fold is called in the voice the table's avatar list gives the player's avatar.
    ASSERT_TRUE(AvatarSex::Instance) << "the table carries the avatar list";
    ASSERT_TRUE(AvatarSex::Instance->IsExist(mine->avatar)) << mine->avatar;
    const bool female = AvatarSex::Instance->GetSex(mine->avatar) == 1;
    EXPECT_TRUE(sounds.played.contains(female ? "mw_fold.wav" : "mm_fold.wav"))
        << mine->avatar << ": " << sounds.played.join(' ').toStdString();
    EXPECT_FALSE(hand->isVisible());
    QQuickItem* face = part("Panel/Avata")->childItems().value(0);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->property("tint").value<QColor>(), QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.75f)) << "the avatar greys";
    d.Screenshot("poker_window_folded_button");

    ASSERT_TRUE(d.ClickItem(viewButton, QStringLiteral("DieViewButton")));
    EXPECT_FALSE(viewButton->isVisible());
    EXPECT_TRUE(hand->isVisible());
    for (const char* card : {"Panel/OpenCards/Card1", "Panel/OpenCards/Card2"}) {
        const QQuickItem* c = part(card);
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->isVisible()) << card;
    }
    d.Screenshot("poker_window_folded_cards");
    ASSERT_TRUE(Pump([&] { return viewButton->isVisible() || Count(612) > handsEnded; }, 5000));
    if (viewButton->isVisible()) {
        EXPECT_FALSE(hand->isVisible()) << "two seconds, then the button again";
    }

    // The hand's end asks for the points (31), and the answer shows them.
    ASSERT_TRUE(Pump([&] { return points->isVisible(); }, 60000)) << "the points after the hand";
    const QStringList record = Newest(32)["str"].toString().split(u',');
    ASSERT_EQ(record.size(), 3);
    EXPECT_EQ(d.Text(QStringLiteral("TextPnt")), record[2] + "Pt.");
    d.Screenshot("poker_window_points");
}

// A short tournament: five house players and the player at one table.
class PokerTournamentTest : public PokerWindowTest {
protected:
    PokerTournamentTest()
        : PokerWindowTest(
              {.tourna = true, .tournaStart = 30, .extraArgs = {"--seed", "3", "--quick", "--turn-seconds", "30"}}) {}
    // Plays the player's turns by check or fold until `until`; each click's
    // packet is added to `sent` when given.
    bool PlayUntil(const std::function<bool()>& until, int ms = 30000, QStringList* sent = nullptr) {
        return Pump(
            [&] {
                if (until()) return true;
                if (MenuOpen()) {
                    d.RunFor(0.2);
                    const auto slot = std::int16_t(Slot(1)->slot);
                    const double call = Offer(1)["call_money"].toDouble();
                    std::string text;
                    if (ClickVisible(QStringLiteral("Check")))
                        text = w.WRITE_PT_HM_RACEMENU_RESULT_DONE(slot, 0, 0, 0, call);
                    else if (ClickVisible(QStringLiteral("Fold")))
                        text = w.WRITE_PT_HM_RACEMENU_RESULT_DONE(slot, 7, 0, 0, 0);
                    if (sent && !text.empty()) sent->append(W(text));
                    d.Step(2);
                }
                return false;
            },
            ms);
    }
    // Signs in, applies to tournament 1207 from its row, and takes the seat
    // the table calls the player to once it starts.
    void ApplyAndEnter() {
        SignIn();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(d.Click(QStringLiteral("TournaTab")));
        if (!TournaConnected()) {
            EXPECT_EQ(Answer("ConfirmOk"), "토너먼트 접속이 해제됬습니다.다시 접속하겠습니까?");
        }
        ASSERT_TRUE(Pump([&] {
            return InRow("1207", "Apply") && InRow("1207", "Apply")->isVisible() && InRow("1207", "Apply")->isEnabled();
        }));
        Wait(0.6);
        ASSERT_TRUE(ClickInRow("1207", "Apply"));
        EXPECT_EQ(Answer("ConfirmOk"), "신청하시면 취소가 불가능합니다.\n그래도 신청하시겠습니까?");
        EXPECT_EQ(Answer("AlertOk"), "게임 신청을 성공적으로 마쳤습니다.");
        EXPECT_EQ(Answer("AlertOk", 45000), "토너먼트에 입장해 주세요!");
        EnterTournament();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(NewestRaw(705, "tourna"), W(w.WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0)));
    }
};

TEST_F(PokerTournamentTest, FromTheApplicationThroughARejoinBlindsAMoveABreakAReBuyToTheWin) {
    ApplyAndEnter();
    ASSERT_FALSE(HasFatalFailure());
    d.Screenshot("poker_window_tourna_table");

    // Cut in the player's own turn: the table waits for the seat, the player comes back.
    // The table may be joined in the middle of a hand: the cut comes in a hand dealt here.
    ASSERT_TRUE(PlayUntil([&] { return Count(606, 1) > 0 && MenuOpen(); }, 30000));
    const QJsonObject deal = Newest(606, 1);
    const int card1 = deal["card1"].toArray()[0].toInt();
    const int card2 = deal["card2"].toArray()[0].toInt();
    ASSERT_GE(card1, 0);
    const int snapshots = Count(641, 1);
    ASSERT_TRUE(standin.Close(ClientOf("tourna")));
    ASSERT_TRUE(standin.Close(ClientOf("main")));
    ASSERT_TRUE(Pump([&] { return d.Visible(QStringLiteral("NetErrorPanel")); })) << "the panel shows";
    ASSERT_TRUE(Pump([&] { return !d.Visible(QStringLiteral("Cover")); }));
    ASSERT_TRUE(d.Click(QStringLiteral("NetErrorReLogin")));
    TypeLogin();
    ASSERT_TRUE(Pump([&] { return InLobby(); })) << "signed in again";
    EnterTournament();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Pump([&] { return Count(641, 1) > snapshots; }));
    const QJsonObject snapshot = Newest(641, 1);
    EXPECT_EQ(snapshot["card1"].toArray()[0].toInt(), card1);
    ASSERT_TRUE(Pump([&] { return Mine(1) && Mine(1)->cards.open; }, 5000)) << "the own cards turned up";
    EXPECT_EQ(Mine(1)->cards.cardNum[0], card1);
    EXPECT_EQ(Mine(1)->cards.cardNum[1], card2);
    d.RunFor(0.5);
    d.Screenshot("poker_window_tourna_rejoin");
    const int tourna = ClientOf("tourna");

    // The blinds rise from the next hand.
    const int rises = Count(982, 1);
    ASSERT_TRUE(standin.Poker("blindup", tourna));
    ASSERT_TRUE(PlayUntil([&] { return Count(982, 1) > rises; }));
    d.RunFor(0.3);
    d.Screenshot("poker_window_tourna_blindup");

    // A move to another table at the hand's end.
    ASSERT_TRUE(standin.Poker("move", tourna));
    ASSERT_TRUE(PlayUntil([&] { return !Raw(706, "tourna").isEmpty(); }));
    const QJsonObject order = Newest(704, 1);
    EXPECT_EQ(NewestRaw(706, "tourna"), W(w.WRITE_PT_HM_TOUR_MOVE_ROOM_IN(std::int16_t(order["roomindex"].toInt()),
                                                                          std::int16_t(order["slot"].toInt()), 0)));
    ASSERT_TRUE(PlayUntil([&] { return AtTable() && Slot(1)->roomNum == order["roomindex"].toInt(); }));

    // A break: the panel shows, and hands go on after it.
    ASSERT_TRUE(standin.Poker("break", tourna));
    ASSERT_TRUE(PlayUntil([&] { return d.Visible(QStringLiteral("BreakPanel")); }));
    d.Screenshot("poker_window_tourna_break");
    ASSERT_TRUE(PlayUntil([&] {
        const QList<QJsonObject> breaks = Got(707, 1);
        return !breaks.isEmpty() && breaks.last()["flag"].toInt() == 1;
    }));

    // Bust: the re-buy offer, taken by its button.
    const int rooms = int(Raw(705, "tourna").size());
    ASSERT_TRUE(standin.Poker("bust", tourna));
    ASSERT_TRUE(PlayUntil([&] { return d.Visible(QStringLiteral("RebuyinGo")); }));
    d.Screenshot("poker_window_tourna_rebuy");
    ASSERT_TRUE(d.Click(QStringLiteral("RebuyinGo")));
    ASSERT_TRUE(Pump([&] { return !Got(719, 1).isEmpty(); }));
    EXPECT_EQ(Newest(719, 1)["ans"].toInt(), 0);
    ASSERT_EQ(Raw(718, "tourna").size(), 1);
    ASSERT_TRUE(PlayUntil([&] { return int(Raw(705, "tourna").size()) > rooms; })) << "back in its seat";

    // Everyone else is out; the winner's panel, and back to the lobby.
    ASSERT_TRUE(standin.Poker("win", tourna));
    ASSERT_TRUE(PlayUntil([&] { return !Got(709, 1).isEmpty(); }, 60000));
    EXPECT_EQ(Newest(709, 1)["seq"].toInt(), 1207);
    ASSERT_TRUE(Pump([&] { return d.Visible(QStringLiteral("Winner")); }, 5000));
    d.Screenshot("poker_window_tourna_winner");
    if (!Pump([&] { return InLobby(); }, 15000)) LeaveToLobby();
    EXPECT_TRUE(InLobby());
}

TEST_F(PokerTournamentTest, ABustWithTheReBuyDeclinedShowsTheEliminationAndLeavesForTheLobby) {
    ApplyAndEnter();
    ASSERT_FALSE(HasFatalFailure());
    const int tourna = ClientOf("tourna");
    const int seat = Slot(1)->slot;
    const size_t sentBefore = standin.Texts("tourna").size();

    // The stack is lost at the hand's end: the re-buy offer, declined by its button.
    QStringList expected;
    ASSERT_TRUE(standin.Poker("bust", tourna));
    ASSERT_TRUE(PlayUntil([&] { return d.Visible(QStringLiteral("RebuyinOut")); }, 30000, &expected));
    EXPECT_EQ(Newest(718, 1)["slot"].toInt(), seat);
    ASSERT_TRUE(Mine(1));
    EXPECT_EQ(Mine(1)->money, 0) << "the seat shows the stack lost";
    d.RunFor(0.3);
    d.Screenshot("poker_window_tourna_decline");
    ASSERT_TRUE(d.Click(QStringLiteral("RebuyinOut")));
    EXPECT_FALSE(d.Visible(QStringLiteral("RebuyinPanel")));

    // The table's word that the player is out: the notice, then the lobby by itself.
    ASSERT_TRUE(Pump([&] { return d.Visible(QStringLiteral("ExitRanking")); }, 15000));
    QElapsedTimer shown;
    shown.start();
    EXPECT_EQ(Newest(714, 1)["type"].toInt(), 1);
    EXPECT_EQ(d.Find(QStringLiteral("ExitRanking"))->property("title").toString(),
              "탈락하셨습니다. 잠시 후 로비로 이동합니다.");
    EXPECT_TRUE(sounds.played.contains(QStringLiteral("tournaend.wav")));
    d.RunFor(0.5);
    d.Screenshot("poker_window_tourna_eliminated");
    ASSERT_TRUE(Pump([&] { return InLobby(); }, 15000)) << "back in the lobby";
    EXPECT_GE(shown.elapsed(), 3500) << "the notice stays for its four seconds";
    d.Screenshot("poker_window_tourna_out_lobby");

    // From the bust on, the table heard only the turns played: no re-buy and
    // no exit. The away state that each deal says again stays off.
    static const QList<int> kTable{601, 718, 214, 703, 705, 706};
    const QString away = W(w.WRITE_PT_HM_GAME_AWAY(std::int16_t(seat), 0));
    const std::vector<std::string> all = standin.Texts("tourna");
    QStringList sent;
    for (size_t i = sentBefore; i < all.size(); ++i) {
        const int id = QJsonDocument::fromJson(QByteArray::fromStdString(all[i])).object()["protocol"].toInt();
        if (kTable.contains(id)) sent.append(W(all[i]));
        if (id == 634) {
            EXPECT_EQ(W(all[i]), away);
        }
    }
    EXPECT_EQ(sent.join('\n').toStdString(), expected.join('\n').toStdString());
}

}  // namespace
}  // namespace cardroom
