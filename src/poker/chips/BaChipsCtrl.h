// A flat pile of chip pictures in the middle of the table, in five columns
// beside the child nodes "Chip1".."Chip5", and its glide to the winners.
#pragma once

#include "engine/Routine.h"
#include "engine/stage/Node3D.h"

#include <QPointer>
#include <QQmlComponent>
#include <array>

namespace cardroom {

class BaChipPack;

class BaChipsCtrl : public Node3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* chipPref MEMBER chipPref)
    Q_PROPERTY(BaChipPack* chipPack READ GetChipPack WRITE SetChipPack)
public:
    static constexpr int kMaxChips = 50;

    explicit BaChipsCtrl(QObject* parent = nullptr);
    ~BaChipsCtrl() override;

    QPointer<QQmlComponent> chipPref;
    QPointer<BaChipPack> chipPack;
    double money = 0;
    QPointer<Node3D> rootObj;
    std::array<QVector3D, 5> chipOff;

    BaChipPack* GetChipPack() const { return chipPack; }
    void SetChipPack(BaChipPack* p) { chipPack = p; }

    // Reads the column offsets from "Chip1".."Chip5".
    void Start();
    void AddMoney(double m);
    // Splits the pile among the winners' positions and glides it there.
    Routine EatMoney(QList<QVector3D> eatPos);
    void GameReset();
    // Starts a routine owned by this pile.
    void Run(Routine r);

private:
    Node3D* BuildPile(const QString& name, double amount);
};

}  // namespace cardroom
