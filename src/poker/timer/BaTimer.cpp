#include "poker/timer/BaTimer.h"

#include "engine/ItemPath.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/AudioSource.h"
#include "shell/packs/ClipPlayer.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ItemLook.h"
#include "shell/widgets/Looks.h"

#include <cmath>
#include <numbers>

namespace cardroom {

namespace {
// Frame times add up in single precision: a second of 1/60 s frames comes
// to a hair under one. Counts of whole seconds allow for that much.
constexpr float kSecondSlack = 1e-3f;

AudioSource* SoundSourceOf(const QQuickItem* item) {
    if (!item) return nullptr;
    for (QQuickItem* c : item->childItems())
        if (auto* a = qobject_cast<AudioSource*>(c)) return a;
    return nullptr;
}
}  // namespace

QStringList BaTimer::BarImgEntries() const {
    return EntriesOf(barImg);
}

void BaTimer::SetBarImg(const QStringList& entries) {
    barImg = ResolveAll(entries);
}

void BaTimer::Awake() {
    setRotation(0);
    bar[0] = qobject_cast<QQuickItem*>(FindByName(this, u"Bar1"));
    if (QQuickItem* inner = FirstChild(qobject_cast<QQuickItem*>(FindByName(this, u"Bar2")))) bar[1] = inner;
    for (auto& b : bar)
        if (b) b->setVisible(false);
    ShowText(false);
}

float BaTimer::DegreesPerSecond() const {
    return -360.0f / tTime;
}

void BaTimer::StartTimer(float past_time) {
    Q_UNUSED(past_time);
    if (!HasBars()) return;
    for (auto& b : bar) {
        b->setRotation(0);
        b->setVisible(true);
    }
    if (!barImg.isEmpty()) {
        SetPicture(bar[0], barImg[0]);
        SetPicture(bar[1], barImg[0]);
    }
    angle = 0;
    action = true;
    tm = 0;
    saveTime = 0;
    ShowText(true);
    Draw(0);
    emit runChanged();
}

void BaTimer::StopTimer() {
    if (!HasBars()) return;
    for (auto& b : bar) {
        b->setVisible(false);
        b->setRotation(0);
        if (!barImg.isEmpty()) SetPicture(b, barImg[0]);
    }
    angle = 0;
    action = false;
    done = false;
    emit angleChanged();
    ShowText(false);
    emit runChanged();
}

void BaTimer::Update(double dt) {
    if (!action || !HasBars()) return;
    // A run without a length is over at once rather than never.
    angle = tTime > 0 ? angle + float(dt) * DegreesPerSecond() : -360.0f;
    saveTime += float(dt);
    Draw(float(dt));
}

void BaTimer::PastTime(float past) {
    if (!HasBars() || tTime <= 0) return;
    angle += past * DegreesPerSecond();
    Draw(0);
}

void BaTimer::Draw(float tick) {
    emit angleChanged();
    // angle counts down; the scene's ring turns clockwise, Qt's positive way.
    // The bars turn by steps that move the ring's rim one pixel of the
    // window; a smaller turn would be drawn again without being seen.
    const double rim = std::numbers::pi * width() / DevicePixel(this);
    const double step = rim > 1 ? 360.0 / rim : 0;
    auto shown = [step](double a) { return step > 0 ? std::round(a / step) * step : a; };
    if (angle > -180) {
        bar[0]->setRotation(shown(-angle));
    } else {
        bar[0]->setVisible(false);
        bar[1]->setRotation(shown(-(angle + 180)));
        if (barImg.size() > 1) SetPicture(bar[1], barImg[1]);
        tm += tick;
        if (tm + kSecondSlack >= 1) {
            SoundOutput(QStringLiteral("timer"));
            tm = 0;
        }
    }
    if (action && angle <= -360) {
        action = false;
        done = true;
        emit runChanged();
    }
    if (timeText) SetText(timeText, QString::number(tTime - std::floor(saveTime + kSecondSlack)));
}

QUrl BaTimer::Asset(const QString& entry) const {
    return ResolveAsset(entry);
}

void BaTimer::ShowText(bool shown) {
    if (timeText) timeText->setVisible(shown);
}

void BaTimer::SoundOutput(const QString& aname) {
    ResourcePack* pack = ResourcePackManager::Instance().GetByName(QStringLiteral("Sounds"));
    if (!pack) return;
    const auto clip = pack->GetBySound(aname);
    if (!clip) return;
    QQuickItem* parent = parentItem();
    AudioSource* source = SoundSourceOf(parent ? parent->parentItem() : nullptr);
    if (!source) source = SoundSourceOf(parent);
    if (source)
        source->PlayOneShot(clip->url);
    else
        PlayClip(clip->url);
}

}  // namespace cardroom
