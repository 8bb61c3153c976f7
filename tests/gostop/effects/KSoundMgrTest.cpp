// The cue table: which clips each cue may draw, and the three sources in turn.
#include "engine/Random.h"
#include "gostop/effects/KSoundMgr.h"
#include "view/GostopViewFixture.h"

#include <QSet>
#include <functional>

namespace cardroom {
namespace {

// Calls the cues of KSoundMgr and looks at the clips that reach the recording player. A cue with
// several clips draws one at random, so it is repeated until its whole set has been heard. Each
// clip that plays also moves `state` on to the next of three sources.
class KSoundMgrTest : public test::GostopViewTest {};

TEST_F(KSoundMgrTest, EachCueDrawsOnlyItsOwnClipsAndReachesEveryOne) {
    ASSERT_TRUE(LoadTable());
    KSoundMgr* s = KSoundMgr::Instance();
    ASSERT_TRUE(s);
    const QList<std::tuple<const char*, std::function<void()>, QSet<QString>>> cues{
        {"한장줘", [s] { s->Output한장줘(); }, {"한장", "한장가져간다", "한장가져와", "한장줘"}},
        {"buck 1", [s] { s->OutputBuck(1); }, {"아후", "어후", "우후", "이런", "이런2"}},
        {"buck 2", [s] { s->OutputBuck(2); }, {"또야"}},
        {"go 1", [s] { s->OutputGo(1); }, {"원고"}},
        {"go 2", [s] { s->OutputGo(2); }, {"투고1", "투고2", "투고3"}},
        {"go 3", [s] { s->OutputGo(3); }, {"쓰리고1", "쓰리고2", "쓰리고3"}},
        {"go 4", [s] { s->OutputGo(4); }, {"훠고1", "훠고2"}},
        {"go 7", [s] { s->OutputGo(7); }, {"고고고고", "계속고"}},
        {"go 0", [s] { s->OutputGo(0); }, {}},
        {"kwang 4", [s] { s->Output광(4); }, {"사광1", "사광2"}},
        {"kwang 2", [s] { s->Output광(2); }, {}},
        {"bomb", [s] { s->OutputBomb(); }, {"폭탄", "폭탄2"}},
        {"win", [s] { s->OutputWin(true); }, {"GM_Win"}},
        {"lose", [s] { s->OutputWin(false); }, {"GM_Lose"}},
        {"put empty", [s] { s->OutputPutEmpty(); }, {"GM_ThrowCard2"}},
    };
    for (const auto& [name, cue, clips] : cues) {
        SCOPED_TRACE(name);
        QSet<QString> heard;
        // With five clips and even draws, the chance of missing one in 60 tries is about 5 x
        // 0.8^60, under one in 100,000. The equality below fails on a foreign clip as well as on a
        // missing one.
        for (int i = 0; i < 60; ++i) {
            player.played.clear();
            cue();
            // An empty set means the number has no voice, as with go 0 or kwang 2, and the cue
            // must stay silent.
            ASSERT_EQ(player.played.size(), clips.isEmpty() ? 0 : 1);
            if (!clips.isEmpty()) heard.insert(player.played[0].chopped(4));
        }
        EXPECT_EQ(heard, clips);
    }
}

TEST_F(KSoundMgrTest, ThreeSoundsOverlapOnTheSourcesInTurn) {
    ASSERT_TRUE(LoadTable());
    KSoundMgr* s = KSoundMgr::Instance();
    QList<int> states;
    for (int i = 0; i < 4; ++i) {
        s->OutputShuffle();
        states.append(s->state);
    }
    // The number steps before it is read and wraps after 2, so four sounds give 1, 2, 0, 1.
    EXPECT_EQ(states, (QList<int>{1, 2, 0, 1}));
    s->SoundOutput("no such clip");
    s->SoundOutput2(99);
    EXPECT_EQ(s->state, 1) << "a missing clip takes no source";
    EXPECT_EQ(player.played.size(), 4);
    s->SoundOutput2(3);
    EXPECT_EQ(player.played.last(), "GM_MyTurn.wav");
    s->OutputShake();
    EXPECT_EQ(player.played.last(), "GM_Shake2.wav");
}

}  // namespace
}  // namespace cardroom
