// The board: the five community codes and the three opening events.
// Scene: children "Flop", "Turn" and "River" (MnCommunityEvent) and,
// optionally, "Com1".."Com5" (the images CommunityCardOpen turns).
#pragma once

#include "engine/Component.h"

#include <QUrl>
#include <array>
#include <functional>

namespace cardroom {

class MnCommunityEvent;

class CommunityCards : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    // The turned images of CommunityCardOpen; the board may have none.
    Q_CLASSINFO("optionalChildren", "Com*")
public:
    using OpenDone = std::function<void()>;
    using Component::Component;

    std::array<QPointer<MnCommunityEvent>, 3> _2dCards;
    std::array<QPointer<QQuickItem>, 5> comCards;
    std::array<int, 5> communityCards{-1, -1, -1, -1, -1};
    OpenDone openDoneCallBack;

    void Awake() override;

    void AnimationFinish();
    void Create() {}
    void SetCommunityCardVisible(int, bool) {}
    void GameReset();
    void SetCommunityCardNum(int off, int num);
    void AppearFlipCards();
    void AppearTurnCards(int off);
    Routine Setting2D(int off);
    void SetCommunityCardSetting(int off);
    void SetTraceCards(const QList<int>& card);
    Routine CommunityCardOpen(int off, QList<int> cardnum);
    void SoundOutput(const QString& aname);
    static int ConvCardNum(int fnum) { return fnum % 13 + 1; }
    static void ConvCardNum(int fnum, int& num, int& shape) {
        num = fnum % 13;
        shape = fnum / 13;
    }

private:
    template <class F>
    void Guarded(F&& f);
};

}  // namespace cardroom
