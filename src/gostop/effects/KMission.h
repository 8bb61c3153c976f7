// The hand's bonus mission: its cards, marked as either player captures
// them, its multiplier and picture, and at the end whether it was achieved.
//
// Scene: the first child is the panel; in it the card pictures
// "Cards/1".."Cards/4" (each with the marks "A1", captured by seat 0, and
// "A2", by seat 1), the text "TextMul", the picture "Content" and the result
// marks "Fail" and "Success". The pictures of the missions are the sprites
// of the pack "Mission", by mission number.
#pragma once

#include "engine/Component.h"
#include "gostop/rules/Missions.h"
#include "gostop/table/SceneCurrent.h"

#include <QPointF>
#include <QPointer>
#include <array>

namespace cardroom {

class KMission : public cardroom::Component, public SceneCurrent<KMission> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int multi MEMBER multi NOTIFY missionChanged)
    Q_PROPERTY(int missionNum MEMBER missionNum NOTIFY missionChanged)
    // The panel's height during the hand and at the result, set by the layout
    // so that it clears the seats' piles.
    Q_PROPERTY(qreal playY MEMBER playY NOTIFY placesChanged)
    Q_PROPERTY(qreal resultY MEMBER resultY NOTIFY placesChanged)
public:
    static constexpr int kMissionCount = Matgo::kMissionCount;
    // The cards of each mission; -1 marks an empty place.
    static constexpr const auto& mission = Matgo::kMissions;

    using Component::Component;
    ~KMission() override;

    QPointer<QQuickItem> panel;
    std::array<QPointer<QQuickItem>, 4> cards;
    QPointer<QQuickItem> mulText;
    QPointer<QQuickItem> contentImg;
    std::array<QPointer<QQuickItem>, 2> missionResult;  // [0] failed, [1] achieved
    int missionNum = 0;
    int multi = 0;
    qreal playY = 80;
    qreal resultY = 300;
    QPointF startPos;

    void Awake() override;
    void Start() override;

    // 20000's "mission" text is "mission,multi"; a mission out of range
    // shows no mission.
    Q_INVOKABLE void WindowOpen(int mission, int multi);
    Q_INVOKABLE void SetCards();
    // `slot` is the screen seat that captured `cards` (card numbers).
    void SetEatMark(int slot, const QList<int>& cards);
    Q_INVOKABLE void ClearEatMark();
    Q_INVOKABLE void Visible(bool v);
    Q_INVOKABLE void MissionResult(int win);
    Q_INVOKABLE void GameReset();

signals:
    void missionChanged();
    void placesChanged();

private:
    QQuickItem* Mark(int card, int seat) const;
    void Place();
    bool atResult_ = false;
};

}  // namespace cardroom
