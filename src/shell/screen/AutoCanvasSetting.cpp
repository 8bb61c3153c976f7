#include "shell/screen/AutoCanvasSetting.h"

#include "shell/screen/CanvasScaler.h"
#include "shell/screen/ScreenHost.h"

#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcScreen, "cardroom.screen")

namespace cardroom {

namespace {

// "from a to b by t": a + (b - a) * t, t clamped to 0..1.
double Lerp(double a, double b, double t) {
    return a + (b - a) * std::clamp(t, 0.0, 1.0);
}

CanvasScaler* ScalerOf(QQuickItem* item, CanvasScaler* named) {
    if (named) return named;
    return item ? qobject_cast<CanvasScaler*>(item->parentItem()) : nullptr;
}

}  // namespace

std::optional<double> CanvasRatio(QSizeF screen, Orientation orientation) {
    if (screen.width() <= 0 || screen.height() <= 0) return std::nullopt;
    return orientation == Orientation::Potrait ? screen.height() / screen.width() : screen.width() / screen.height();
}

QString OrientationName(Orientation orientation) {
    return orientation == Orientation::Potrait ? QStringLiteral("Potrait") : QStringLiteral("Landscape");
}

CanvasFit AutoCanvasSetting::Fit(double r, Orientation orientation, bool inGame) {
    const bool portrait = orientation == Orientation::Potrait;
    if (r < 1.66) {
        const double t = (r - 1.24) / 0.43;
        return {Lerp(1550, 1150, t), portrait ? 65 : Lerp(75, 60, t)};
    }
    if (r < 1.77) return {Lerp(1150, 1080, (r - 1.66) / 0.11), 65};
    if (r < 1.8) return {inGame ? 1180.0 : 1080.0, 65};
    if (r < 2.0) {
        const double t = (r - 1.78) / 0.22;
        return {Lerp(1000, 1100, t), portrait ? Lerp(60, 65, t) : 65};
    }
    if (r < 2.24) return {1100, portrait ? Lerp(70, 75, (r - 2) / 0.24) : 65};
    return {1080, 65};
}

void AutoCanvasSetting::Awake() {
    scaler = ScalerOf(this, scaler);
}

void AutoCanvasSetting::Start() {
    StartRoutine(FitLater());
}

Routine AutoCanvasSetting::FitLater() {
    co_await Seconds{0.2};
    ScreenHost& host = ScreenHost::Instance();
    GetCanvasHeightFromScreenSize(host.orientation());
    const QSizeF size = host.screenSize();
    qCInfo(lcScreen).noquote() << "ScreenSize:" << size.width() << size.height();
}

void AutoCanvasSetting::GetCanvasHeightFromScreenSize(Orientation orientation) {
    const QSizeF screen = ScreenHost::Instance().screenSize();
    const std::optional<double> r = CanvasRatio(screen, orientation);
    if (!r) return;
    qCInfo(lcScreen).noquote() << "Rate:" << *r << OrientationName(orientation);
    const CanvasFit fit = Fit(*r, orientation, inGame);
    if (scaler) {
        if (orientation == Orientation::Potrait) {
            scaler->SetMatchWidthOrHeight(0);
            scaler->SetReferenceResolution({fit.reference, screen.height()});
        } else {
            scaler->SetMatchWidthOrHeight(1);
            scaler->SetReferenceResolution({screen.width(), fit.reference});
        }
    }
    if (camera) camera->setProperty("fieldOfView", fit.fieldOfView);
}

void AutoCanvasSetting::SetLandscape(int x, int y) {
    ScreenHost::Instance().setScreenSize(QSizeF(x, y));
    GetCanvasHeightFromScreenSize(Orientation::Landscape);
    SetScreenRatioScaler(Orientation::Landscape);
}

void AutoCanvasSetting::SetPotrait(int x, int y) {
    ScreenHost::Instance().setScreenSize(QSizeF(x, y));
    GetCanvasHeightFromScreenSize(Orientation::Potrait);
    SetScreenRatioScaler(Orientation::Potrait);
}

void AutoCanvasSetting::SetScreenRatioScaler(Orientation orientation) {
    for (ScreenRatioSIzeSetting* s : Component::FindAll<ScreenRatioSIzeSetting>()) s->SetScaler(orientation);
}

double AutoCanvasSetting2::Fit(double r, Orientation orientation) {
    const bool portrait = orientation == Orientation::Potrait;
    if (r < 1.66) return Lerp(1250, 1000, (r - 1.24) / 0.43);
    if (r < 1.77) return Lerp(1150, 1080, (r - 1.66) / 0.11);
    if (r < 1.8) return portrait ? Lerp(1080, 1180, (r - 1.77) / 0.3) : 1180;
    if (r < 2.0) {
        const double t = (r - 1.78) / 0.22;
        return portrait ? Lerp(1180, 1280, t) : Lerp(1000, 1100, t);
    }
    if (r < 2.24) return portrait ? 1280 : 1100;
    return 1080;
}

void AutoCanvasSetting2::Awake() {
    scaler = ScalerOf(this, scaler);
}

void AutoCanvasSetting2::Start() {
    GetCanvasHeightFromScreenSize(ScreenHost::Instance().orientation());
}

void AutoCanvasSetting2::GetCanvasHeightFromScreenSize(Orientation orientation) {
    const QSizeF screen = ScreenHost::Instance().screenSize();
    const std::optional<double> r = CanvasRatio(screen, orientation);
    if (!r) return;
    qCInfo(lcScreen).noquote() << "Rate:" << *r << OrientationName(orientation);
    const double v = Fit(*r, orientation);
    if (!scaler) return;
    if (orientation == Orientation::Potrait) {
        scaler->SetMatchWidthOrHeight(1);
        scaler->SetReferenceResolution({screen.height(), v});
    } else {
        scaler->SetMatchWidthOrHeight(0);
        scaler->SetReferenceResolution({v, screen.height()});
    }
}

double ScreenRatioSIzeSetting::Stretch(double r) {
    if (r >= 1.78) return Lerp(1, 1.35, (r - 1.77) / 0.6);
    if (r < 1.7) return Lerp(0.85, 1, (1.7 - r) / 0.4);
    return 1;
}

void ScreenRatioSIzeSetting::Start() {
    if (ScreenHost::Instance().orientation() == Orientation::Potrait) SetScaler(Orientation::Potrait);
}

void ScreenRatioSIzeSetting::SetScaler(Orientation orientation) {
    if (orientation != Orientation::Potrait) return;
    const QSizeF screen = ScreenHost::Instance().screenSize();
    const std::optional<double> r = CanvasRatio(screen, Orientation::Potrait);
    if (!r) return;
    qCInfo(lcScreen).noquote() << "Rate:" << *r;
    const qreal y = Stretch(*r);
    if (y == yScale_) return;
    yScale_ = y;
    emit yScaleChanged();
}

}  // namespace cardroom
