/*
 * Restyles the scroll bars and scroll views below the screen root from the values held in the
 * component. Each operation walks all items, picks the matching ones, changes them and reports
 * every change plus a total. The sprite setters only resolve and store a URL; nothing on the
 * screen changes until ChangeScrollBarSprites runs. Parts a control lacks are created on the way,
 * and they are placed where a repeated run looks first, so that it reuses them.
 */
#include "devtools/authoring/UIScrollSetting.h"

#include "devtools/authoring/SceneWalk.h"
#include "shell/packs/AssetDir.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

using namespace authoring;

namespace {
constexpr QByteArrayView kSprite = "import QtQuick\nImage { objectName: \"Sprite\"; anchors.fill: parent }\n";
// The negative z draws the rectangle behind the view's content, and the object name is the one
// ChangeScrollRectSprite searches for before it makes another.
constexpr QByteArrayView kBackdrop =
    "import QtQuick\nRectangle { objectName: \"Backdrop\"; anchors.fill: parent; z: -1 }\n";

// The picture of `item`: its own source, else a "Sprite" image that fills it
// (made when missing).
void PutSprite(QQuickItem* context, QQuickItem* item, const QUrl& sprite) {
    // An item that can show a picture itself takes the sprite directly and gets no child.
    if (HasPicture(item)) {
        SetPicture(item, sprite);
        return;
    }
    QQuickItem* image = DirectChild(item, QStringLiteral("Sprite"));
    // The new image carries the name searched for one line above, so a second run changes its
    // source instead of stacking another image.
    if (!image) image = CreateFromSource(context, kSprite.toByteArray(), item);
    if (image) image->setProperty("source", sprite);
}
}  // namespace

void UIScrollSetting::SetBack(const QString& entry) {
    scrollBarBackSprite = ResolveAsset(entry);
}
void UIScrollSetting::SetTumb(const QString& entry) {
    scrollBarTumbSprite = ResolveAsset(entry);
}

void UIScrollSetting::ChangeScrollBarSprites() {
    int bars = 0;
    for (QQuickItem* bar : AllItems(ScreenRoot(this))) {
        if (!IsScrollBar(bar)) continue;
        // The bar is reached through its properties by name, so no scroll bar type is needed here;
        // a property that is absent or holds no item reads as null.
        auto* back = bar->property("background").value<QQuickItem*>();
        if (!back) {
            back = CreateFromSource(this, QByteArray("import QtQuick\nItem {}\n"), bar);
            // Stored back in the property, where the next run finds it. PutSprite then gives this
            // empty item its image child.
            bar->setProperty("background", QVariant::fromValue(back));
        }
        if (back) PutSprite(this, back, scrollBarBackSprite);
        // The handle: the first child of the bar's content, or the content itself.
        auto* content = bar->property("contentItem").value<QQuickItem*>();
        QQuickItem* handle = content && !content->childItems().isEmpty() ? content->childItems().first() : content;
        if (handle) PutSprite(this, handle, scrollBarTumbSprite);
        Report(QStringLiteral("sprites: %1").arg(ScenePath(bar)));
        ++bars;
    }
    Report(QStringLiteral("ChangeScrollBarSprites: %1 scroll bars").arg(bars));
}

void UIScrollSetting::ChangeScrollBarWidth() {
    // Zero is the field's initial value, so a width that was never set stops here instead of
    // collapsing the bars.
    if (scrollBarWidth <= 0) {
        Report(QStringLiteral("scrollBarWidth %1 is not a width; nothing changed").arg(scrollBarWidth));
        return;
    }
    int bars = 0;
    for (QQuickItem* bar : AllItems(ScreenRoot(this))) {
        if (!IsScrollBar(bar)) continue;
        // The thickness lies across the scrolling direction: with scrollBarWidth 12 a horizontal
        // bar becomes 12 high and a vertical one 12 wide, and the length is left alone.
        const bool horizontal = bar->property("orientation").toInt() == Qt::Horizontal;
        const double before = horizontal ? bar->height() : bar->width();
        // The implicit size too: a bar attached to a view is laid out by it.
        if (horizontal) {
            bar->setImplicitHeight(scrollBarWidth);
            bar->setHeight(scrollBarWidth);
        } else {
            bar->setImplicitWidth(scrollBarWidth);
            bar->setWidth(scrollBarWidth);
        }
        Report(QStringLiteral("%1 bar %2 -> %3: %4")
                   .arg(horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"))
                   .arg(before)
                   .arg(scrollBarWidth)
                   .arg(ScenePath(bar)));
        ++bars;
    }
    Report(QStringLiteral("ChangeScrollBarWidth: %1 scroll bars").arg(bars));
}

void UIScrollSetting::ChangeScrollRectSprite() {
    int views = 0;
    for (QQuickItem* view : AllItems(ScreenRoot(this))) {
        if (!IsScrollView(view)) continue;
        // A control's background; a bare view gets a backdrop of its own,
        // outside the content so that it does not scroll.
        auto* back = view->property("background").value<QQuickItem*>();
        if (!back) back = DirectChild(view, QStringLiteral("Backdrop"));
        // Made only when the view has neither a background nor a backdrop from an earlier run.
        if (!back) back = CreateFromSource(this, kBackdrop.toByteArray(), view);
        if (!back) continue;
        SetColor(back, scrollRectColor);
        Report(QStringLiteral("colour %1: %2").arg(scrollRectColor.name(QColor::HexArgb), ScenePath(view)));
        ++views;
    }
    Report(QStringLiteral("ChangeScrollRectSprite: %1 scroll views").arg(views));
}

}  // namespace cardroom
