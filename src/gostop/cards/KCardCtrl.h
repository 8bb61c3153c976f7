// One card that moves on the table: a flat picture with a drop shadow that
// knows its number and runs its own flights between the layout's anchors.
// Positions are "anchored": the card's centre relative to its parent's centre.
// Three flights report to the server when they end (the deck card's drop on
// the floor, its move into a hand, a capture with `last` 1).
//
// Scene: the card template shows `picture` (the face, or the back),
// its scale to `sx`/`sy` and its shadow to `shadow`. Hand slots carry a child
// "Button" (pressable or not) and "Mark" (the hint mark).
#pragma once

#include "engine/Component.h"
#ifndef Q_MOC_RUN
#include "protocol/KMatgoWriteProtocols.h"
#endif

#include <QUrl>
#include <QVector3D>
#include <functional>

namespace cardroom {

class KCardCtrl : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    // Only the hand's places carry a button; marks and panels come and go.
    Q_CLASSINFO("optionalChildren", "Button Mark Panel")
    Q_PROPERTY(qreal sx READ Sx NOTIFY scaleXYChanged)
    Q_PROPERTY(qreal sy READ Sy NOTIFY scaleXYChanged)
    Q_PROPERTY(QUrl face READ Face NOTIFY faceChanged)
    Q_PROPERTY(QUrl picture READ Picture NOTIFY faceChanged)
    Q_PROPERTY(qreal shadow READ Shadow NOTIFY shadowChanged)
    Q_PROPERTY(int cardNum READ CardNum NOTIFY faceChanged)
public:
    using EatDoneCallBack = std::function<void(int slot)>;
    static constexpr double kStreakDistance = 400;

    using Component::Component;

    QVector3D startScale{1, 1, 1};
    QRectF rectTrans;
    int cardNum = -1;
    float eatScale = 0.5f;
    EatDoneCallBack eatDoneCallBack;
    QVector3D highscale{3, 3, 3};
#ifndef Q_MOC_RUN
    KMatgoWriteProtocols writeProtocol;
#endif
    // A hand slot's press; replaced, never added to.
    std::function<void()> clickAction;

    Q_INVOKABLE void Press();

    void SetCardNum(int c);
    void UpsetFast();
    Routine Upset();
    // The pi value: 3 for 49, 2 for 47 and 48, 1 for 32 and the plain pi, else 0.
    int Is피() const {
        return PiValue(cardNum);
    }
    static int PiValue(int card);

    Routine MoveToPlayer(int slot);
    Routine MoveToFloor(int slot);
    Routine UserFloorHit(int myslot, int floorindex);
    Routine DecFloorHit(int myslot, int floorindex);
    Routine DecToPlayer(int myslot);
    Routine FloorToFloor(int sfloorindex, int floorindex);
    Routine EatFromFloor(int myslot, int floor, int last, int pae);
    Routine EatFromPlayer(int myslot, int cardnum, int last, int pae);
    Routine SteelFromPlayer(int myslot);
    Routine GukjinMove(int myslot, int source, int target);

    void Effect(int num, QPointF pos, QVector3D scale);
    void EffectBomb(int floor);
    void EffectLine(int tmpl, QPointF pos, qreal angle);

    QPointF Anchored() const;
    void SetAnchored(QPointF pos);
    // Becomes a child of `parent`, keeping nothing of its old place.
    void Reparent(QQuickItem* parent);
    void SetScaleXY(qreal x, qreal y);

    qreal Sx() const {
        return sx_;
    }
    qreal Sy() const {
        return sy_;
    }
    QUrl Face() const {
        return face_;
    }
    // The face, or the back (sprite 0 of the pack "GoStop") while the card is face down.
    QUrl Picture() const;
    void Start() override {
        emit faceChanged();
    }
    qreal Shadow() const {
        return shadow_;
    }
    int CardNum() const {
        return cardNum;
    }
    // Whether the streak of the last straight or turning flight was spawned, and at which share.
    double lastStreakAt = -1;

signals:
    void scaleXYChanged();
    void faceChanged();
    void shadowChanged();

private:
    void EffectHit();
    void RandomAngle();
    void SendActionDone(int slot);
    Routine MoveAnimation(QPointF tpos, QVector3D scale, double timescale);
    Routine MoveAnimation(QPointF tpos, qreal angle, double timescale);
    Routine SetMiddleCenter();
    Routine Flight(QPointF tpos, bool turning, QVector3D scale, qreal angle, double timescale);
    void HitSound(int floorindex, bool bombBurst);
    void FileUnder(QQuickItem* parent);
    Routine HitFloor(int myslot, int floorindex, bool fromHand);
    Routine FlyToPile(QPointF from, int myslot, int last, int pae);
    Routine PileToPile(int fromSlot, int fromPae, int myslot, int pae);
    // Files the card in seat `myslot`'s pile `pae`, level and at the pile's scale, with the landing flash and knock.
    void LandInPile(int myslot, int pae, QVector3D flash);

    qreal sx_ = 1;
    qreal sy_ = 1;
    QUrl face_;
    qreal shadow_ = 4;
};

}  // namespace cardroom
