// The Go-Stop table under a hostile server: thousands of its own packets, and
// the room packets it also reads, with broken values, in any order; then a
// reset and a whole game by clicks on the same table, whose piles end equal
// to the server's.
#include "ChaosPackets.h"
#include "ScriptErrors.h"
#include "TableFixture.h"

namespace cardroom::test {
namespace {

using GostopChaosTest = TableTest;

TEST_F(GostopChaosTest, BrokenPacketsLeaveATableThatPlaysAWholeGame) {
    slot->slot = 0;
    LoadTable(false);
    std::vector<int> ids;
    for (int id = 20000; id <= 20029; ++id) ids.push_back(id);
    for (int id : {40, 43, 65, 213}) ids.push_back(id);
    ChaosPackets chaos(20261229);
    for (int i = 0; i < 4000; ++i) {
        Receive(chaos.Next(ids).toStdString());
        if (i % 10 == 0) d->Step();
    }
    d->RunFor(20);
    const QStringList errors = ScriptErrors(d->TakeWarnings());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // The room as a server sets it again, and a good game.
    Receive(R"({"protocol":20018})");
    Receive(R"({"protocol":43,"tot":2,"slot1":0,"name1":"한강러버","money1":830500,"avata1":2,"ready1":0,"r1":0,)"
            R"("slot2":1,"name2":"달빛","money2":1250000,"avata2":1,"ready2":0,"r2":0})");
    d->RunFor(3);
    PlayNetworkGame(0, 77, QStringLiteral("gostop_after_noise"));
    d->TakeWarnings();
}

}  // namespace
}  // namespace cardroom::test
