// The Go-Stop table's voices and effects: clips of the pack "Sounds" by name
// and of "Sounds2" by index, played in turn on three sound sources (the
// children "0", "1" and "2") so that three can overlap. Where a cue has
// several clips, one is drawn at random each time.
#pragma once

#include "engine/Component.h"
#include "gostop/table/SceneCurrent.h"

#include <QPointer>
#include <QStringList>
#include <array>

namespace cardroom {

class AudioSource;

class KSoundMgr : public cardroom::Component, public SceneCurrent<KSoundMgr> {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;
    ~KSoundMgr() override;

    std::array<QPointer<AudioSource>, 3> audioSource;
    int state = 0;

    void Awake() override;

    Q_INVOKABLE void SoundOutput(const QString& aname);
    Q_INVOKABLE void SoundOutput2(int idx);

    // The cues; moc cannot read their Korean names.
#ifndef Q_MOC_RUN
    void Output한장줘();
    void Output헉();
    void Output오예();
    void Output이런();
    void Output어후();
    void OutputBuck(int buckcount);
    void OutputBomb();
    void OutputShake();
    void OutputGo(int gocount);
    void Output초단();
    void Output홍단();
    void Output청단();
    void Output고도리();
    void Output광(int kwangcount);
    void Output따닥();
    void Output싹쓸();
    void Output쪽();
    void OutputShuffle();
    void OutputPutHit();
    void OutputPutEmpty();
    void OutputPutHitPower();
    void OutputMoveCard();
    void OutputPutWeek();
    void OutputWin(bool win);
#endif

private:
    void Play(const QUrl& clip);
    // One of `names`, drawn uniformly.
    void OneOf(const QStringList& names);
};

// Plays on the table's sound manager when there is one.
template <class F>
void WithSound(F&& f) {
    if (KSoundMgr* s = KSoundMgr::Instance()) f(*s);
}

}  // namespace cardroom
