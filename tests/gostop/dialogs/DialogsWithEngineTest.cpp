// Whole games against the local rules engine, the player's questions
// answered by real clicks on the dialogs (or left to their clock) and the
// score sheet closed the same way: every question gets exactly one answer,
// the engine reads it, and the games run to their end.
#include "engine/Random.h"
#include "gostop/dialogs/KMessageBox.h"
#include "gostop/effects/KEventBox.h"
#include "gostop/effects/KMatgoScore.h"
#include "gostop/engine/KMatgoServer.h"
#include "poker/TableChannel.h"
#include "protocol/JsonObject.h"
#include "protocol/KMatgoReadProtocols.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "protocol/MatgoProtocol.h"
#include "view/GostopViewFixture.h"

#include <map>
#include <random>

namespace cardroom {
namespace {

using Matgo::Protocol;

class DialogsWithEngineTest : public test::GostopViewTest {};

// The buttons of each question, by its type.
const std::map<int, QStringList> kButtons{
    {1, {"ChongTongYes", "ChongTongNo"}},
    {2, {"MessageBox/SelectPae/Panel/Cards/1", "MessageBox/SelectPae/Panel/Cards/2"}},
    {3, {"GukjinPi", "GukjinYeol"}},
    {4, {"Go", "Stop"}},
    {5, {"ShakeYes", "ShakeNo"}},
};

// Packets flow in a circle: the engine delivers to receive, which opens a dialog or replies for
// the test; a click or a timeout makes the dialog send through TableChannel, and that goes back
// into the engine.
TEST_F(DialogsWithEngineTest, EveryQuestionOfWholeGamesIsAnsweredOnceByClickOrClock) {
    slot->slot = 0;
    ASSERT_TRUE(LoadTable());
    // The engine's cards and the test's choices come from two seeded generators, so a failing run
    // can be repeated. Adding or removing a call to choose() changes the choices that follow it.
    Random::Instance().Seed(21);
    std::mt19937 choose{4};
    Matgo::KMatgoServer engine;
    engine.SetDirectGame(true);
    // Each message is kept for counting as well as passed on; without the second step the engine
    // would never read the dialog's answer.
    TableChannel::Instance().send = [&](int, const QString& text) {
        sent.append(text);
        engine.WriteAll(text.toStdString());
    };
    auto* box = KMessageBox::Instance();
    auto* events = KEventBox::Instance();
    auto* sheet = KMatgoScore::Instance();
    box->SetGameSlot(slot.get());

    const KMatgoReadProtocols read;
    const KMatgoWriteProtocols write;
    std::map<int, int> asked, answered;  // by question type, for seat 0
    int finals = 0, finishes = 0, waits = 0, seenQuestions = 0, timeOuts = 0;
    bool leaveToClock = false;
    // A failed ASSERT inside this lambda leaves only the lambda, which is why the frame loop also
    // tests HasFatalFailure.
    auto receive = [&](const std::string& text) {
        const auto packet = ParsePacket(text);
        ASSERT_TRUE(packet.has_value()) << text;
        switch (Protocol(PacketNumber(*packet))) {
            case Protocol::PT_MATGO_SELECT_MYPAE: {
                const auto p = read.READ_PT_MATGO_SELECT_MYPAE(*packet);
                const auto& hand = engine.users[std::size_t(p->slot)].myPae;
                // The test picks a card for both seats, straight from the engine's own hand. The
                // modulo needs a hand that is not empty.
                engine.WriteAll(write.WRITE_PT_MATGO_SELECT_MYPAE_RET(p->slot, hand[choose() % hand.size()]));
                break;
            }
            case Protocol::PT_MATGO_SELECT_MSG: {
                const auto p = read.READ_PT_MATGO_SELECT_MSG(*packet);
                // ShakeDone is shown whichever seat it names. It expects no answer, so it is kept
                // out of the count of questions asked.
                if (p->slot == 0 || p->type == int(KMessageBox::DlgBox::ShakeDone)) {
                    if (p->type != int(KMessageBox::DlgBox::ShakeDone)) ++asked[p->type];
                    box->WindowOpenSelect(p->type, QString::fromStdString(p->data));
                } else {
                    ++waits;
                    box->WindowOpenWaiting(p->type);
                    // Seat 1 is answered at once and directly, not through TableChannel, so these
                    // replies never reach the answered map.
                    engine.WriteAll(write.WRITE_PT_MATGO_SELECT_MSG_RET(1, p->type, 1 + int(choose() % 2)));
                }
                break;
            }
            case Protocol::PT_MATGO_SELECT_MSG_DONE:
                box->WindowCloseWaiting();
                break;
            case Protocol::PT_MATGO_GIVECARDS:
            case Protocol::PT_MATGO_HIT_FLOOR:
            case Protocol::PT_MATGO_EAT_PAE:
            case Protocol::PT_MATGO_DECTOPLAYER:
                // Both seats report done straight away; no card movement is played first.
                engine.WriteAll(write.WRITE_PT_MATGO_ACTION_DONE(0));
                engine.WriteAll(write.WRITE_PT_MATGO_ACTION_DONE(1));
                break;
            case Protocol::PT_MATGO_EVENT_MSG: {
                const auto p = read.READ_PT_MATGO_EVENT_MSG(*packet);
                const QString data = QString::fromStdString(p->data);
                // Types from 9 up open the card banner. Lower ones show text, whose first two
                // characters are passed one by one: "싹쓸" becomes "싹" and "쓸". A shorter text gives
                // empty strings.
                if (p->type >= 9)
                    events->StartRoutine(events->WindowCardOpen(p->type));
                else
                    events->StartRoutine(events->WindowOpen(p->type, data.left(1), data.mid(1, 1), p->count));
                break;
            }
            case Protocol::PT_MATGO_FINAL_SCORE: {
                ++finals;
                const auto p = read.READ_PT_MATGO_FINAL_SCORE(*packet);
                box->WindowCloseWaiting();
                sheet->WindowOpen(0, *p);
                break;
            }
            case Protocol::PT_MATGO_GAME_RESET:
                // Starts the next game, so one run of the loop plays many.
                engine.PressGameStart();
                break;
            default:
                break;
        }
    };

    engine.PressGameStart();
    // The frame limit ends a run that has stalled; the check for 20 final scores then fails
    // instead of the test hanging.
    for (int frame = 0; frame < 200000 && finals < 20 && !HasFatalFailure(); ++frame) {
        engine.DeliverFrame(receive);
        driver.Step();
        for (const QString& t : TakeSent()) {
            const auto p = ParsePacket(t.toStdString());
            const auto id = Protocol(PacketNumber(*p));
            if (id == Protocol::PT_MATGO_SELECT_MSG_RET) {
                ++answered[read.READ_PT_MATGO_SELECT_MSG_RET(*p)->type];
                // Adds 1 when the current question was left to its clock. Messages must be drained
                // before the choice below is drawn again, or an answer would be credited to the
                // next question's choice.
                timeOuts += leaveToClock;
            }
            if (id == Protocol::PT_MATGO_GAME_FINISH) ++finishes;
        }
        // Most questions are clicked after a moment; about one in four is
        // left to its clock.
        int questions = 0;
        for (const auto& [type, n] : asked) questions += n;
        // A higher total means a new question, so the choice is drawn once per question and not
        // once per frame.
        if (questions != seenQuestions) {
            seenQuestions = questions;
            leaveToClock = choose() % 4 == 0;
        }
        // Looking the type up in kButtons passes over ShakeDone and the state with no question
        // open. Clicking on every seventh frame at most leaves a dialog some time on screen.
        if (const int open = box->Active(); kButtons.count(open) && !leaveToClock && frame % 7 == 0) {
            const QStringList& buttons = kButtons.at(open);
            ASSERT_TRUE(driver.Click(buttons[int(choose() % buttons.size())]));
        }
        // Closes the sheet at a random moment: on even frames, with a chance of one in two.
        if (driver.Visible("ScoreSheet/Panel") && frame % 2 == 0 && choose() % 2 == 0) {
            ASSERT_TRUE(driver.Click("ScoreClose"));
        }
    }
    EXPECT_EQ(finals, 20);
    driver.RunFor(9);  // the last sheet closes
    // The loop can end with the twentieth sheet still open, so its message is counted here. Each
    // matching text adds 1.
    for (const QString& t : TakeSent()) finishes += t.contains("20017");
    EXPECT_EQ(finishes, finals) << "one 20017 per score sheet";
    // Comparing whole maps also catches an answer sent under the wrong type, which equal totals
    // would hide.
    EXPECT_EQ(answered, asked) << "one answer per question, of its type";
    EXPECT_GT(asked[4], 0) << "the games reached go or stop";
    EXPECT_GT(waits, 0);
    EXPECT_GT(timeOuts, 0) << "some answered by the clock";
    // Whatever one seat loses the other must win, so the sum stays at two starting amounts after
    // all the games.
    EXPECT_EQ(engine.users[0].money + engine.users[1].money, 2 * Matgo::KMatgoServer::kStartMoney);
}

}  // namespace
}  // namespace cardroom
