/*
 * Drops chips for an amount under a root node, brings them to rest and carries them over the
 * table. SetRoot has to come first, as nothing is dropped or moved without a root, and it also
 * records the home position that later drops start from. The drops share DropChip, and FreezeChips
 * or StackForFlight then takes the chips out of the physics so that they follow the root. Move and
 * PutMove glide that root frame by frame and test it after each wait, since it can be deleted in
 * between.
 */
#include "poker/chips/LnPlayerChipCtrl.h"

#include "engine/FrameClock.h"
#include "engine/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"
#include "poker/chips/BaChipPack.h"
#include "poker/chips/ChipBodyFreeze.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>
#include <algorithm>
#include <iterator>

Q_LOGGING_CATEGORY(lcChips, "cardroom.poker.chips")

namespace cardroom {

namespace {
constexpr float kDropHeight = 2.0f;  // above the root, then 0.8 per chip
constexpr float kDropStep = 0.8f;
constexpr float kScatter = 0.2f;  // a stack stands, rather than spreads over the felt
constexpr double kMoveSpeed = 2;  // 1 / seconds
}  // namespace

LnPlayerChipCtrl::LnPlayerChipCtrl(QObject* parent) : QObject(parent) {}

LnPlayerChipCtrl::~LnPlayerChipCtrl() {
    FrameClock::Instance().StopRoutinesOf(this);
}

void LnPlayerChipCtrl::SetChipPack(BaChipPack* pack) {
    chipPack = pack;
    // The models are copied from the pack here, so a model set on the pack later needs another
    // call.
    chip3DPref = pack ? pack->chip3dPref.data() : nullptr;
    chip3DSimplePref = pack ? pack->chip3dSimplePref.data() : nullptr;
}

Node3D* LnPlayerChipCtrl::Anchor() const {
    return qobject_cast<Node3D*>(parent());
}

void LnPlayerChipCtrl::Run(Routine r) {
    FrameClock::Instance().Start(this, std::move(r));
}

void LnPlayerChipCtrl::SetRoot(Node3D* root) {
    rootObj = root;
    // Home is where the root stands at this moment; a null root keeps the old home. The previous
    // root is not deleted.
    if (root) startChipPos = root->worldPosition();
}

float LnPlayerChipCtrl::DrawnScale() {
    return ProjectInfo::Instance().orientation == Orientation::Potrait ? 1.4f : 1.0f;
}

// Makes one chip as a child of the root, with `local` relative to it. A null model means
// chip3DPref, and a scale of 0 or less means DrawnScale. The result can be nullptr, so callers
// test it before they touch the body.
Node3D* LnPlayerChipCtrl::DropChip(const QUrl& face, QVector3D local, QQmlComponent* model, float scale) {
    if (!model) model = chip3DPref;
    Stage3D* stage = rootObj ? rootObj->stage() : nullptr;
    if (!stage || !model) {
        qCWarning(lcChips) << "chip stack without a stage or chip model";
        return nullptr;
    }
    const float s = scale > 0 ? scale : DrawnScale();
    return stage->Instantiate(model, rootObj,
                              {{QStringLiteral("position"), local},
                               {QStringLiteral("front"), face},
                               {QStringLiteral("scale"), QVector3D(s, s, s)}});
}

void LnPlayerChipCtrl::AddMoney(double m) {
    money += m;
    if (!rootObj) {
        // The amount counts even without a root, but the throw direction is used up.
        addFoward = {};
        return;
    }
    // A move may have left the root elsewhere, and the chips are placed relative to it.
    rootObj->setWorldPosition(startChipPos);
    const QList<QUrl> all = chipPack ? chipPack->ConvertToSpriteCasino(money) : QList<QUrl>{};
    // 987 has 24 faces, smallest first; the last ten are one ten and nine hundreds.
    const int n = std::min<int>(int(all.size()), kMaxDrop);
    // The largest chips of the amount, the largest dropped last to lie on
    // top: a stack reads at a glance as what it is worth, not as its change.
    const QList<QUrl> faces = all.mid(all.size() - n);
    Random& rnd = Random::Instance();
    for (int i = 0; i < n; ++i) {
        // The height grows with i so that the chips start apart: the first at 2.0, the tenth at
        // 9.2.
        const QVector3D local(rnd.Range(-kScatter, kScatter), kDropHeight + kDropStep * float(i),
                              rnd.Range(-kScatter, kScatter));
        Node3D* chip = DropChip(faces.at(i), local);
        if (!chip) break;
        // The push runs against addFoward and grows with the height: chip 0 gets none, chip 5 and
        // those above it five times the vector.
        if (!addFoward.isNull() && chip->body()) chip->body()->setVelocity(-addFoward * float(std::min(i, 5)));
    }
    // The direction serves one drop only.
    addFoward = {};
}

// Deletes the root itself, so the next drop needs a new SetRoot; ClearElements keeps the root and
// empties it.
void LnPlayerChipCtrl::Clear() {
    money = 0;
    if (rootObj) delete rootObj.data();
    rootObj = nullptr;
    count = 0;
}

void LnPlayerChipCtrl::ClearElements() {
    money = 0;
    count = 0;
    if (!rootObj) return;
    for (Node3D* chip : rootObj->childNodes()) delete chip;
    rootObj->setWorldPosition(startChipPos);
}

namespace {

// No chip of a settled drop lies this high above its root; one that does
// still hangs where it was dropped.
constexpr float kRestingTop = 3.0f;

// Heights are relative to the root, so it does not matter where the root stands.
bool Airborne(Node3D* root) {
    const QList<Node3D*> chips = root->childNodes();
    return std::any_of(chips.begin(), chips.end(), [](Node3D* c) { return c->position().y() > kRestingTop; });
}

// A low heap of short columns, as a settled drop lies.
void LayAsHeap(Node3D* root) {
    static constexpr float kColumns[][2] = {{0, 0}, {0.8f, 0.3f}, {-0.8f, 0.3f}, {0.4f, -0.7f}, {-0.4f, -0.7f}};
    constexpr int n = int(std::size(kColumns));
    const QList<Node3D*> chips = root->childNodes();
    for (int i = 0; i < chips.size(); ++i) {
        // Chips go round the five columns: chip 7 lands in the third column on the second level,
        // 1.5 thicknesses above the root. The half lifts the lowest chip by half its thickness.
        const float level = float(i / n) + 0.5f;
        chips[i]->setRotation(QQuaternion());
        chips[i]->setPosition(QVector3D(kColumns[i % n][0], float(chips[i]->thickness()) * level, kColumns[i % n][1]));
    }
}

}  // namespace

void LnPlayerChipCtrl::FreezeChips() {
    if (!rootObj) return;
    // Chips frozen before they land would hang in a column over the table.
    if (Airborne(rootObj)) LayAsHeap(rootObj);
    for (RigidBody* body : rootObj->findChildren<RigidBody*>()) {
        // A kinematic body no longer falls, and with its collider off it takes no part in
        // collisions.
        body->setKinematic(true);
        body->setColliderEnabled(false);
    }
}

Routine LnPlayerChipCtrl::IFreezeChips(double tm) {
    co_await Seconds{tm};
    // This acts on the root held when the wait ends, which may not be the one held when it began.
    FreezeChips();
}

void StackForFlight(Node3D* root) {
    if (!root) return;
    bool settled = !Airborne(root);
    // One body still under physics is enough to count as unsettled, so the chips are laid out anew
    // even when none of them is high up.
    for (RigidBody* body : root->findChildren<RigidBody*>()) settled = settled && body->kinematic();
    if (!settled) LayAsHeap(root);
    for (RigidBody* body : root->findChildren<RigidBody*>()) {
        body->setKinematic(true);
        body->setColliderEnabled(false);
    }
}

// Glides the stack to `epos` in half a second. With `autodestroy` the root is detached and deleted
// at the end; otherwise the chips go and the root returns home for the next drop.
Routine LnPlayerChipCtrl::Move(QVector3D epos, bool autodestroy) {
    if (!rootObj) co_return;
    QPointer<Node3D> root = rootObj;
    // Chips carried off for good leave the stack at once: a bet made during
    // the flight starts a new stack, which the end of the flight leaves alone.
    // They go with the flight, however it ends.
    if (autodestroy) {
        rootObj = nullptr;
        money = 0;
    }
    struct Carried {
        QPointer<Node3D> node;
        // The destructor runs on every way out, also when the routine is destroyed while it waits.
        // Without `autodestroy` the pointer is null and the delete does nothing.
        ~Carried() { delete node.data(); }
    } carried{autodestroy ? root : QPointer<Node3D>()};
    StackForFlight(root);
    const QVector3D start = root->worldPosition();
    double t = 0;
    while (true) {
        t += kMoveSpeed * FrameClock::Instance().DeltaTime();
        if (!root) co_return;
        root->setWorldPosition(start + (epos - start) * float(std::min(t, 1.0)));
        if (t >= 1) break;
        co_await NextFrame{};
    }
    if (!root || autodestroy) co_return;
    if (rootObj != root) {
        // The stack took another root meanwhile: only the carried chips go.
        for (Node3D* chip : root->childNodes()) delete chip;
        root->setWorldPosition(start);
        co_return;
    }
    // The root is still in use: its chips go, the amount falls to 0, and the last position set,
    // startChipPos, is the one that holds.
    ClearElements();
    root->setWorldPosition(start);
    money = 0;
    rootObj->setWorldPosition(startChipPos);
}

void LnPlayerChipCtrl::AddMoney2(double m, float scale) {
    if (!rootObj || !chipPack) return;
    Random& rnd = Random::Instance();
    const float off = 0.3f * scale;
    // `count` raises each new chip above the one before: at scale 1 the first starts at 5.0, the
    // third at 5.4.
    const QVector3D local(rnd.Range(-off, off), (float(count) * 0.2f + 5) * scale, rnd.Range(-off, off));
    // The face is matched by exact value: 100 takes the face for a hundred, while 250 takes the
    // highest one.
    Node3D* chip = DropChip(chipPack->GetToSprite(int(m)), local, nullptr, scale);
    ++count;
    if (!chip) return;
    if (auto* freeze = chip->findChild<ChipBodyFreeze*>()) freeze->StepFreeze();
}

// Callers check rootObj and chipPack first, because the pack is used here without a test.
void LnPlayerChipCtrl::DropScattered(double m, float scale, float rise, float lift, QQmlComponent* model) {
    const QList<QUrl> faces = chipPack->ConvertToSpriteCasino(m);
    Random& rnd = Random::Instance();
    const float off = 0.25f * scale;
    for (int i = 0; i < std::min<int>(int(faces.size()), kMaxDrop); ++i)
        DropChip(faces.at(i), {rnd.Range(-off, off), (float(i) * rise + lift) * scale, rnd.Range(-off, off)}, model,
                 scale);
}

void LnPlayerChipCtrl::AddMoney3(double m, float scale) {
    if (!rootObj || !chipPack) return;
    // With no lift the lowest chip starts at the root; at scale 1 the fourth is at 1.2.
    DropScattered(m, scale, 0.4f, 0, chipPref);
}

void LnPlayerChipCtrl::AddMoney4(double m, float scale) {
    if (!rootObj || !chipPack) return;
    // The null model selects the physical chip; at scale 1 the tenth starts at 10.4.
    DropScattered(m, scale, 0.6f, 5, nullptr);
    Run(IFreezeChips(2));
}

void LnPlayerChipCtrl::SetLocated(double m) {
    if (!rootObj || !chipPack) return;
    rootObj->setWorldPosition(startChipPos);
    const QList<QUrl> faces = chipPack->ConvertToSpriteCasino(m);
    for (int i = 0; i < std::min<int>(int(faces.size()), kMaxDrop); ++i) {
        Node3D* chip = DropChip(faces.at(i), {0, 0.05f + 0.1f * float(i), 0});
        if (chip && chip->body()) {
            // Frozen as soon as they are made, the chips stay in their exact column, 0.1 apart,
            // instead of falling.
            chip->body()->setKinematic(true);
            chip->body()->setColliderEnabled(false);
        }
    }
}

Routine LnPlayerChipCtrl::PutMove() {
    Node3D* anchor = Anchor();
    if (!rootObj || !anchor) co_return;
    QPointer<Node3D> root = rootObj;
    // The target is read once, so an anchor that moves during the glide is not followed.
    // startChipPos stays unchanged, and the next AddMoney takes the root back there.
    const QVector3D start = root->worldPosition(), end = anchor->worldPosition();
    double t = 0;
    while (true) {
        t += 4 * FrameClock::Instance().DeltaTime();
        if (!root) co_return;
        root->setWorldPosition(start + (end - start) * float(std::min(t, 1.0)));
        if (t >= 1) break;
        co_await NextFrame{};
    }
}

void LnPlayerChipCtrl::AdoptScale() {
    if (!rootObj) return;
    // This replaces the scale each chip was dropped with, such as the 1.4 of an upright screen.
    for (Node3D* chip : rootObj->childNodes()) chip->setScale({1, 1, 1});
}

}  // namespace cardroom
