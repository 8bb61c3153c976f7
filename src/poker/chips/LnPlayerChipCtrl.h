// One stack of physical chips: an amount and the chips that show it, under a
// root node that the stack owns once it is given. Chips drop from above the
// root, settle under physics and are frozen by the owner when they lie.
// Declared inside the node of its anchor; routines end with the stack.
#pragma once

#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QVector3D>

namespace cardroom {

class BaChipPack;
class Node3D;

class LnPlayerChipCtrl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* chipPref MEMBER chipPref)
    Q_PROPERTY(bool _3D MEMBER _3D)
    Q_PROPERTY(QVector3D addFoward MEMBER addFoward)
    Q_PROPERTY(double money READ GetMoney)
public:
    // The scale chips are drawn at: larger on an upright screen.
    static float DrawnScale();
    // The chips one AddMoney drops, whatever the amount: a stack stands at
    // most this many chips high.
    static constexpr int kMaxDrop = 10;
    explicit LnPlayerChipCtrl(QObject* parent = nullptr);
    ~LnPlayerChipCtrl() override;

    QPointer<QQmlComponent> chipPref;  // a chip lying flat, without physics
    QPointer<BaChipPack> chipPack;
    QPointer<QQmlComponent> chip3DPref;
    QPointer<QQmlComponent> chip3DSimplePref;
    double money = 0;
    QPointer<Node3D> rootObj;
    int count = 0;
    QVector3D startChipPos;
    bool _3D = false;
    QVector3D addFoward;

    // Takes the chip pack and its models.
    void SetChipPack(BaChipPack* pack);
    // The node this stack hangs from (its anchor), or nullptr.
    Node3D* Anchor() const;

    void SetRoot(Node3D* root);
    void AddMoney(double m);
    void Clear();
    void ClearElements();
    void FreezeChips();
    Routine IFreezeChips(double tm);
    Routine Move(QVector3D epos, bool autodestroy);
    void AdoptScale();
    Node3D* GetChipRoot() const { return rootObj; }
    double GetMoney() const { return money; }

    // Older ways of dropping chips, kept for scenes that use them; each puts
    // its chips under the root at local scale `scale`, scattered in x and z.
    // One chip of the face for `m`, above the last, freezing by itself.
    void AddMoney2(double m, float scale);
    // Up to ten flat chips for `m`, stacked.
    void AddMoney3(double m, float scale);
    // Up to ten physical chips for `m`, frozen 2 s later.
    void AddMoney4(double m, float scale);
    // The root back home with up to ten frozen chips for `money`, stacked.
    void SetLocated(double money);
    // The root glides to the anchor in 0.25 s.
    Routine PutMove();

    // Starts a routine owned by this stack.
    void Run(Routine r);

private:
    Node3D* DropChip(const QUrl& face, QVector3D local, QQmlComponent* model = nullptr, float scale = 0);
    // The faces of `m`, at most kMaxDrop, scattered a little sideways, chip i
    // at height (i * rise + lift) * scale.
    void DropScattered(double m, float scale, float rise, float lift, QQmlComponent* model);
};

// Makes the chips under `root` go with it when it moves: chips still
// falling are laid in a low heap first (frozen in the air they would look
// thrown, left to the physics they would stay behind).
void StackForFlight(Node3D* root);

}  // namespace cardroom
