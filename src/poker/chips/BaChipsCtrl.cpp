/*
 * Shows a running total as one flat pile and carries it to the winners. Start has to run before
 * the first AddMoney, because BuildPile places the chips by the column offsets read there.
 * AddMoney replaces the pile with one for the new total, while EatMoney moves and deletes piles
 * but leaves `money` as it is, so GameReset is what sets the total back to zero.
 */
#include "poker/chips/BaChipsCtrl.h"

#include "engine/FrameClock.h"
#include "engine/stage/Stage3D.h"
#include "poker/chips/BaChipPack.h"

#include <algorithm>

namespace cardroom {

BaChipsCtrl::BaChipsCtrl(QObject* parent) : Node3D(parent) {}

BaChipsCtrl::~BaChipsCtrl() {
    FrameClock::Instance().StopRoutinesOf(this);
}

void BaChipsCtrl::Start() {
    for (int c = 0; c < 5; ++c) {
        const auto name = QStringLiteral("Chip%1").arg(c + 1);
        for (Node3D* n : childNodes()) {
            if (n->objectName() != name) continue;
            chipOff[std::size_t(c)] = n->position() + QVector3D(0, 0, c < 3 ? -0.5f : -0.1f);
        }
    }
}

Node3D* BaChipsCtrl::BuildPile(const QString& name, double amount) {
    auto* pile = new Node3D;
    pile->setParentNode(this);
    pile->setObjectName(name);
    // Without a pack, a chip model or a stage the pile is an empty node, which the callers can
    // still keep and move.
    if (!chipPack || !chipPref || !stage()) return pile;
    const QList<QUrl> faces = chipPack->ConvertToSpriteCasino(amount);
    for (int i = 0; i < std::min<int>(int(faces.size()), kMaxChips); ++i) {
        // Ten chips fill a column: chip 23 goes to the third one, 0.09 up and 0.03 back along z.
        // The cap of 50 keeps i / 10 within the five offsets.
        const QVector3D at = chipOff[std::size_t(i / 10)] + QVector3D(0, 0.03f * float(i % 10), -0.01f * float(i % 10));
        stage()->Instantiate(chipPref, pile,
                             {{QStringLiteral("position"), at}, {QStringLiteral("front"), faces.at(i)}});
    }
    return pile;
}

void BaChipsCtrl::AddMoney(double m) {
    money += m;
    if (rootObj) delete rootObj.data();
    rootObj = BuildPile(QStringLiteral("ChipCenterRoot"), money);
}

Routine BaChipsCtrl::EatMoney(QList<QVector3D> eatPos) {
    if (eatPos.isEmpty()) co_return;
    std::vector<QPointer<Node3D>> piles;
    // One winner gets the pile on the table; several get new piles of equal shares, so 300 for two
    // winners makes two piles of 150.
    if (eatPos.size() == 1) {
        piles.emplace_back(rootObj);
    } else {
        if (rootObj) delete rootObj.data();
        for (int k = 0; k < eatPos.size(); ++k)
            piles.emplace_back(BuildPile(QStringLiteral("CipRoot%1").arg(k), money / double(eatPos.size())));
    }
    std::vector<QVector3D> starts;
    for (const auto& p : piles) starts.push_back(p ? p->worldPosition() : QVector3D());
    double t = 0;
    while (true) {
        // Two units a second make the glide last half a second; the cap at 1 ends it exactly on
        // the target.
        t += 2 * FrameClock::Instance().DeltaTime();
        const float f = float(std::min(t, 1.0));
        for (std::size_t k = 0; k < piles.size(); ++k)
            if (piles[k]) piles[k]->setWorldPosition(starts[k] + (eatPos[qsizetype(k)] - starts[k]) * f);
        if (t >= 1) break;
        co_await NextFrame{};
    }
    for (const auto& p : piles)
        if (p) delete p.data();
}

void BaChipsCtrl::Run(Routine r) {
    FrameClock::Instance().Start(this, std::move(r));
}

void BaChipsCtrl::GameReset() {
    money = 0;
    if (rootObj) delete rootObj.data();
}

}  // namespace cardroom
