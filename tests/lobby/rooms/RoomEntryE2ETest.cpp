// A room entered by real clicks against the stand-in: its rooms, its checks
// and its join, over a real socket on loopback.
#include "LobbyFixture.h"
#include "StandinProcess.h"
#include "engine/ItemPath.h"
#include "lobby/rooms/RoomRecord.h"
#include "lobby/rooms/WindowBuyin.h"
#include "lobby/rooms/WindowHoldem.h"
#include "platform/WebSocketChannel.h"
#include "protocol/protocol.h"
#include "shell/state/MyInfo.h"

#include <QtQuickTest/quicktest.h>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QWheelEvent>
#include <mutex>

namespace cardroom {
namespace {

class RoomEntryE2ETest : public test::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(standin.Started()) << standin.Error();
        webRoot = standin.WebRoot();
        WebSocketChannel::Handlers h;
        h.onMessage = [this](const QString& text) {
            std::lock_guard lock(inLock);
            in.append(text);
        };
        ASSERT_TRUE(channel.Open(QUrl(standin.WsUrl()), h));
        ASSERT_TRUE(Pump([&] { return channel.IsOpen(); }));
        // Sends go out on the socket, and are still recorded.
        auto record = LobbyNet::Instance().send;
        LobbyNet::Instance().send = [this, record](const QString& data, int off) {
            record(data, off);
            channel.Send(data);
        };
    }
    // Hands what arrived to the receivers and steps frames until `done`.
    bool Pump(const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 8000) {
            if (done()) return true;
            QStringList texts;
            {
                std::lock_guard lock(inLock);
                texts.swap(in);
            }
            for (const QString& text : texts) {
                received.append(text);
                Receive(text);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            d.Step();
        }
        return done();
    }
    // The last received packet `id`, as an object.
    QJsonObject Got(int id) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            const QJsonObject o = QJsonDocument::fromJson(it->toUtf8()).object();
            if (o.value("protocol").toInt() == id) return o;
        }
        return {};
    }
    bool ClickRow(WindowHoldem* w, int r) {
        auto* item = qobject_cast<QQuickItem*>(FindByPath(w->rows.value(r), u"Enter"));
        if (!item || !item->isVisible()) return false;
        if (QQuickTest::qIsPolishScheduled(d.Window())) QQuickTest::qWaitForPolish(d.Window(), 2000);
        // Wheel the list down until the row is in view, as a player would.
        auto* view = qobject_cast<QQuickItem*>(FindByPath(w, u"HoldemPanel/Rows"));
        if (!view) return false;
        const QPointF c = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
        for (int i = 0; i < 40; ++i) {
            const QRectF seen = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
            if (seen.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())))) break;
            QWheelEvent ev(c, d.Window()->mapToGlobal(c), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(d.Window(), &ev);
            d.RunFor(0.3);
        }
        return d.ClickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }

    standin::StandinProcess standin;
    WebSocketChannel channel;
    std::mutex inLock;
    QStringList in;
    QStringList received;
};

TEST_F(RoomEntryE2ETest, APokerRoomOfTheStandinIsEnteredByClicks) {
    channel.Send(QString::fromStdString(WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ("tester", "", "test1234", 0, "")));
    ASSERT_TRUE(Pump([&] { return !Got(12).isEmpty(); }));
    ASSERT_EQ(Got(12)["result"].toInt(), 1);

    ASSERT_TRUE(LoadLobby());
    ASSERT_TRUE(Pump([&] { return d.Text("Money") == "1,000,000" && d.Visible("PopupPanel"); }));
    ASSERT_TRUE(d.Click("PopupClose"));
    ASSERT_TRUE(d.Click("PokerTab"));
    ASSERT_TRUE(Pump([&] { return !Got(35).isEmpty(); }));
    d.RunFor(0.5);
    auto* holdem = Component::FindFirst<WindowHoldem>();
    ASSERT_TRUE(holdem);

    // The top row: of the open rooms with players, the one with the largest minimum buy-in.
    const QStringList pieces = RoomPieces(Got(35)["data"].toString(), 80);
    int best = -1, open = 0;
    for (int r = 0; r < pieces.size(); ++r) {
        const auto room = HoldemRoom::Parse(pieces[r]);
        if (!room || !room->IsActive()) continue;
        ++open;
        if (room->users > 0 && (best < 0 || room->buyInMin > HoldemRoom::Parse(pieces[best])->buyInMin)) best = r;
    }
    ASSERT_GE(best, 0);
    QList<QQuickItem*> shown;
    for (QQuickItem* row : holdem->RowOrder())
        if (row->isVisible()) shown << row;
    ASSERT_EQ(shown.size(), open);
    EXPECT_EQ(shown.first()->objectName(), QString::number(best));
    d.Screenshot("lobby_standin_rooms");

    // The first open room within the player's money.
    int pick = -1;
    for (int r = 0; r < pieces.size() && pick < 0; ++r)
        if (const auto room = HoldemRoom::Parse(pieces[r]);
            room && room->IsActive() && room->users < room->sitCount && room->buyInMin <= 1000000)
            pick = r;
    ASSERT_GE(pick, 0);
    ASSERT_TRUE(ClickRow(holdem, pick));
    ASSERT_TRUE(Pump([&] { return Component::FindFirst<WindowBuyin>()->open; }));
    d.Step(3);
    ASSERT_TRUE(d.Click("BuyinMax"));
    ASSERT_TRUE(d.Click("BuyinOk"));
    ASSERT_TRUE(Pump([&] { return !scenes.isEmpty(); }));
    EXPECT_EQ(scenes.first(), (QPair<int, bool>{2, true}));
    EXPECT_EQ(Got(26)["result"].toInt(), 1);
    EXPECT_EQ(slot0->roomNum, 200 + pick);
    EXPECT_EQ(slot0->preSlot, Got(26)["slot"].toInt() + 10);
    EXPECT_EQ(Sent(58).size(), 2);  // once from the list, once from the buy-in's OK
    ASSERT_EQ(Sent(25).size(), 1);
    EXPECT_EQ(Sent(25)[0]["roomindex"].toInt(), 200 + pick);
    EXPECT_EQ(Sent(25)[0]["enter_money"].toDouble(), slot0->enterMoney);
}

}  // namespace
}  // namespace cardroom
