// The client's own window against the stand-in, with the connection cut by
// the server at each step of signing in, entering a room and playing a poker
// hand: each time the lost-connection panel shows, and its button leads to a
// good sign-in and a working lobby.
#include "WindowScene.h"
#include "engine/Component.h"
#include "engine/ItemPath.h"
#include "lobby/rooms/WindowHoldem.h"
#include "poker/betting/BettingPanel.h"
#include "poker/dealer/DealerCtrl.h"
#include "poker/dealer/GameCtrl.h"
#include "poker/seat/PlayerCtrl.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/scene/SceneMgr.h"
#include "support/PacketLog.h"

#include <optional>

namespace cardroom {
namespace {

using CutConnectionTest = test::WindowScene;

TEST_F(CutConnectionTest, EachCutOfSignInAndRoomEntryEndsInAGoodSignInAgain) {
    ASSERT_TRUE(LoadWindow());

    // Cut while the login request waits for its answer.
    ASSERT_TRUE(standin.ScriptReply(11, ""));
    TypeLogin();
    ASSERT_TRUE(Pump([&] { return Arrived(11) == 1; }));
    CutAndComeBack();

    // Cut in the lobby, while its first requests are answered.
    d.Screenshot("cut_lobby_before");
    CutAndComeBack();

    // Cut while a room's join waits for its answer; the lobbies before this one are gone first.
    ASSERT_TRUE(Pump([] { return Component::FindAll<WindowHoldem>().size() == 1; }));
    ASSERT_TRUE(d.Click(QStringLiteral("PokerTab")));
    OpenBuyin([](WindowHoldem*, QQuickItem*) { return true; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(standin.ScriptReply(25, ""));
    const size_t joins = Arrived(25);
    ASSERT_TRUE(d.Click(QStringLiteral("BuyinOk")));
    ASSERT_TRUE(Pump([&] { return Arrived(25) > joins; })) << "the join went out";
    CutAndComeBack();

    // The lobby after all that still lists the rooms.
    const size_t lists = Arrived(27);
    ASSERT_TRUE(d.Click(QStringLiteral("PokerTab")));
    ASSERT_TRUE(Pump([&] { return Arrived(27) > lists; }));
    d.Screenshot("cut_lobby_after");
}

// A Hold'em cash table whose house players are dealt at once, shuffled alike each run.
class CutConnectionInHandTest : public test::WindowScene {
protected:
    CutConnectionInHandTest() : WindowScene({.extraArgs = {"--seed", "3", "--quick"}}) {}

    GameSlot* Slot() const {
        WebSocketClient* c = WebSocketClientMgr::Instance ? WebSocketClientMgr::Instance->GetWebClient(0) : nullptr;
        return c ? c->GetGameSlot() : nullptr;
    }
    PlayerCtrl* Mine() const {
        auto* game = Component::FindFirst<GameCtrl>();
        GameSlot* s = Slot();
        return game && s ? qobject_cast<PlayerCtrl*>(game->SeatItem(s->mainSlot)) : nullptr;
    }
    bool MenuOpen() const {
        auto* menu = Component::FindFirst<BettingPanel>();
        return menu && menu->Action();
    }
    // The poker tab, a Hold'em room of 6 or 9 seats with players at it and a
    // free seat, its buy-in at the default stake, and the seat at the table.
    void EnterTable() {
        ASSERT_TRUE(d.Click(QStringLiteral("PokerTab")));
        OpenBuyin([](WindowHoldem* holdem, QQuickItem* row) {
            QObject* seats = FindByName(row, QStringLiteral("Slot"));
            auto* marks = qobject_cast<QQuickItem*>(FindByName(row, QStringLiteral("Player")));
            // "6인" / "9인": the seat count before the character for persons.
            const int seatCount = seats ? seats->property("text").toString().section(QChar(0xC778), 0, 0).toInt() : 0;
            int users = 0;
            for (QQuickItem* mark : marks ? marks->childItems() : QList<QQuickItem*>{}) users += mark->isVisible();
            const RoomBoard* board = holdem->Board(int(holdem->rows.indexOf(row)));
            return seatCount >= 6 && users >= 1 && users < seatCount && board && board->GetGameType() == 0;
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(d.Click(QStringLiteral("BuyinOk")));
        ASSERT_TRUE(Pump([&] {
            auto* dealer = Component::FindFirst<DealerCtrl>();
            return SceneMgr::Instance->CurrentScene() == SceneMgr::kTable && dealer && dealer->IsLoadDone() &&
                   !d.Visible(QStringLiteral("Cover")) && Slot() && Slot()->slot >= 0;
        })) << "seated at the table";
    }

    test::PacketLog* packets = nullptr;
};

TEST_F(CutConnectionInHandTest, CutsAfterTheDealAndAtTheBettingMenuEndInAHandPlayedToItsEnd) {
    ASSERT_TRUE(LoadWindow());
    packets = test::PacketLog::Attach(d.Root());
    TypeLogin();
    ASSERT_TRUE(Pump([&] { return InLobby(); })) << "signed in";

    // Cut as the player's hole cards arrive, while they are still being dealt.
    // The deal may come before the seat is known: counted from before the buy-in.
    const int deals = packets->Count(606);
    EnterTable();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Pump([&] { return packets->Count(606) > deals; }, 30000)) << "the hole cards dealt";
    d.Screenshot("cut_hand_dealt");
    CutAndComeBack();
    ASSERT_FALSE(HasFatalFailure());

    // Cut while the betting menu waits for the player.
    EnterTable();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Pump([&] { return MenuOpen(); }, 30000)) << "the player's turn";
    d.Screenshot("cut_hand_menu");
    CutAndComeBack();
    ASSERT_FALSE(HasFatalFailure());

    // A hand the player is dealt into plays to its end, called or checked by clicks.
    const qsizetype from = packets->Entries().size();
    EnterTable();
    ASSERT_FALSE(HasFatalFailure());
    // The table's result for the player's seat in a hand dealt since the entry, once that hand ended.
    auto result = [&]() -> std::optional<QJsonObject> {
        const auto& entries = packets->Entries();
        bool dealt = false;
        std::optional<QJsonObject> own;
        for (qsizetype i = from; i < entries.size(); ++i) {
            const QJsonObject& p = entries[i].packet;
            const int id = p["protocol"].toInt();
            if (entries[i].channel != 0) continue;
            if (id == 606) dealt = true;
            if (dealt && id == 610 && p["slot"].toInt() == Slot()->slot) own = p;
            if (own && id == 612) return own;
        }
        return std::nullopt;
    };
    const bool ended = Pump(
        [&] {
            if (result() && !MenuOpen()) return true;
            if (MenuOpen()) {
                d.RunFor(0.3);
                if (!(d.Visible(QStringLiteral("Call")) && d.Click(QStringLiteral("Call"))) &&
                    d.Visible(QStringLiteral("Check")))
                    d.Click(QStringLiteral("Check"));
                d.Step(2);
            }
            return false;
        },
        60000);
    ASSERT_TRUE(ended) << "a hand ended with the player in it";
    d.RunFor(0.5);
    d.Screenshot("cut_hand_played");
    // The seat shows the money that the table's result gave it, or what the
    // server said of the seat since, when a busy machine let the next hand
    // take its blind or ante meanwhile.
    PlayerCtrl* mine = Mine();
    ASSERT_TRUE(mine);
    double said = (*result())["money"].toDouble();
    bool afterResult = false;
    for (const auto& e : packets->Entries()) {
        if (e.channel != 0 || e.packet["slot"].toInt() != Slot()->slot) continue;
        const int id = e.packet["protocol"].toInt();
        if (id == 610 && e.packet == *result()) afterResult = true;
        if (afterResult && (id == 610 || id == 608)) said = e.packet["money"].toDouble();
    }
    EXPECT_DOUBLE_EQ(mine->money, said);
}

}  // namespace
}  // namespace cardroom
