#include "TableFixture.h"

#include "poker/TableChannel.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <algorithm>

namespace cardroom::test {

void TableTest::SetUp() {
    ClipPlayer::SetCurrent(&clips);
    slot = std::make_unique<GameSlot>();
    slot->sitCount = 2;
    slot->holdemType = HoldemType::Matgo;
    slot->Init();
    slot->slot = 1;
    TableChannel::Instance().gameSlot = [this](int index) { return index == 0 ? slot.get() : nullptr; };
    TableChannel::Instance().send = [this](int index, const QString& text) {
        if (index == 0) sent.append(text);
    };
}

void TableTest::TearDown() {
    d.reset();
    ClipPlayer::SetCurrent(nullptr);
    TableChannel::Reset();
    ProjectInfo::Instance().directGame = false;
}

void TableTest::LoadTable(bool direct, QSize size) {
    ProjectInfo::Instance().directGame = direct;
    d = std::make_unique<SceneDriver>();
    ASSERT_TRUE(d->LoadSource("import QtQuick\nimport Cardroom.Gostop\nItem { KTableCtrlPanel {} }\n", size));
    d->Step(2);
    ASSERT_TRUE(Table() && Layout() && Seat(0) && Seat(1));
    if (!direct)
        Receive(R"({"protocol":43,"tot":2,"slot1":0,"name1":"한강러버","money1":830500.7,"avata1":2,"ready1":0,"r1":0,)"
                R"("slot2":1,"name2":"달빛","money2":1250000,"avata2":1,"ready2":0,"r2":0})");
}

KTableCtrl* TableTest::Table() const {
    return qobject_cast<KTableCtrl*>(d->Find("GostopTable"));
}

KTablePostions* TableTest::Layout() const {
    return qobject_cast<KTablePostions*>(d->Find("GostopTable/Layout"));
}

KPlayerCtrl* TableTest::Seat(int position) const {
    return qobject_cast<KPlayerCtrl*>(d->Find(QStringLiteral("GostopTable/Layout/Seat%1").arg(position)));
}

void TableTest::Receive(const std::string& text) {
    Table()->ReadPacketUpdate(QString::fromStdString(text), 0);
}

std::vector<int> TableTest::Numbers(const QList<KCardCtrl*>& cards) {
    std::vector<int> out;
    for (const KCardCtrl* c : cards) out.push_back(c->cardNum);
    std::sort(out.begin(), out.end());
    return out;
}

int TableTest::LooseCards() const {
    int n = 0;
    for (QQuickItem* k : Layout()->childItems())
        if (qobject_cast<KCardCtrl*>(k)) ++n;
    return n;
}

KMatgoDebug* TableTest::Debug() const {
    return qobject_cast<KMatgoDebug*>(d->Find("GostopTable/GameLog"));
}

int TableTest::Frames(FrameAction action) const {
    KMatgoDebug* log = Debug();
    if (!log) return -1;
    return int(std::count_if(log->frameDatas.begin(), log->frameDatas.end(),
                             [&](const KMatgoDebug::FrameData& f) { return f.action == int(action); }));
}

}  // namespace cardroom::test
