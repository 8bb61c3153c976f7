// Fit a canvas to the screen's shape. The reference size (and, for
// AutoCanvasSetting, a camera's field of view) follows the aspect ratio r of
// ProjectInfo.screenSize, the long side over the short one, through fixed
// piecewise-linear tables. Each sits inside the CanvasScaler it sets (or
// names it in `scaler`).
#pragma once

#include "engine/Component.h"
#include "shell/screen/CanvasScaler.h"
#include "shell/state/MyInfo.h"

#include <optional>

namespace cardroom {

struct CanvasFit {
    double reference = 0;    // the canvas's short side, in canvas units
    double fieldOfView = 0;  // degrees
};

// The aspect ratio that the tables read: long side over short side for the
// orientation; nothing for an empty size.
std::optional<double> CanvasRatio(QSizeF screen, Orientation orientation);
QString OrientationName(Orientation orientation);

class AutoCanvasSetting : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CanvasScaler* scaler MEMBER scaler)
    Q_PROPERTY(QObject* camera MEMBER camera)
    Q_PROPERTY(bool inGame MEMBER inGame)
public:
    using Component::Component;

    QPointer<CanvasScaler> scaler;
    // Optional; its `fieldOfView` is set.
    QPointer<QObject> camera;
    // The game table's canvas: 1180 instead of 1080 for 16:9 screens.
    bool inGame = false;

    static CanvasFit Fit(double r, Orientation orientation, bool inGame);

    void Awake() override;
    void Start() override;
    void GetCanvasHeightFromScreenSize(Orientation orientation);
    // A new screen size from outside (the page around a browser build).
    Q_INVOKABLE void SetLandscape(int x, int y);
    Q_INVOKABLE void SetPotrait(int x, int y);
    void SetScreenRatioScaler(Orientation orientation);
    void UpdateGameView() {}

private:
    Routine FitLater();
};

// The second table, which fits the opposite axis.
class AutoCanvasSetting2 : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CanvasScaler* scaler MEMBER scaler)
public:
    using Component::Component;

    QPointer<CanvasScaler> scaler;

    static double Fit(double r, Orientation orientation);

    void Awake() override;
    void Start() override;
    void GetCanvasHeightFromScreenSize(Orientation orientation);
};

// Stretches its object (the parent item) vertically on portrait screens.
// The object takes `yScale` through a Scale transform; its x scale stays.
class ScreenRatioSIzeSetting : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal yScale READ YScale NOTIFY yScaleChanged)
public:
    using Component::Component;

    static double Stretch(double r);

    qreal YScale() const { return yScale_; }
    void Start() override;
    void SetScaler(Orientation orientation);

signals:
    void yScaleChanged();

private:
    qreal yScale_ = 1;
};

}  // namespace cardroom
