/*
 * Runs the community cards on the full table scene from CardTableTest, once through a normal hand
 * and once through a rejoin. Card codes are set first, then the streets are opened and the clock
 * is stepped, and faces, tints and sounds are read back. Codes rise with the slot, so a face's
 * file name tells which slot it came from.
 */
#include "CardTable.h"
#include "poker/cards/CommunityCards.h"
#include "poker/cards/MnCommunityEvent.h"

namespace cardroom::test {
namespace {

class BoardTest : public CardTableTest {
protected:
    // Places are numbered 1 to 5 across the streets, one above the slot index: "Turn/4" shows
    // communityCards[3].
    QString Face(const QString& place) { return d->Find("Board/" + place)->property("source").toUrl().fileName(); }
    QColor Tint(const QString& place) { return d->Find("Board/" + place)->property("tint").value<QColor>(); }
};

TEST_F(BoardTest, StreetsOpenWithTheirSoundsTurnTheirFacesAndCallTheDealerBackOnce) {
    Load();
    int done = 0;
    board->openDoneCallBack = [&] { ++done; };
    for (int i = 0; i < 5; ++i) board->SetCommunityCardNum(i, 10 + i);
    board->SetCommunityCardNum(0, -3);
    EXPECT_EQ(board->communityCards[0], 10) << "a negative code is ignored";
    board->AppearFlipCards();
    d->Step();
    EXPECT_TRUE(d->Visible("Flop"));
    EXPECT_EQ(Face("Flop/1"), "0.png") << "backs while the opening plays";
    d->RunFor(0.6);
    EXPECT_EQ(Face("Flop/1"), "10.png");
    EXPECT_EQ(Face("Flop/3"), "12.png");
    // Of the arguments 0, 2 and 1, only 0 and 1 open a street. With the flop that makes three
    // callbacks and three sounds; 2 adds neither.
    board->AppearTurnCards(0);
    board->AppearTurnCards(2);
    d->RunFor(0.6);
    board->AppearTurnCards(1);
    d->RunFor(0.6);
    EXPECT_EQ(Face("Turn/4"), "13.png");
    EXPECT_EQ(Face("River/5"), "14.png");
    EXPECT_EQ(done, 3);
    EXPECT_EQ(player.played, (QStringList{"flipcard.wav", "turncard.wav", "rivercard.wav"}));

    // 10, 12 and 14 are on the board and stay white, 11 and 13 turn grey, and 40 and 41 match no
    // board card.
    board->SetTraceCards({10, 12, 14, 40, 41});
    const QColor grey = QColor::fromRgbF(0.6f, 0.6f, 0.6f, 1);
    EXPECT_EQ(Tint("Flop/1"), QColor(Qt::white));
    EXPECT_EQ(Tint("Flop/2"), grey);
    EXPECT_EQ(Tint("Flop/3"), QColor(Qt::white));
    EXPECT_EQ(Tint("Turn/4"), grey);
    EXPECT_EQ(Tint("River/5"), QColor(Qt::white));

    board->GameReset();
    EXPECT_FALSE(d->Visible("Flop") || d->Visible("Turn") || d->Visible("River"));
    // The last slot keeps its 14 through the reset, so a code there does not mean the river is
    // showing.
    EXPECT_EQ(board->communityCards, (std::array<int, 5>{-1, -1, -1, -1, 14}));
}

TEST_F(BoardTest, ARejoinShowsTheStreetsAlreadyOutAtOnce) {
    Load();
    board->GameReset();
    for (int i = 0; i < 4; ++i) board->SetCommunityCardNum(i, 20 + i);
    // Two of the flop's three cards are not enough to show it or play its sound.
    for (int off : {0, 1}) board->SetCommunityCardSetting(off);
    d->Step();
    EXPECT_FALSE(d->Visible("Flop"));
    EXPECT_TRUE(player.played.isEmpty());
    for (int off : {2, 3}) board->SetCommunityCardSetting(off);
    // A single step is enough for the faces here, unlike the 0.6 seconds of a normal opening, yet
    // the street sounds still play.
    d->Step();
    EXPECT_TRUE(d->Visible("Flop") && d->Visible("Turn"));
    EXPECT_FALSE(d->Visible("River"));
    EXPECT_EQ(Face("Flop/2"), "21.png");
    EXPECT_EQ(Face("Turn/4"), "23.png");
    EXPECT_EQ(player.played, (QStringList{"flipcard.wav", "turncard.wav"}));
}

}  // namespace
}  // namespace cardroom::test
