// The feature switches on the start screen, bound from the run profile.
#pragma once

#include "engine/Component.h"

#include <QPointer>

namespace cardroom {

class GameSetting : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useAvatarFlag MEMBER useAvatarFlag)
    Q_PROPERTY(bool useMobileStarter MEMBER useMobileStarter)
    Q_PROPERTY(bool useLoginBox MEMBER useLoginBox)
    Q_PROPERTY(bool notUsePreFoldButton MEMBER notUsePreFoldButton)
    Q_PROPERTY(bool exitUseHistoryBack MEMBER exitUseHistoryBack)
public:
    explicit GameSetting(QQuickItem* parent = nullptr);
    ~GameSetting() override;
    // The switches of the start screen created last.
    static QPointer<GameSetting> Instance;

    bool useAvatarFlag = true;         // nation flag beside the avatar
    bool useMobileStarter = false;     // phone browser: off shows the starter panel
    bool useLoginBox = true;           // browser: the login window instead of the launch parameter
    bool notUsePreFoldButton = false;  // hide the poker seat's pre-fold toggle
    bool exitUseHistoryBack = false;
};

}  // namespace cardroom
