/*
 * Tests the asset packs and the components that fill and use them. Elements in a scene put
 * pictures and sounds into named packs as they start, and the single `ResourcePackManager` hands
 * the packs out by name. Pack files and text lists are read from the test's asset folder, which
 * `MakePack` and the tests write first. The last test follows a click sound from a button's name
 * to the player.
 */
#include "ShellFixture.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/AvatarSex.h"
#include "shell/packs/ButtonAudioClip.h"
#include "shell/packs/KeyButtonListener.h"
#include "shell/packs/ResourcePackManager.h"
#include "support/SceneDriver.h"

#include <QDir>
#include <QFile>

namespace cardroom {
namespace {

using PacksTest = test::ShellTest;

// Developer log lines of the packs while `fn` runs.
QStringList PackLog(const std::function<void()>& fn) {
    // The handler can capture nothing, so it reaches the list through this static pointer. `got`
    // lives on the stack: the old handler is put back and the pointer cleared before the function
    // returns. Lines of other categories are swallowed while `fn` runs.
    static QStringList* lines = nullptr;
    QStringList got;
    lines = &got;
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& ctx, const QString& m) {
        if (lines && QByteArray(ctx.category) == "cardroom.packs") lines->append(m);
    });
    fn();
    qInstallMessageHandler(previous);
    lines = nullptr;
    return got;
}

// Both "Cards" elements fill the same pack, and the order in which they start is not fixed here.
TEST_F(PacksTest, FillersFillTheirPackAndASecondOfTheSameNameEmptiesItFirst) {
    MakePack("CardBack", {"red", "blue", "green"});
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        Item {
            SpriteArray { packName: "Cards"; sprites: ["qrc:/x/a.png", "qrc:/x/b.png"] }
            SourdArray { packName: "Cards"; audios: ["qrc:/s/deal.wav"] }
            SpriteArray { packName: "CardBack"; folder: "CardBack" }
        })"));
    auto& packs = ResourcePackManager::Instance();
    ResourcePack* cards = packs.GetByName("Cards");
    ASSERT_TRUE(cards);
    // Whichever of the two started second emptied what the first put in.
    EXPECT_NE(cards->GetCountSprite() == 0, cards->sounds.isEmpty());
    ResourcePack* backs = packs.GetByName("CardBack");
    ASSERT_EQ(backs->GetCountSprite(), 3);
    // Handles follow the order given to `MakePack`: red 0, blue 1, green 2. Sorted by name, blue
    // would be 0.
    EXPECT_EQ(backs->GetByNameSprite("blue"), backs->GetByHandleSprite(1));
    // Pack names are case sensitive.
    EXPECT_EQ(packs.GetByName("cardback"), nullptr);

    // A handle outside the pack gives an empty result and a log line, with a space before the
    // colon for a negative one and none past the end. A missing sound is not logged: index 1 is
    // out of range whether the pack holds one sound or none.
    const QStringList log = PackLog([&] {
        EXPECT_FALSE(backs->GetByHandleSprite(-1));
        EXPECT_FALSE(backs->GetByHandleSprite(3));
        EXPECT_FALSE(cards->GetBySound(1));
    });
    EXPECT_EQ(log, (QStringList{"getbyhandelerror :-1", "getbyhandelerror:3"}));

    // `Clear` empties the packs and forgets their names but does not delete them, so `backs` can
    // still be asked.
    packs.Clear();
    EXPECT_EQ(packs.GetByName("CardBack"), nullptr);
    EXPECT_EQ(backs->GetCountSprite(), 0) << "a pointer kept by a screen stays valid";
}

TEST_F(PacksTest, PackFilesStayInsideTheAssetFolder) {
    const QString dir = MakePack("Felt", {"green"});
    QFile index(QDir(dir).filePath("index.txt"));
    ASSERT_TRUE(index.open(QIODevice::Append));
    // One line climbs out of the folder with "..", the other is an absolute path. Both must be
    // left out while "green" from the same index is kept.
    index.write("../../etc/passwd\n/etc/hosts\n");
    index.close();
    QStringList log;
    std::optional<QStringList> files;
    const QStringList warnings = [&] {
        test::SceneDriver d;
        files = PackFiles("Felt");
        // A pack or text name that leads outside is refused as a whole: the result is no value,
        // not an empty list.
        EXPECT_FALSE(PackFiles("../Felt"));
        EXPECT_FALSE(ReadTextResource("../Felt/index.txt"));
        return d.TakeWarnings();
    }();
    ASSERT_TRUE(files);
    EXPECT_EQ(*files, QStringList{QDir(dir).filePath("green.png")});
    EXPECT_EQ(warnings.size(), 3);
    EXPECT_EQ(AssetDirectory(), AssetDir());
}

// The six lines, one of them blank, make four entries, where 1 marks a female avatar. `IsExist`
// accepts the positions 0 to 3 and nothing else.
TEST_F(PacksTest, TheAvatarListMarksFemaleAvatarsLineByLine) {
    QDir(AssetDir()).mkpath("text");
    QFile f(QDir(AssetDir()).filePath("text/avatars.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0:m\n\n1:f\nff\n3:m:f\nx\n");
    f.close();
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        AvatarSex { txtFileName: "avatars.txt" })"));
    ASSERT_EQ(AvatarSex::Instance, d.Root());
    EXPECT_EQ(AvatarSex::Instance->sex, (QList<int>{0, 1, 1, 0}));
    EXPECT_TRUE(AvatarSex::Instance->IsExist(3));
    EXPECT_FALSE(AvatarSex::Instance->IsExist(4));
    EXPECT_FALSE(AvatarSex::Instance->IsExist(-1));

    AvatarSex::Instance->txtFileName.clear();
    AvatarSex::Instance->sex.clear();
    // Without a file name `Load` only warns. The list was emptied by hand before, so anything it
    // read would show up in `IsExist(0)`.
    AvatarSex::Instance->Load();
    EXPECT_FALSE(AvatarSex::Instance->IsExist(0));
    EXPECT_EQ(d.TakeWarnings(), QStringList{"아바타 File 이름이 없습니다."});
}

TEST_F(PacksTest, ButtonsGetTheClickSoundTheirNameSelectsAndPlayItOncePerPress) {
    // The number stands after the first underscore: "Ok_1_big" gives 1. A name without an
    // underscore, or with no number there, gives 0.
    for (auto [name, number] : {std::pair{"Close", 0}, {"Close_2", 2}, {"Ok_1_big", 1}, {"Bad_x", 0}})
        EXPECT_EQ(ButtonAudioClip::SoundNumber(name), number) << name;

    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Ui
        import Cardroom.Shell
        Item {
            ButtonAudioClip { clickClip: ["qrc:/c0.wav", "qrc:/c1.wav", "qrc:/c2.wav"]; AudioSource {} }
            Button { objectName: "Close_2"; text: "닫기" }
            Button { objectName: "Hidden_1"; visible: false }
            Button { objectName: "Close_9"; x: 200; text: "?" }
        })"));
    // A button that is hidden at the start gets its listener and clip as well, so it sounds right
    // once it is shown.
    ASSERT_TRUE(KeyButtonListener::Of(d.Find("Hidden_1")));
    EXPECT_EQ(KeyButtonListener::Of(d.Find("Hidden_1"))->clip, QUrl("qrc:/c1.wav"));
    ASSERT_TRUE(d.Click("Close_2"));
    // "Close_9" asks for a tenth clip where there are only three, and falls back to the first, c0.
    ASSERT_TRUE(d.Click("Close_9"));
    EXPECT_EQ(player.played, (QStringList{"c2.wav", "c0.wav"}));

    // Pressed directly to leave out a release between two presses. Two sounds have played already,
    // so a total of 3 means this pair added one.
    auto* l = KeyButtonListener::Of(d.Find("Close_2"));
    l->PointerDown();
    l->PointerDown();
    l->PointerUp();
    EXPECT_EQ(player.played.size(), 3) << "a second press without a release is silent";
}

}  // namespace
}  // namespace cardroom
