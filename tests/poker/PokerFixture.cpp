/*
 * Sets up and clears the process-wide state the poker screens rely on, and builds the chip anchors
 * of a 3D table. SetUp points the TableChannel hooks at the fixture's own members, so what a
 * screen sends or logs ends up in sent and errorLog. TearDown removes those hooks and the clip
 * player before the members they refer to are destroyed.
 */
#include "PokerFixture.h"

#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"
#include "poker/chips/BaChipPack.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/chips/PlayerChipRoot.h"
#include "poker/side/AddChips.h"
#include "poker/side/ChatCtrl.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ShellHooks.h"
#include "shell/state/MyInfo.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQml>

// With statically linked QML modules, these imports keep the linker from dropping the plugins that
// register their types.
Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_PokerPlugin)

namespace cardroom::test {

ChipRoots MakeChipRoots(Stage3D& stage, QQuickItem* scene, GameSlot& gs, int stacks, float potDepth,
                        const QList<QVector3D>& seatBases, float seatGap) {
    ChipRoots roots{new PlayerChipRoot(&stage), new PlayerChipRoot(&stage)};
    stage.addNode(roots.player);
    stage.addNode(roots.dealer);
    auto* pack = scene->findChild<BaChipPack*>("ChipPack");
    gs._3dRoot = &stage;
    gs.playerChipRoot = roots.player;
    gs.dealerChipRoot = roots.dealer;
    gs.chipPack = pack;

    // Names count from 1, so index 0 becomes the anchor "1".
    auto anchor = [](Node3D* group, int k, QVector3D at) {
        auto* n = new Node3D(group);
        n->setObjectName(QString::number(k + 1));
        n->setWorldPosition(at);
        return new LnPlayerChipCtrl(n);
    };
    // Integer division pairs the indices: k = 0, 1, 2, 3, 4 gives 0, 1, -1, 2, -2, so the pot's
    // stacks stand at x = 0, 2.4, -2.4, 4.8 and so on.
    auto spread = [](int k) { return float((k + 1) / 2) * (k % 2 ? 1.0f : -1.0f); };
    auto* pots = new Node3D(roots.dealer);
    pots->setObjectName("1");
    for (int k = 0; k < stacks; ++k) anchor(pots, k, {spread(k) * 2.4f, 0, potDepth});
    for (int i = 0; i < seatBases.size(); ++i) {
        const QVector3D base = seatBases[i];
        // Horizontal and at right angles to the line to the middle: a seat at (0, 0, 5) gives (-1,
        // 0, 0). A seat at the origin would give a zero vector and put its stacks on one spot.
        const QVector3D side = QVector3D::crossProduct(base.normalized(), {0, 1, 0});
        auto* group = new Node3D(roots.player);
        group->setObjectName(QString::number(i + 1));
        for (int k = 0; k < stacks; ++k) anchor(group, k, base + side * spread(k) * seatGap);
    }
    roots.player->SetChipPack(pack);
    roots.dealer->SetChipPack(pack);
    return roots;
}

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
    // The three hooks capture this, so they must not outlast the fixture; TearDown resets the
    // channel.
    channel.gameSlot = [this](int index) { return &Slot(index); };
    channel.send = [this](int index, const QString& text) { sent.append({index, text}); };
    channel.writeLog = [this](const QString& message) { errorLog.append(message); };
    ResetTableSwitches();
}

void PokerTest::ResetTableSwitches() {
    ChatCtrl::chat = true;
    AddChips::enableWork = false;
    AddChips::sitReserved = false;
}

void PokerTest::TearDown() {
    ResetTableSwitches();
    TableChannel::Reset();
    ClipPlayer::SetCurrent(nullptr);
    ShellHooks::Reset();
    ResourcePackManager::Instance().Clear();
    MyInfo::envInfo().sound = 1;
}

// The map holds pointers, so a returned reference stays valid while further channels are added.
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
