/*
 * Publishes the newest GameSetting through a QPointer, which turns null when that object is
 * destroyed.
 */
#include "shell/startup/GameSetting.h"

namespace cardroom {

QPointer<GameSetting> GameSetting::Instance;

GameSetting::GameSetting(QQuickItem* parent) : Component(parent) {
    Instance = this;
}

GameSetting::~GameSetting() = default;

}  // namespace cardroom
