/*
 * Puts the process-wide objects a table screen reads into a known state before each test and
 * clears them afterwards. SetUp must run before LoadTable, because the scene finds its clip
 * player, table state and channel through those objects while it loads. What the scene sends then
 * collects in the fixture until a test takes it.
 */
#include "view/GostopViewFixture.h"

#include "engine/Random.h"
#include "poker/TableChannel.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_PokerPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_GostopPlugin)

namespace cardroom::test {

void GostopViewTest::SetUp() {
    ResourcePackManager::Instance().Clear();
    ClipPlayer::SetCurrent(&player);
    MyInfo::envInfo().sound = 1;
    // A fixed seed makes the random draws repeat from run to run.
    Random::Instance().Seed(1);
    slot = std::make_unique<GameSlot>();
    slot->slot = kSeat;
    // No table in the scene: the views send on channel 0 and read its table state.
    auto& channel = TableChannel::Instance();
    channel.send = [this](int index, const QString& text) {
        if (index == 0) sent.append(text);
    };
    channel.gameSlot = [this](int index) { return index == 0 ? slot.get() : nullptr; };
}

void GostopViewTest::TearDown() {
    // The channel's callbacks capture this fixture, so they must not outlive it.
    TableChannel::Reset();
    ClipPlayer::SetCurrent(nullptr);
    ResourcePackManager::Instance().Clear();
}

bool GostopViewTest::LoadTable(QSize size) {
    if (!driver.Load(QUrl::fromLocalFile(QStringLiteral(GOSTOP_TEST_SCENES "/GostopViewScene.qml")), size))
        return false;
    driver.Step();
    // Sounds of the first frame are dropped, so a test sees only those it causes.
    player.played.clear();
    player.volumes.clear();
    return true;
}

QString GostopViewTest::PictureOf(const QString& nameOrPath) {
    QObject* o = driver.FindObject(nameOrPath);
    return o ? Picture(o).fileName() : QString();
}

QStringList GostopViewTest::TakeSent() {
    return std::exchange(sent, {});
}

}  // namespace cardroom::test
