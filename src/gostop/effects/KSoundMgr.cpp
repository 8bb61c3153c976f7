/*
 * Turns game cues into clips: a cue method picks a clip name, SoundOutput looks it up in its pack,
 * and Play hands the clip's URL to the audio source that `state` points at. `state` is shared by
 * all cues and moves on by one for each clip played, so consecutive clips land on different
 * sources. Awake has to fill the source table first; where an entry is null, Play goes through
 * PlayClip instead.
 */
#include "gostop/effects/KSoundMgr.h"

#include "engine/Random.h"
#include "shell/packs/AudioSource.h"
#include "shell/packs/ClipPlayer.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

KSoundMgr::~KSoundMgr() = default;

void KSoundMgr::Awake() {
    // A child that is missing or is not an AudioSource leaves a null entry, which Play copes with.
    for (int i = 0; i < 3; ++i) audioSource[i] = qobject_cast<AudioSource*>(DirectChild(this, QString::number(i)));
}

void KSoundMgr::Play(const QUrl& clip) {
    if (AudioSource* source = audioSource[state])
        source->PlayOneShot(clip);
    else
        PlayClip(clip);
    // Advances on the fallback path as well and can reach 3 here; both callers wrap it before the
    // array is indexed again.
    ++state;
}

// An unknown name or an absent pack stays silent and uses up no source. Example: at state 2 a
// found clip plays on source 2, state becomes 3, and the last line sets it back to 0.
void KSoundMgr::SoundOutput(const QString& aname) {
    if (const ResourcePack* pack = ResourcePackManager::Instance().GetByName(QStringLiteral("Sounds")))
        if (const auto clip = pack->GetBySound(aname)) Play(clip->url);
    if (state > 2) state = 0;
}

void KSoundMgr::SoundOutput2(int idx) {
    // The index is checked against the pack's size before the lookup, so an `idx` out of range
    // plays nothing.
    if (const ResourcePack* pack = ResourcePackManager::Instance().GetByName(QStringLiteral("Sounds2")))
        if (idx >= 0 && idx < pack->sounds.size())
            if (const auto clip = pack->GetBySound(idx)) Play(clip->url);
    if (state > 2) state = 0;
}

void KSoundMgr::OneOf(const QStringList& names) {
    // Range excludes its upper end, so the draw is a valid index as long as `names` is not empty.
    SoundOutput(names[Random::Instance().Range(0, int(names.size()))]);
}

void KSoundMgr::Output한장줘() {
    OneOf({QStringLiteral("한장"), QStringLiteral("한장가져간다"), QStringLiteral("한장가져와"),
           QStringLiteral("한장줘")});
}
void KSoundMgr::Output헉() {
    OneOf({QStringLiteral("헉"), QStringLiteral("헉2"), QStringLiteral("헉3")});
}
void KSoundMgr::Output오예() {
    OneOf({QStringLiteral("예"), QStringLiteral("오예"), QStringLiteral("오예2")});
}
void KSoundMgr::Output이런() {
    OneOf({QStringLiteral("이런"), QStringLiteral("이런2")});
}
void KSoundMgr::Output어후() {
    OneOf({QStringLiteral("아후"), QStringLiteral("어후"), QStringLiteral("우후")});
}

// A count above 1 has a fixed clip; otherwise an even draw of 0 or 1 picks between two groups,
// each of which then draws its own clip.
void KSoundMgr::OutputBuck(int buckcount) {
    if (buckcount > 1)
        SoundOutput(QStringLiteral("또야"));
    else if (Random::Instance().Range(0, 2) == 0)
        Output어후();
    else
        Output이런();
}

void KSoundMgr::OutputBomb() {
    OneOf({QStringLiteral("폭탄"), QStringLiteral("폭탄2")});
}

void KSoundMgr::OutputShake() {
    OneOf({QStringLiteral("흔들기"), QStringLiteral("흔들기2")});
    // This second call moves on to the next source, so the effect overlaps the voice instead of
    // waiting for it.
    SoundOutput(QStringLiteral("GM_Shake2"));
}

void KSoundMgr::OutputGo(int gocount) {
    auto numbered = [this](const QString& stem, int variants) {
        // With 3 variants, Range(1, 4) gives 1 to 3, so "투고" becomes "투고1", "투고2" or "투고3".
        SoundOutput(stem + QString::number(Random::Instance().Range(1, variants + 1)));
    };
    switch (gocount) {
        case 1:
            SoundOutput(QStringLiteral("원고"));
            break;
        case 2:
            numbered(QStringLiteral("투고"), 3);
            break;
        case 3:
            numbered(QStringLiteral("쓰리고"), 3);
            break;
        case 4:
            numbered(QStringLiteral("훠고"), 2);
            break;
        default:
            // Counts from 5 up share these clips; zero and negative counts stay silent.
            if (gocount >= 5) OneOf({QStringLiteral("고고고고"), QStringLiteral("계속고")});
    }
}

void KSoundMgr::Output초단() {
    OneOf({QStringLiteral("초단"), QStringLiteral("초단2")});
}
void KSoundMgr::Output홍단() {
    OneOf({QStringLiteral("홍단"), QStringLiteral("홍단2")});
}
void KSoundMgr::Output청단() {
    OneOf({QStringLiteral("청단"), QStringLiteral("청단2")});
}
void KSoundMgr::Output고도리() {
    OneOf({QStringLiteral("고도리"), QStringLiteral("고도리2")});
}

void KSoundMgr::Output광(int kwangcount) {
    QString stem;
    switch (kwangcount) {
        case 3:
            stem = QStringLiteral("삼광");
            break;
        case 4:
            stem = QStringLiteral("사광");
            break;
        case 5:
            stem = QStringLiteral("오광");
            break;
        default:
            // Leaving here keeps an empty stem from being looked up as plain "1" or "2".
            return;
    }
    SoundOutput(stem + QString::number(Random::Instance().Range(1, 3)));
}

void KSoundMgr::Output따닥() {
    SoundOutput(QStringLiteral("따닥"));
}
void KSoundMgr::Output싹쓸() {
    OneOf({QStringLiteral("싹쓸"), QStringLiteral("싹쓸2")});
}
void KSoundMgr::Output쪽() {
    OneOf({QStringLiteral("쪽"), QStringLiteral("쪽2")});
}
void KSoundMgr::OutputShuffle() {
    SoundOutput(QStringLiteral("hwatoo_shuffle"));
}
void KSoundMgr::OutputPutHit() {
    SoundOutput(QStringLiteral("GM_ThrowCard1"));
}
void KSoundMgr::OutputPutEmpty() {
    SoundOutput(QStringLiteral("GM_ThrowCard2"));
}
void KSoundMgr::OutputPutHitPower() {
    SoundOutput(QStringLiteral("GM_ThrowCard3"));
}
void KSoundMgr::OutputMoveCard() {
    SoundOutput(QStringLiteral("GM_GetEatCard"));
}
void KSoundMgr::OutputPutWeek() {
    SoundOutput(QStringLiteral("hwatoo_put1"));
}
void KSoundMgr::OutputWin(bool win) {
    SoundOutput(win ? QStringLiteral("GM_Win") : QStringLiteral("GM_Lose"));
}

}  // namespace cardroom
