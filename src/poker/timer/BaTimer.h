// The round countdown of a seat's turn (and of the Go-Stop decision boxes):
// a ring of two half-bars that turns through a full circle in `tTime`
// seconds, an optional text with the seconds left, and a tick every second
// of the second half. It only counts and draws: a completed run raises
// `done`, which stays set until StopTimer, and the owner decides what follows.
//
// Scene: a descendant "Bar1", the first half-bar, and a descendant "Bar2"
// whose first child is the second half-bar. Bar1 turns inside the half of
// the ring that empties first, Bar2's child inside the other half.
#pragma once

#include "engine/Component.h"

#include <QUrl>
#include <array>

namespace cardroom {

class BaTimer : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList barImg READ BarImgEntries WRITE SetBarImg)
    Q_PROPERTY(QQuickItem* timeText MEMBER timeText)
    Q_PROPERTY(float tTime MEMBER tTime)
    Q_PROPERTY(float saveTime READ GetSaveTime NOTIFY runChanged)
    Q_PROPERTY(bool running READ IsRunning NOTIFY runChanged)
    Q_PROPERTY(bool done READ IsDone NOTIFY runChanged)
    Q_PROPERTY(float angle READ GetAngle NOTIFY angleChanged)
public:
    using Component::Component;

    // [0] the ring at rest and in the first half, [1] in the second half.
    QList<QUrl> barImg;
    QPointer<QQuickItem> timeText;
    float saveTime = 0;  // seconds since the last start
    bool action = false;
    std::array<QPointer<QQuickItem>, 2> bar;
    float angle = 0;  // progress in degrees, 0 down to -360
    bool done = false;
    float tm = 0;  // seconds since the last tick
    float tTime = 15;

    QStringList BarImgEntries() const;
    void SetBarImg(const QStringList& entries);

    void Awake() override;
    void Update(double dt) override;

    // Starts a run from zero; the seconds already gone in the turn are not used.
    void StartTimer(float past_time = 0);
    // Stops and hides; clears `done`.
    void StopTimer();
    bool IsDone() const { return done; }
    bool IsRunning() const { return action; }
    float GetTime() const { return tm; }
    float GetSaveTime() const { return saveTime; }
    float GetAngle() const { return angle; }
    void SetTotalTime(float time) { tTime = time; }
    // Moves the ring on by `past` seconds and redraws.
    void PastTime(float past);
    // Plays a clip of the pack "Sounds" on the sound source of the seat.
    void SoundOutput(const QString& aname);
    // A picture of the asset folder for the ring's own look (its track).
    Q_INVOKABLE QUrl Asset(const QString& entry) const;

signals:
    void runChanged();
    void angleChanged();

private:
    bool HasBars() const { return bar[0] && bar[1]; }
    float DegreesPerSecond() const;
    // Steps 2 to 5 of a frame: the bars, the ticks, the end and the text.
    void Draw(float tick);
    void ShowText(bool shown);
};

}  // namespace cardroom
