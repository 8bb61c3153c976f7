// The lobby's banner carousel: up to three pictures named by "banner.txt" in
// the banner folder of the web site, moved by the next and previous buttons
// with a one-second slide.
#pragma once

#include "engine/Component.h"

#include <QImage>
#include <QList>
#include <optional>

namespace cardroom {

// "banner.txt": line 0 the number of banners, then one file name per line.
// At most `maxNames` names are kept; nothing when line 0 is not a number.
std::optional<QStringList> ParseBannerList(const QString& text, int maxNames);

// A downloaded picture as a local address a picture item can show.
QUrl KeepPicture(const QImage& image);

class WindowBanner : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* backImg MEMBER backImg)
    Q_PROPERTY(double windowSize MEMBER windowSize)
    Q_PROPERTY(QString bannerURL MEMBER bannerURL)
    Q_PROPERTY(int current READ Current NOTIFY changed)
    Q_PROPERTY(int bannerTot READ BannerTot NOTIFY changed)
public:
    static constexpr int kSlots = 3;
    static constexpr double kSlideSeconds = 1;
    using Component::Component;

    QPointer<QQuickItem> backImg;
    double windowSize = 0;
    QString bannerURL;
    QList<QPointer<QQuickItem>> downImgs;
    QPointer<QQuickItem> bannnerAni;
    QPointer<QQuickItem> dotRoot;
    bool move = false;
    int current = 0;
    int bannerTot = 1;

    int Current() const { return current; }
    int BannerTot() const { return bannerTot; }

    void Awake() override;
    void Start() override;
    Q_INVOKABLE void Open();
    Q_INVOKABLE void PressNext(int p);

signals:
    void changed();

private:
    Routine Load();
    Routine Slide(bool next);
    QUrl Picture(int i) const;
    void ShowDots();
    QList<QUrl> pictures_;  // the downloaded banners, by slot
};

}  // namespace cardroom
