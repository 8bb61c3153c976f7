// The resolution levels of this device kind, the chosen level and the
// full-screen flag. A level is applied to the phone's screen or to the
// desktop window, and the choice is stored as "<level>^<0|1>" under
// appName + "_screen". One per process, made on first use.
#pragma once

#include <QSize>
#include <QString>
#include <utility>
#include <vector>

namespace cardroom {

class ScreenRes {
public:
    static ScreenRes& Instance();

    // The level in use: an index into `resolution`.
    int current = 0;
    // Desktop levels are window sizes; phone levels are (-1, 0) .. (-4, 0),
    // named levels that cap a landscape screen's width.
    std::vector<std::pair<float, float>> resolution;
    bool fullScreen = false;

    // Appends this device kind's levels; later calls add nothing.
    void CreateResolution();
    // Applies the stored level, or, when none is stored, the level this
    // display calls for. Returns false.
    bool Load();
    void Save() const;
    void SetMobileResolution(int lev);
    void SetWindowResolution(int lev);
    std::pair<float, float> GetCurrentResolution() const;

    bool IsLevel(int lev) const { return lev >= 0 && lev < int(resolution.size()); }
    // The level's label: a phone level's name, or "1280 X 720".
    QString LevelName(int lev) const;
    // The size a landscape phone of `screen` renders at on level `lev`.
    static QSize MobileSize(QSize screen, int lev);
    // The key of the stored choice.
    static QString StoreKey();

    // Back to the state before start (tests).
    void ResetForTest() { *this = ScreenRes(); }

private:
    ScreenRes() = default;
    void ApplyAutomaticLevel();
};

}  // namespace cardroom
