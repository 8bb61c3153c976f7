// The client's window with the direct-game profile: the table screen holds
// the Go-Stop table, both seats sit down, and a game starts and plays by clicks.
#include "TableFixture.h"

#include "app/RunProfile.h"
#include "gostop/table/KMatgoHost.h"

namespace cardroom::test {
namespace {

using TableScreenTest = TableTest;

TEST_F(TableScreenTest, TheDirectGameOpensTheGostopTableWithBothSeatsPlayable) {
    RunProfile::Set(*Profile::Parse(R"({"directGoGame": true})", nullptr));
    struct Restore {
        ~Restore() { RunProfile::Set(Profile::Defaults()); }
    } restore;
    SceneDriver window;
    ASSERT_TRUE(window.Load(QUrl("qrc:/Cardroom/App/Main.qml")));
    ASSERT_TRUE(window.RunUntil([&] { return window.Find("GostopTable") != nullptr; }, 5));
    window.RunFor(1.5);
    EXPECT_FALSE(window.Visible("Cover"));
    // The game against the computer is a Go-Stop room with the engine's stake a point.
    QObject* caption = window.FindObject("GostopTable");
    for (const char* name : {"MainMenu", "RoomInfo", "Text"})
        caption = caption ? caption->findChild<QObject*>(name) : nullptr;
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->property("text").toString(), "맞고-1 점당100");
    for (int p = 0; p < 2; ++p) {
        auto* seat = qobject_cast<KPlayerCtrl*>(window.Find(QStringLiteral("Seat%1").arg(p)));
        ASSERT_TRUE(seat);
        EXPECT_TRUE(seat->info->isVisible());
        EXPECT_EQ(seat->nickName->property("text").toString(), QStringLiteral("플레이어 %1").arg(p + 1));
    }
    ASSERT_TRUE(window.Click("ButtonStart"));

    auto* host = qobject_cast<KMatgoHost*>(window.Find("Engine"));
    ASSERT_TRUE(host);
    for (int turn = 0; turn < 4; ++turn) {
        KPlayerCtrl* mover = nullptr;
        ASSERT_TRUE(window.RunUntil(
            [&] {
                for (const char* name : {"Seat0", "Seat1"})
                    if (auto* s = qobject_cast<KPlayerCtrl*>(window.Find(name)); s && s->IsSelecting()) mover = s;
                if (!mover) return false;
                // Wait until no card is in flight over the hands.
                for (QQuickItem* k : window.Find("Layout")->childItems())
                    if (qobject_cast<KCardCtrl*>(k)) return false;
                return true;
            },
            60));
        window.RunFor(1);
        const int before = int(host->engine.users[std::size_t(mover->index)].myPae.size());
        const KCardCtrl* card = mover->HandSlots().first();
        for (KCardCtrl* s : mover->HandSlots())
            if (s->isVisible()) {
                card = s;
                break;
            }
        ASSERT_TRUE(window.ClickItem(card));
        ASSERT_TRUE(window.RunUntil(
            [&] { return int(host->engine.users[std::size_t(mover->index)].myPae.size()) < before; }, 5));
        if (turn == 0) window.Screenshot("gostop_app_direct");
    }
}

}  // namespace
}  // namespace cardroom::test
