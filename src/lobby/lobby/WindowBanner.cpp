/*
 * Downloads the banner list and its pictures, then slides between them. Start calls Open, which
 * runs Load: it fetches the list, stores one local picture address per slot in pictures_ and
 * updates the dots. PressNext runs Slide, which moves a two-picture strip and then puts the new
 * picture in backImg. Both routines wait across frames or downloads, so they check a QPointer to
 * the component after each wait before touching its members.
 */
#include "lobby/lobby/WindowBanner.h"

#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/records/Fields.h"
#include "shell/scene/ItemLook.h"

#include <QLoggingCategory>
#include <QTemporaryDir>

Q_LOGGING_CATEGORY(lcBanner, "cardroom.banner")

namespace cardroom {

std::optional<QStringList> ParseBannerList(const QString& text, int maxNames) {
    const Fields lines(text, QLatin1Char('\n'));
    const auto n = lines.Int(0);
    if (!n) return std::nullopt;
    QStringList names;
    for (int i = 1; i <= *n && names.size() < maxNames; ++i) {
        const auto name = lines.Text(i);
        if (!name) break;
        names.append(name->trimmed());
    }
    return names;
}

QUrl KeepPicture(const QImage& image) {
    // One folder for the run; each picture gets a new name, so that no
    // image cache shows an older one under the same address.
    static QTemporaryDir dir;
    static int next = 0;
    // An empty address is the sign of failure, here and when saving fails; callers test for it or
    // pass it on.
    if (!dir.isValid() || image.isNull()) return {};
    const QString path = dir.filePath(QStringLiteral("picture%1.png").arg(next++));
    if (!image.save(path, "PNG")) return {};
    return QUrl::fromLocalFile(path);
}

void WindowBanner::Awake() {
    // Children are named from 1 and the list counts from 0, so "BannerBuffer/1" is downImgs[0],
    // the same index as pictures_[0].
    for (int i = 1; i <= kSlots; ++i) downImgs.append(Child(QStringLiteral("BannerBuffer/%1").arg(i)));
    bannnerAni = Require(u"BannerAni");
    dotRoot = Require(u"Dot");
    // Load writes pictures_[i] by index, so the list needs its full size beforehand; the kSlots
    // limit on names keeps i in range.
    pictures_ = QList<QUrl>(kSlots);
}

void WindowBanner::Start() {
    if (bannnerAni) bannnerAni->setVisible(false);
    if (backImg) backImg->setVisible(true);
    Open();
}

void WindowBanner::Open() {
    StartRoutine(Load());
}

QUrl WindowBanner::Picture(int i) const {
    return pictures_.value(i);
}

Routine WindowBanner::Load() {
    QPointer<WindowBanner> self(this);
    const QString list = Channels::Instance().makeURL(bannerURL + QStringLiteral("banner.txt"));
    qCInfo(lcBanner).noquote() << list;
    const HttpReply reply = co_await Http::Instance().Get(list);
    if (!self || !reply.Ok()) co_return;
    const auto names = ParseBannerList(reply.body, kSlots);
    if (!names) co_return;
    // At least 1 even for an empty list, which keeps the clamp below from going negative. With two
    // names and current at 2, current becomes 1.
    bannerTot = std::max(1, int(names->size()));
    current = std::min(current, bannerTot - 1);
    for (int i = 0; i < names->size(); ++i) {
        // A name is one file of the banner folder: encoded, it cannot step out of it.
        const QString address =
            Channels::Instance().makeURL(bannerURL + QString::fromLatin1(QUrl::toPercentEncoding(names->at(i))));
        qCInfo(lcBanner).noquote() << address;
        const HttpImage image = co_await Http::Instance().GetImage(address);
        if (!self) co_return;
        // One failed download leaves its slot as it was and the remaining names are still tried.
        if (!image.Ok()) continue;
        pictures_[i] = KeepPicture(image.image);
        if (QQuickItem* slot = downImgs.value(i)) SetPicture(slot, pictures_[i]);
        if (i == 0 && backImg) SetPicture(backImg, pictures_[0]);
    }
    if (backImg) backImg->setVisible(true);
    ShowDots();
    emit changed();
}

void WindowBanner::ShowDots() {
    if (!dotRoot) return;
    int i = 0;
    for (QQuickItem* dot : dotRoot->childItems()) {
        // A Repeater is itself a child item beside the dots it makes, and counting it would shift
        // every dot after it.
        if (dot->inherits("QQuickRepeater")) continue;
        dot->setVisible(i < bannerTot);
        dot->setScale(i == current ? 1.5 : 1.0);
        ++i;
    }
}

void WindowBanner::PressNext(int p) {
    // A press during a slide is dropped, since current does not change until the slide ends.
    if (move) return;
    StartRoutine(Slide(p == 1));
}

Routine WindowBanner::Slide(bool next) {
    QPointer<WindowBanner> self(this);
    const int n = std::max(1, bannerTot);
    // Adding n before the remainder keeps it from going negative: with n = 3 and current = 0,
    // previous gives (0 + 3 - 1) % 3 = 2.
    const int other = next ? (current + 1) % n : (current + n - 1) % n;
    QQuickItem* one = bannnerAni ? Child(u"BannerAni/1") : nullptr;
    QQuickItem* two = bannnerAni ? Child(u"BannerAni/2") : nullptr;
    if (backImg) backImg->setVisible(false);
    // The left picture is the earlier one in either direction, so next moves the strip from 0 to
    // -windowSize and previous moves it back to 0. Halfway with a width of 600, both stand at
    // -300.
    if (one) SetPicture(one, Picture(next ? current : other));
    if (two) SetPicture(two, Picture(next ? other : current));
    move = true;
    const double from = next ? 0 : -windowSize;
    if (bannnerAni) {
        bannnerAni->setX(from);
        bannnerAni->setVisible(true);
    }
    double t = 0;
    while (t < kSlideSeconds) {
        co_await NextFrame{};
        if (!self) co_return;
        t += FrameClock::Instance().DeltaTime();
        // The last frame usually overshoots the duration; the clamp turns t = 1.02 into k = 1, so
        // the strip ends exactly at its edge.
        const double k = std::clamp(t / kSlideSeconds, 0.0, 1.0);
        if (bannnerAni) bannnerAni->setX(next ? -k * windowSize : k * windowSize - windowSize);
    }
    move = false;
    if (bannnerAni) bannnerAni->setVisible(false);
    current = other;
    if (backImg) {
        SetPicture(backImg, Picture(current));
        backImg->setVisible(true);
    }
    ShowDots();
    emit changed();
}

}  // namespace cardroom
