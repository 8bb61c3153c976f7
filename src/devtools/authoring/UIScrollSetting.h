// Gives every scroll bar and scroll view of the screen the same look.
#pragma once

#include "engine/Component.h"

#include <QColor>
#include <QUrl>

namespace cardroom {

class UIScrollSetting : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString scrollBarBackSprite READ BackEntry WRITE SetBack)
    Q_PROPERTY(QString scrollBarTumbSprite READ TumbEntry WRITE SetTumb)
    Q_PROPERTY(QColor scrollRectColor MEMBER scrollRectColor)
    Q_PROPERTY(double scrollBarWidth MEMBER scrollBarWidth)
public:
    using Component::Component;
    QUrl scrollBarBackSprite;
    QUrl scrollBarTumbSprite;
    QColor scrollRectColor;
    double scrollBarWidth = 0;

    QString BackEntry() const { return scrollBarBackSprite.toString(); }
    void SetBack(const QString& entry);
    QString TumbEntry() const { return scrollBarTumbSprite.toString(); }
    void SetTumb(const QString& entry);

    // The bar's background shows the back sprite, its handle the thumb sprite.
    Q_INVOKABLE void ChangeScrollBarSprites();
    // The bar's thickness (a vertical bar's width, a horizontal bar's height).
    Q_INVOKABLE void ChangeScrollBarWidth();
    // The view's backdrop takes the colour.
    Q_INVOKABLE void ChangeScrollRectSprite();
};

}  // namespace cardroom
