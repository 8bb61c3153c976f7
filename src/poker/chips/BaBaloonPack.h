// The balloons behind the bet labels, indexed by betting action (0..10).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QUrl>

namespace cardroom {

class BaBaloonPack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> normalSpr MEMBER normalSpr)
    Q_PROPERTY(QList<QUrl> smallSpr MEMBER smallSpr)
    Q_PROPERTY(QList<QUrl> enormalSpr MEMBER enormalSpr)
    Q_PROPERTY(QList<QUrl> esmallSpr MEMBER esmallSpr)
public:
    using QObject::QObject;
    QList<QUrl> normalSpr, smallSpr, enormalSpr, esmallSpr;
    // normalSpr[attr]; empty for an action outside the list.
    Q_INVOKABLE QUrl Normal(int attr) const {
        return attr >= 0 && attr < normalSpr.size() ? normalSpr.at(attr) : QUrl();
    }
};

}  // namespace cardroom
