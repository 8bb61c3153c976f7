#include "shell/screen/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace cardroom {

CanvasScaler::CanvasScaler(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, false);
}

void CanvasScaler::SetReferenceResolution(QSizeF size) {
    if (size == reference_) return;
    reference_ = size;
    Relayout();
}

void CanvasScaler::SetMatchWidthOrHeight(qreal match) {
    match = std::clamp(match, qreal(0), qreal(1));
    if (match == match_) return;
    match_ = match;
    Relayout();
}

qreal CanvasScaler::ScaleFor(QSizeF size, QSizeF reference, qreal match) {
    if (size.width() <= 0 || size.height() <= 0 || reference.width() <= 0 || reference.height() <= 0) return 1;
    const qreal byWidth = std::log2(size.width() / reference.width());
    const qreal byHeight = std::log2(size.height() / reference.height());
    return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(match, qreal(0), qreal(1)));
}

qreal CanvasScaler::ScaleFactor() const {
    return ScaleFor(size(), reference_, match_);
}

QSizeF CanvasScaler::CanvasSize() const {
    return size() / ScaleFactor();
}

void CanvasScaler::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) Relayout();
}

void CanvasScaler::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemChildAddedChange) Relayout();
}

void CanvasScaler::Relayout() {
    const qreal factor = ScaleFactor();
    const QSizeF canvas = size() / factor;
    for (QQuickItem* child : childItems()) {
        child->setTransformOrigin(QQuickItem::TopLeft);
        child->setPosition({0, 0});
        child->setSize(canvas);
        child->setScale(factor);
    }
    emit scaleChanged();
}

}  // namespace cardroom
