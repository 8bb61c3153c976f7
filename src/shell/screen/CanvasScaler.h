// A canvas laid out at a reference resolution and scaled to the item's size.
// Each child gets the canvas size and the scale; `matchWidthOrHeight` picks
// what the scale follows: 0 the width, 1 the height, between the two a
// blend in log space (so 0.5 of "twice as wide, half as high" is 1).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QSizeF>

namespace cardroom {

class CanvasScaler : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF referenceResolution READ ReferenceResolution WRITE SetReferenceResolution NOTIFY scaleChanged)
    Q_PROPERTY(qreal matchWidthOrHeight READ MatchWidthOrHeight WRITE SetMatchWidthOrHeight NOTIFY scaleChanged)
    Q_PROPERTY(qreal scaleFactor READ ScaleFactor NOTIFY scaleChanged)
    Q_PROPERTY(QSizeF canvasSize READ CanvasSize NOTIFY scaleChanged)
public:
    explicit CanvasScaler(QQuickItem* parent = nullptr);

    QSizeF ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(QSizeF size);
    qreal MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(qreal match);
    // Item pixels per canvas unit; 1 without a usable reference or size.
    qreal ScaleFactor() const;
    // The canvas in its own units: the item's size over the scale.
    QSizeF CanvasSize() const;

    // The scale for a screen of `size` (pure, for the rules above).
    static qreal ScaleFor(QSizeF size, QSizeF reference, qreal match);

signals:
    void scaleChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Relayout();
    QSizeF reference_{1920, 1080};
    qreal match_ = 0;
};

}  // namespace cardroom
