/*
 * Drives a loaded seat scene and checks what comes out of it: the items on screen, the packets
 * recorded per channel, the sounds played and the links opened. Except for the table of voice
 * names, a test calls Load first, because Seat() and Part() look into what it filled in, then acts
 * on a seat and lets the scene clock run where a timer decides. Seats count from 0 in Seat(i) but
 * from 1 in click paths, so Seat(6) is Table/I7. The away, add-chips and chat switches are static,
 * so a value set in one step holds until it is put back.
 */
#include "SeatTable.h"
#include "poker/cards/LnCardCtrl.h"
#include "poker/seat/LnAway.h"
#include "poker/side/AddChips.h"
#include "poker/side/ChatCtrl.h"
#include "shell/log/WWWLocated.h"
#include "shell/packs/AvatarSex.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ShellHooks.h"

namespace cardroom::test {
namespace {

using SeatViewTest = SeatTableTest;

// The scene has four face-up places whatever the game, and the game kind decides how many are
// used. Normal deals two cards, so Card1 and Card2 show and Card3 and Card4 do not; Omaha and
// ShortDeck use all four.
TEST_F(SeatViewTest, ASeatMakesTheDealtCardsAndFaceUpPlacesOfItsGame) {
    for (auto [kind, cards] : {std::pair{HoldemType::Normal, 2}, {HoldemType::Omaha, 4}, {HoldemType::ShortDeck, 4}}) {
        Load(6, kind);
        PlayerCtrl& s = *Seat(2);
        ASSERT_EQ(s.cards.cardCtrl.size(), cards);
        // Qt reports an item as visible only when its ancestors are visible too, and an empty seat
        // hides its panel. Without these two calls the places would read as hidden for any game
        // kind.
        Part(2, "Panel")->setVisible(true);
        Part(2, "Panel/OpenCards")->setVisible(true);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Part(2, QStringLiteral("Panel/OpenCards/Card%1").arg(k + 1))->isVisible(), k < cards) << k;
        for (const auto& c : s.cards.cardCtrl) {
            ASSERT_TRUE(c && c->Is3D());
            EXPECT_FALSE(c->IsShown()) << "an empty seat shows no dealt card";
        }
        // At rest just outwards of the seat's chip anchor: on the felt in
        // front of the seat, not out past its name.
        const QVector3D p = s.startChipPos[1];
        // Both lengths are distances from the origin, so the first check puts the card further out
        // than the chips and the second keeps it within 3 units of them.
        const QVector3D rest = s.cards.cardCtrl[1]->startPos;
        EXPECT_GT(rest.length(), p.length());
        EXPECT_LT((rest - p).length(), 3.0f);
        // Each game kind gets a fresh fixture by hand. Ending on SetUp leaves a prepared fixture
        // for the TearDown that the test framework still runs after the last pass.
        TearDown();
        SetUp();
    }
}

TEST_F(SeatViewTest, APlayerSitsDownAndLeaves) {
    Load();
    PlayerCtrl& s = *Seat(6);
    EXPECT_FALSE(Shown(6, "Panel")) << "a new seat is empty";
    // The second argument picks the avatar picture and the fourth the flag: 3 leads to 03.png and
    // 2 to 02_jp.png. The long name and the 13-digit sum must come through uncut.
    s.AddPlayer("가나다라마바사아자차카타", 3, 1234567890123.0, 2, false);
    EXPECT_TRUE(Shown(6, "Panel"));
    EXPECT_EQ(s.GetUserName(), "가나다라마바사아자차카타");
    EXPECT_EQ(TextOf(6, "Panel/Box/MoneyText"), "1,234,567,890,123");
    EXPECT_EQ(Part(6, "Panel/Avata")->childItems().first()->property("source").toUrl().fileName(), "03.png");
    EXPECT_EQ(Part(6, "Panel/Flag")->property("source").toUrl().fileName(), "02_jp.png");
    EXPECT_DOUBLE_EQ(s.money, 0) << "the money field follows SetMoney, not the seat list";
    s.SetMoney(5000);
    EXPECT_EQ(TextOf(6, "Panel/Box/MoneyText"), "5,000");

    // An avatar outside the pack leaves the picture as it was.
    s.AddPlayer("은하수", 99, 10, 0, false);
    EXPECT_EQ(Part(6, "Panel/Avata")->childItems().first()->property("source").toUrl().fileName(), "03.png");

    // The current name is emptied but the last one survives in oldName. It is the second player's
    // name, since the second AddPlayer replaced the first player without a DeletePlayer between.
    s.DeletePlayer();
    EXPECT_FALSE(Shown(6, "Panel"));
    EXPECT_EQ(s.GetUserName(), "");
    EXPECT_EQ(s.oldName, "은하수");
    EXPECT_FALSE(s.ready);
}

TEST_F(SeatViewTest, TheReserveButtonOfAnEmptySeat) {
    Load();
    Seat(0)->AddPlayer("바람", 0, 100, 0, false);
    for (PlayerCtrl* s : seats) s->ResetSitReserved();
    EXPECT_TRUE(Shown(1, "ReservedButton/1/Button"));
    EXPECT_FALSE(Shown(1, "ReservedButton/1/Button/x"));

    // Asking for the button is not enough to show it: occupancy wins over SitVisible(true). Hiding
    // needs no such exception, so the next loop expects the button gone from all nine seats.
    Seat(0)->SitVisible(true);
    EXPECT_FALSE(Shown(0, "ReservedButton/1/Button")) << "an occupied seat keeps its button hidden";
    for (PlayerCtrl* s : seats) s->SitVisible(false);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(Shown(i, "ReservedButton/1/Button")) << i;
    for (PlayerCtrl* s : seats) s->SitVisible(true);

    // "-not-" is a marker and not a player's name. It keeps the button in view but disabled and
    // crossed out, while any real name, as for seat 2 below, swaps the button for a sign with that
    // name.
    Seat(1)->SitReserved("-not-");
    EXPECT_TRUE(Shown(1, "ReservedButton/1"));
    EXPECT_FALSE(Part(1, "ReservedButton/1/Button")->isEnabled());
    EXPECT_TRUE(Shown(1, "ReservedButton/1/Button/x"));
    EXPECT_FALSE(Shown(1, "ReservedButton/2"));

    Seat(2)->SitReserved("포커왕김씨");
    EXPECT_EQ(TextOf(2, "ReservedButton/2/ReservedName"), "포커왕김씨 예약");
    EXPECT_TRUE(Shown(2, "ReservedButton/2"));
    EXPECT_FALSE(Shown(2, "ReservedButton/1"));

    // Resetting clears the name as well as the sign and makes the button pressable again, so an
    // old reservation cannot show up under a later one.
    Seat(2)->ResetSitReserved();
    EXPECT_EQ(TextOf(2, "ReservedButton/2/ReservedName"), "");
    EXPECT_TRUE(Part(2, "ReservedButton/1/Button")->isEnabled());
    Seat(2)->OffReservedButton();
    EXPECT_FALSE(Shown(2, "ReservedButton/1"));
}

// An accepted press starts a two-second guard on the seat, during which a further press sends no
// packet and sets no reservation.
TEST_F(SeatViewTest, PressingAnEmptySeatAsksForItOnceInTwoSeconds) {
    Load();
    Slot().ready = true;
    for (PlayerCtrl* s : seats) s->ResetSitReserved();
    ASSERT_TRUE(d->Click("Table/I7/ReservedButton/1/Button"));
    EXPECT_TRUE(AddChips::sitReserved) << "the add-chips window learns of the move";
    // Cleared by hand so that the check after the second press can tell a flag set again from one
    // left over from the first.
    AddChips::sitReserved = false;
    ASSERT_TRUE(d->Click("Table/I7/ReservedButton/1/Button"));
    // Screen seat 6 of a player at server seat 4 is server seat 6.
    EXPECT_EQ(SentOf(620), QStringList{R"({"protocol":620,"my_slot":4,"sit_index":6})"});
    EXPECT_FALSE(AddChips::sitReserved) << "the refused second press reserves nothing";
    // A hand reset must neither lengthen the guard nor leave it stuck. 2.1 s is just past its end,
    // so the next press is accepted and makes the second packet.
    Seat(6)->GameReset(true);
    d->RunFor(2.1);
    EXPECT_FALSE(Seat(6)->sitting) << "the guard ends after 2 s, a hand reset between or not";
    ASSERT_TRUE(d->Click("Table/I7/ReservedButton/1/Button"));
    EXPECT_EQ(SentOf(620).size(), 2);

    // An onlooker asks with the seat of the join answer and the screen seat.
    sent.clear();
    d->RunFor(2.1);
    // With ready off, the packet takes my_slot from preSlot, hence 13 and not the 4 the table was
    // loaded with. The screen seat goes out unchanged: I3 is index 2.
    Slot().preSlot = 13;
    Slot().ready = false;
    ASSERT_TRUE(d->Click("Table/I3/ReservedButton/1/Button"));
    EXPECT_EQ(SentOf(620), QStringList{R"({"protocol":620,"my_slot":13,"sit_index":2})"});
}

TEST_F(SeatViewTest, ASeatMoveIsRefusedWhileAwayOrAddingChips) {
    Load();
    Slot().ready = true;
    for (PlayerCtrl* s : seats) s->ResetSitReserved();
    auto* alert = GAlertBox::Instance();
    ASSERT_TRUE(alert);
    struct Case {
        std::function<void()> arrange;
        QString message;
    } cases[] = {
        {[] { LnAway::ON = true; }, "자리비움 중에는 이동 할 수 없습니다."},
        {[] { AddChips::enableWork = true; }, "머니추가 중에는 자리이동 불가."},
    };
    // Both switches are cleared before each case, or the away flag of the first case would still
    // stand in the second and could answer with its own message. The second press follows at once
    // on the same seat and still gets its alert, so a refused press does not silence the next one.
    for (const Case& c : cases) {
        AddChips::enableWork = false;
        LnAway::ON = false;
        c.arrange();
        ASSERT_TRUE(d->Click("Table/I2/ReservedButton/1/Button"));
        EXPECT_TRUE(alert->IsOpened());
        EXPECT_EQ(d->Text("Message"), c.message);
        alert->PressClose();
    }
    // Not in the hand, or at a tournament: nothing at all.
    AddChips::enableWork = false;
    LnAway::ON = false;
    Slot().ready = false;
    // Called directly, with no click in between, so that the seat's own check is what stops the
    // move. Each press has one reason to fail: first ready is off, then ready is on but the
    // tournament flag is set.
    Seat(1)->PressSitReserved();
    Slot().ready = true;
    Slot().tournaMent = true;
    Seat(1)->PressSitReserved();
    EXPECT_TRUE(SentOf(620).isEmpty());
    EXPECT_FALSE(alert->IsOpened());
}

TEST_F(SeatViewTest, TheOwnSeatThatFoldsWithItsExitReservedSaysSoOnce) {
    Load();
    PlayerCtrl& me = *Seat(4);
    me.AddPlayer("나", 0, 1000, 0, false);
    me.SetExitMark(true);
    // Several frames run before and after the fold because the exit must go out when both
    // conditions hold, and then once, not once per frame. Sending it also takes the mark off the
    // seat.
    d->Step(3);
    EXPECT_TRUE(SentOf(214).isEmpty()) << "nothing before the fold";
    me.DieAction();
    d->Step(3);
    EXPECT_EQ(SentOf(214), QStringList{R"({"protocol":214,"slot":4,"exit":1})"});
    EXPECT_FALSE(Shown(4, "Panel/ExitMark"));

    // Another seat that folds with the mark keeps it.
    Seat(5)->AddPlayer("남", 0, 1000, 0, false);
    // Same mark and same fold on a seat that is not the player's. The packet count stays at 1
    // because one client must not announce another player's exit.
    Seat(5)->SetExitMark(true);
    Seat(5)->DieAction();
    d->Step(3);
    EXPECT_EQ(SentOf(214).size(), 1);
    EXPECT_TRUE(Shown(5, "Panel/ExitMark"));
}

TEST_F(SeatViewTest, AChatBalloonGoesFiveSecondsAfterItCameWhileChatIsOn) {
    Load();
    PlayerCtrl& s = *Seat(2);
    s.AddPlayer("수다쟁이", 0, 1000, 0, false);
    s.SetChatText("안녕하세요 반갑습니다");
    EXPECT_TRUE(Shown(2, "Malpoong"));
    EXPECT_EQ(TextOf(2, "Malpoong/Text"), "안녕하세요 반갑습니다");
    // 4.8 s is just short of the five seconds and the further 0.3 s makes 5.1, so the two checks
    // bracket the moment the balloon goes.
    d->RunFor(4.8);
    EXPECT_TRUE(Shown(2, "Malpoong"));
    d->RunFor(0.3);
    EXPECT_FALSE(Shown(2, "Malpoong"));

    ChatCtrl::chat = false;
    s.SetChatText("또 만나요");
    d->RunFor(6);
    EXPECT_TRUE(Shown(2, "Malpoong")) << "with chat off the balloon's clock stands still";
    ChatCtrl::chat = true;
    // The six seconds spent with chat off count for nothing, so the balloon still has its full
    // five seconds to run from here.
    d->RunFor(5.1);
    EXPECT_FALSE(Shown(2, "Malpoong"));
}

// Two things happen to a clip name: half becomes raise and die becomes fold, and a female avatar
// turns the mm_ prefix into mw_. So mm_half gives mw_raise, while chip2 has no voice prefix and
// passes through unchanged.
TEST(SeatVoiceTest, VoiceLinesSpeakInTheAvatarsVoice) {
    const struct {
        const char* name;
        bool female;
        const char* clip;
    } cases[] = {
        {"mm_call", false, "mm_call"}, {"mm_call", true, "mw_call"}, {"mm_half", false, "mm_raise"},
        {"mm_half", true, "mw_raise"}, {"mm_die", false, "mm_fold"}, {"mm_die", true, "mw_fold"},
        {"chip2", true, "chip2"},
    };
    for (const auto& c : cases) EXPECT_EQ(SeatVoiceClip(c.name, c.female), c.clip) << c.name << c.female;
}

TEST_F(SeatViewTest, AnAvatarMarkedFemaleCallsWithTheWomansVoice) {
    Load();
    AvatarSex sex;
    sex.LoadText("0:m\n1:f\n");
    // Avatar 1 is marked f and avatar 0 is marked m, so the same balloon path must pick a
    // different voice by avatar number. The table is a local object, so the shared pointer is
    // cleared before it goes out of scope.
    AvatarSex::Instance = &sex;
    Seat(3)->AddPlayer("여자", 1, 1000, 0, false);
    Seat(3)->SetBaloon(6, 0, 500);
    Seat(5)->AddPlayer("남자", 0, 1000, 0, false);
    Seat(5)->SetBaloon(7, 0, 0);
    AvatarSex::Instance = nullptr;
    EXPECT_TRUE(player.played.contains("mw_call.wav"));
    EXPECT_TRUE(player.played.contains("mm_fold.wav"));
}

TEST_F(SeatViewTest, TheHistoryLinkCarriesTheNameEncoded) {
    Load();
    QList<QUrl> opened;
    ShellHooks::Instance().openUrl = [&](const QUrl& u) {
        opened.append(u);
        return true;
    };
    WWWLocated::SetRoot("http://127.0.0.1:8800/www2/");
    // The name holds characters with a meaning in a query: a bare & would start another parameter
    // and a bare + could be read as a space. They must arrive as %26 and %2B, with the space as
    // %20.
    Seat(1)->AddPlayer("김&이=박 +", 0, 0, 0, false);
    Seat(1)->PressHistory();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toEncoded(),
              "http://127.0.0.1:8800/www2/UserHistory.aspx?user_name=%EA%B9%80%26%EC%9D%B4%3D%EB%B0%95%20%2B");
}

// The away switch.
TEST_F(SeatViewTest, TheAwaySwitchCountsFoldedHandsAndSaysSoOnTheChannel) {
    Load();
    LnAway* away = Seat(4)->GetAwayCtrl();
    ASSERT_TRUE(away);
    away->Create(0);
    away->GameReset();
    away->UpdateUI();
    EXPECT_EQ(away->Text(), "3판후에 나갑니다.");
    away->AddCount();
    EXPECT_EQ(away->Text(), "3판후에 나갑니다.") << "the label shows the count before this hand";
    EXPECT_EQ(away->GetAwayCount(), 1);

    Seat(4)->AddPlayer("나", 0, 1000, 0, false);
    Seat(4)->OnAwayToggle();
    ASSERT_TRUE(Shown(4, "TogglePresent"));
    ASSERT_TRUE(d->Click("Table/I5/TogglePresent"));
    EXPECT_TRUE(LnAway::ON);
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":634,"slot":4,"on":1})"});
    // Switching on keeps the hand counted before, so these two calls bring the count to 2 and then
    // 3. The label runs one hand behind, 3 - 2 = 1, while IsAwayOut already answers for the third
    // hand.
    away->AddCount();
    EXPECT_FALSE(away->IsAwayOut());
    away->AddCount();
    EXPECT_EQ(away->Text(), "1판후에 나갑니다.");
    EXPECT_TRUE(away->IsAwayOut());

    // Off forgets the count; a tournament says it is absent first.
    sent.clear();
    // In a tournament each switch sends two packets, 712 before 634, and 712 also carries the game
    // kind, 1 for Omaha. The order is part of the check because the lists are compared element by
    // element.
    Slot().tournaMent = true;
    Slot().holdemType = HoldemType::Omaha;
    ASSERT_TRUE(d->Click("Table/I5/TogglePresent"));
    EXPECT_FALSE(LnAway::ON);
    EXPECT_EQ(away->GetAwayCount(), 0);
    EXPECT_EQ(away->Text(), "");
    away->OnAway();
    EXPECT_TRUE(LnAway::ON);
    EXPECT_EQ(Sent(),
              (QStringList{R"({"protocol":712,"on":0,"holdemtype":1})", R"({"protocol":634,"slot":4,"on":0})",
                           R"({"protocol":712,"on":1,"holdemtype":1})", R"({"protocol":634,"slot":4,"on":1})"}));
}

}  // namespace
}  // namespace cardroom::test
