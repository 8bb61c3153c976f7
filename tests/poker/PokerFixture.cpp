#include "PokerFixture.h"

#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ShellHooks.h"
#include "shell/state/MyInfo.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQml>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_PokerPlugin)

namespace cardroom::test {

void PokerTest::SetUpTestSuite() {
    qmlRegisterType<MarkSeat>("Cardroom.PokerTest", 1, 0, "MarkSeat");
    qmlRegisterType<FakeAddChips>("Cardroom.PokerTest", 1, 0, "FakeAddChips");
}

void PokerTest::SetUp() {
    ResourcePackManager::Instance().Clear();
    ShellHooks::Reset();
    ClipPlayer::SetCurrent(&player);
    MyInfo::envInfo().sound = 1;
    ProjectInfo::Instance().isPublic = false;
    auto& channel = TableChannel::Instance();
    channel.gameSlot = [this](int index) { return &Slot(index); };
    channel.send = [this](int index, const QString& text) { sent.append({index, text}); };
    channel.writeLog = [this](const QString& message) { errorLog.append(message); };
}

void PokerTest::TearDown() {
    TableChannel::Reset();
    ClipPlayer::SetCurrent(nullptr);
    ShellHooks::Reset();
    ResourcePackManager::Instance().Clear();
    MyInfo::envInfo().sound = 1;
}

GameSlot& PokerTest::Slot(int channel) {
    auto& s = slots_[channel];
    if (!s) s = std::make_unique<GameSlot>();
    return *s;
}

QStringList PokerTest::Sent(int channel) const {
    QStringList out;
    for (const auto& [index, text] : sent)
        if (index == channel) out.append(text);
    return out;
}

}  // namespace cardroom::test
