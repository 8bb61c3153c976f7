// A seat's win or loss of the hand: a gain or loss mark and the amount in
// digit pictures, shown for 3 s.
#pragma once

#include "engine/Component.h"
#include "shell/packs/AssetDir.h"
#include "shell/widgets/ImageNumber.h"

#include <QUrl>

namespace cardroom {

class EarnMoneyOutput : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList boohoSprs READ BoohoSprEntries WRITE SetBoohoSprs)
    Q_PROPERTY(QQuickItem* boohoMark MEMBER boohoMark)
    Q_PROPERTY(cardroom::ImageNumber* imgNumber MEMBER imgNumber)
public:
    static constexpr double kShowSeconds = 3;

    using Component::Component;

    QList<QUrl> boohoSprs;  // 0: gain, 1: loss
    QPointer<QQuickItem> boohoMark;
    QPointer<ImageNumber> imgNumber;

    QStringList BoohoSprEntries() const;
    void SetBoohoSprs(const QStringList& entries);

    // A whole amount: a win past the range of an int still shows as a win.
    Q_INVOKABLE void Output(double earnmoney);
    Q_INVOKABLE void WindowClose();
    Q_INVOKABLE QUrl Asset(const QString& entry) const { return ResolveAsset(entry); }

private:
    Routine HideLater();
    QQuickItem* Panel() const;
    RoutineId hide_ = 0;
};

}  // namespace cardroom
