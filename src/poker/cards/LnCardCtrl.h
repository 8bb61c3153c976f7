// One card view, declared inside what shows it: a 3D card lying on the
// table (inside a Node3D picture: front the face, back the back), or a flat
// card of a seat's hand (inside an item with `source`, `tint` and `turn`,
// the angle about its vertical axis). Its moves and flips are routines of
// this view, advanced once per frame.
#pragma once

#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuaternion>
#include <QVector3D>
#include <functional>

class QQuickItem;

namespace cardroom {

class Node3D;

class LnCardCtrl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool _3D READ Is3D CONSTANT)
    Q_PROPERTY(bool moving READ IsMoving NOTIFY movingChanged)
    Q_PROPERTY(int cardNum READ GetCardNum NOTIFY cardNumChanged)
    Q_PROPERTY(float tscale MEMBER tscale)
public:
    using EndAlpha = std::function<void()>;

    explicit LnCardCtrl(QObject* parent = nullptr);
    ~LnCardCtrl() override;

    EndAlpha endAlphaFunc;
    QVector3D startPos;
    QQuaternion startRor;
    int cardNum = -1;
    float tscale = 3;

    bool Is3D() const { return node() != nullptr; }
    bool IsMoving() const { return moving_; }
    Node3D* node() const;
    QQuickItem* image() const;
    // Shown: the 3D card in the tree, or the flat card visible.
    bool IsShown() const;
    void SetShown(bool shown);

    Q_INVOKABLE void SetCardNum(int num);
    Q_INVOKABLE void SetCardBack();
    // The flat card's back from sprite `index` of "CardBack".
    void SetCardBackSprite(int index);
    Q_INVOKABLE void SetColor(const QColor& col);
    QColor GetColor() const;

    // The deal: from spos to epos at `tscale`, turning from sangle to eangle
    // about the table's normal.
    Routine Move(QVector3D spos, QVector3D epos, float sangle, float eangle);
    // A straight move at speed 12, no turn.
    Routine Move(QVector3D spos, QVector3D epos);
    // A move at `tscale`, the rotation going spherically from sang to eang.
    Routine Move(QVector3D spos, QVector3D epos, QQuaternion sang, QQuaternion eang);
    Routine MoveTo(QVector3D epos, float mul);
    Routine AniAlpha();
    Routine CardOpen(int cardnum, bool front);
    Routine Upset(bool front);
    void UpsetFast();

    // Starts a routine owned by this card.
    void Run(Routine r);

    void GetStartPos();
    void SetScale(float t) { tscale = t; }
    int GetCardNum() const { return cardNum; }
    void GetCardInfo(int& shape, int& num) const;

    // Face-up on the table: the Euler angles every flip ends at.
    static QVector3D FaceUpAngles() { return {-270, -90, 90}; }

signals:
    void movingChanged();
    void cardNumChanged();

private:
    // Moves from a to b, calling `pose(t)` each frame with t in [0, 1].
    Routine Tween(float speed, std::function<void(float)> pose);
    void Place(QVector3D p);
    QVector3D Current() const;
    void SetMoving(bool m);
    Routine Turn(float from, float to);
    void SetTurn(float angle);

    bool moving_ = false;
};

}  // namespace cardroom
