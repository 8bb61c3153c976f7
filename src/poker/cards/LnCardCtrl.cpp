/*
 * Drives one card view, either a 3D node or a flat item, depending on what its parent object is.
 * Each move or flip is a routine built on Tween, which advances a fraction from 0 to 1 every frame
 * and lets a small lambda set the pose. The flips and returns of 3D cards work from startPos and
 * startRor, so GetStartPos must have recorded the resting place first. Run ties a routine to this
 * object, and the destructor stops those still going.
 */
#include "poker/cards/LnCardCtrl.h"

#include "engine/FrameClock.h"
#include "engine/stage/Node3D.h"
#include "poker/cards/CardSprites.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

namespace cardroom {

namespace {
constexpr float kStraightSpeed = 12;
constexpr float kUpsetSpeed = 4;  // each of its three phases lasts 0.25 s
constexpr float kFlatTurnSpeed = 8;
constexpr float kLift = 3;
constexpr float kFrontPull = 5;  // a card shown at the showdown slides this far towards the middle
constexpr float kFastPull = 10;
constexpr int kFlatBackSprite = 3;

// The horizontal unit direction from the origin to v; a point straight above the origin gives a
// zero vector.
QVector3D Flat(QVector3D v) {
    v.setY(0);
    return v.normalized();
}
}  // namespace

LnCardCtrl::LnCardCtrl(QObject* parent) : QObject(parent) {}

LnCardCtrl::~LnCardCtrl() {
    // The routines use `this`, so none may be resumed after the card is gone.
    FrameClock::Instance().StopRoutinesOf(this);
}

Node3D* LnCardCtrl::node() const {
    return qobject_cast<Node3D*>(parent());
}

QQuickItem* LnCardCtrl::image() const {
    return qobject_cast<QQuickItem*>(parent());
}

bool LnCardCtrl::IsShown() const {
    if (Node3D* n = node()) return n->ShownInTree();
    QQuickItem* i = image();
    return i && i->isVisible();
}

void LnCardCtrl::SetShown(bool shown) {
    if (Node3D* n = node())
        n->setShown(shown);
    else if (QQuickItem* i = image())
        i->setVisible(shown);
}

void LnCardCtrl::Run(Routine r) {
    FrameClock::Instance().Start(this, std::move(r));
}

// A 3D card has separate front and back pictures, so setting the face does not show it until the
// card is turned. A flat card has a single `source`, so the face replaces the back at once.
void LnCardCtrl::SetCardNum(int num) {
    const QUrl face = CardFaceSprite(num);
    if (Node3D* n = node())
        n->setFront(face);
    else if (QQuickItem* i = image())
        i->setProperty("source", face);
    cardNum = num;
    emit cardNumChanged();
}

void LnCardCtrl::SetCardBack() {
    SetCardBackSprite(-1);
}

void LnCardCtrl::SetCardBackSprite(int index) {
    // A negative index means the back of the deck chosen in the settings.
    const QUrl back = index < 0 ? CardBackSprite() : CardBackSprite(index);
    if (Node3D* n = node())
        n->setBack(back);
    else if (QQuickItem* i = image())
        i->setProperty("source", back);
}

void LnCardCtrl::SetColor(const QColor& col) {
    // The stage draws pictures untinted: only flat cards take a colour.
    if (QQuickItem* i = image()) i->setProperty("tint", col);
}

QColor LnCardCtrl::GetColor() const {
    QQuickItem* i = image();
    return i ? i->property("tint").value<QColor>() : QColor(Qt::white);
}

void LnCardCtrl::SetMoving(bool m) {
    if (moving_ == m) return;
    moving_ = m;
    emit movingChanged();
}

QVector3D LnCardCtrl::Current() const {
    if (Node3D* n = node()) return n->worldPosition();
    QQuickItem* i = image();
    return i ? QVector3D(float(i->x()), float(i->y()), 0) : QVector3D();
}

void LnCardCtrl::Place(QVector3D p) {
    if (Node3D* n = node())
        n->setWorldPosition(p);
    else if (QQuickItem* i = image())
        i->setPosition({p.x(), p.y()});
}

// The duration is 1 / speed seconds, so speed 4 takes about 0.25 s. `moving` is true while the
// tween runs; a flip made of several tweens signals it for each phase.
Routine LnCardCtrl::Tween(float speed, std::function<void(float)> pose) {
    SetMoving(true);
    float t = 0;
    while (true) {
        t += float(FrameClock::Instance().DeltaTime()) * speed;
        // Clamping makes the last pose land exactly on the end, even when a long frame pushes t
        // past 1.
        pose(std::clamp(t, 0.0f, 1.0f));
        if (t >= 1) break;
        co_await NextFrame{};
    }
    SetMoving(false);
}

Routine LnCardCtrl::Move(QVector3D spos, QVector3D epos, float sangle, float eangle) {
    const bool is3d = Is3D();
    co_await Tween(tscale, [=, this](float t) {
        Place(spos + (epos - spos) * t);
        // The angle is interpolated as a plain number, not along the shortest way: 350 to 10
        // passes through 180.
        const float a = sangle + (eangle - sangle) * t;
        if (Node3D* n = node())
            n->setEulerAngles(is3d ? QVector3D(-90, a, 0) : QVector3D(0, 0, a));
        else if (QQuickItem* i = image())
            i->setRotation(a);
    });
}

Routine LnCardCtrl::Move(QVector3D spos, QVector3D epos) {
    co_await Tween(kStraightSpeed, [=, this](float t) { Place(spos + (epos - spos) * t); });
}

Routine LnCardCtrl::Move(QVector3D spos, QVector3D epos, QQuaternion sang, QQuaternion eang) {
    co_await Tween(tscale, [=, this](float t) {
        Place(spos + (epos - spos) * t);
        // Only a 3D card turns here; a flat one just changes position.
        if (Node3D* n = node()) n->setRotation(QQuaternion::slerp(sang, eang, t));
    });
}

Routine LnCardCtrl::MoveTo(QVector3D epos, float mul) {
    // The start is read when the routine runs, so the card leaves from wherever it is then. With
    // mul 0.5 the speed is 6 and the move takes about 1/6 s.
    const QVector3D spos = Current();
    co_await Tween(kStraightSpeed * mul, [=, this](float t) { Place(spos + (epos - spos) * t); });
}

// Sends a shown 3D card back to the place and heading recorded by GetStartPos; a hidden or flat
// card finishes at once.
Routine LnCardCtrl::AniAlpha() {
    Node3D* n = node();
    if (!n || !n->ShownInTree()) co_return;
    float rest = startRor.toEulerAngles().y();
    // Brings the heading into 0..360 before the linear turn: -90 becomes 270 and 90 stays 90.
    rest = std::fmod(rest + 360.0f, 360.0f);
    co_await Move(n->worldPosition(), startPos, n->eulerAngles().y(), rest);
}

// Flips a 3D card in three phases: up by kLift, over to face-up in the air, then down to rest. The
// end points are computed before the first phase because the node's position changes during it.
Routine LnCardCtrl::Upset(bool front) {
    Node3D* n = node();
    if (!n) co_return;
    const QVector3D lifted = startPos + QVector3D(0, kLift, 0);
    const QQuaternion from = startRor;
    const QQuaternion to = QQuaternion::fromEulerAngles(FaceUpAngles());
    // For a card at (30, 0, 40) the direction is (0.6, 0, 0.8), so with `front` it comes down at
    // (27, 0, 36) if startPos is that same point.
    const QVector3D rest = startPos + (front ? Flat(n->worldPosition()) * -kFrontPull : QVector3D());
    const QVector3D start = startPos;
    co_await Tween(kUpsetSpeed, [=, this](float t) { Place(start + (lifted - start) * t); });
    co_await Tween(kUpsetSpeed, [=, this](float t) {
        if (Node3D* c = node()) c->setRotation(QQuaternion::nlerp(from, to, t));
    });
    co_await Tween(kUpsetSpeed, [=, this](float t) { Place(lifted + (rest - lifted) * t); });
}

// Reaches the face-up pose of Upset without animation and with a pull of 10 instead of 5: a card
// recorded and lying at (30, 0, 40) goes to (24, 0, 32).
void LnCardCtrl::UpsetFast() {
    Node3D* n = node();
    if (!n) return;
    n->setEulerAngles(FaceUpAngles());
    n->setWorldPosition(startPos - Flat(n->worldPosition()) * kFastPull);
}

void LnCardCtrl::SetTurn(float angle) {
    if (QQuickItem* i = image()) i->setProperty("turn", angle);
}

Routine LnCardCtrl::Turn(float from, float to) {
    co_await Tween(kFlatTurnSpeed, [=, this](float t) { SetTurn(from + (to - from) * t); });
}

Routine LnCardCtrl::CardOpen(int cardnum, bool front) {
    // The 3D branch does not use cardnum: the face must already have been set with SetCardNum.
    if (Is3D()) {
        if (IsShown()) co_await Upset(front);
        co_return;
    }
    // A flat card swaps its picture at 90 degrees, when it is edge-on and the change cannot be
    // seen. A negative code keeps it face-down with back sprite 3.
    co_await Turn(0, 90);
    if (cardnum >= 0)
        SetCardNum(cardnum);
    else
        SetCardBackSprite(kFlatBackSprite);
    co_await Turn(90, 0);
}

void LnCardCtrl::GetStartPos() {
    if (Node3D* n = node()) {
        startPos = n->worldPosition();
        startRor = n->WorldRotation();
    }
}

// Code 25 gives shape 1 and num 13; the empty code -1 gives 0 and 0.
void LnCardCtrl::GetCardInfo(int& shape, int& num) const {
    shape = cardNum / 13;
    num = cardNum % 13 + 1;
}

}  // namespace cardroom
