// A tab strip: its direct children are the tabs (type 0), or each holds its
// tab button as its first child (type 1). The selected tab takes picture 1
// or colour 1 and shows its child "Check".
#pragma once

#include "engine/Component.h"

#include <QColor>
#include <QUrl>
#include <functional>

namespace cardroom {

class TabButton : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList buttonSprs READ ButtonSprEntries WRITE SetButtonSprs)
    Q_PROPERTY(QVariantList colors READ ColorValues WRITE SetColors)
    Q_PROPERTY(int type MEMBER type)
public:
    using PressCallBack = std::function<void(int)>;
    using Component::Component;

    QList<QUrl> buttonSprs;
    QList<QColor> colors;
    int type = 0;
    PressCallBack pressCallBack;

    QStringList ButtonSprEntries() const;
    void SetButtonSprs(const QStringList& e);
    QVariantList ColorValues() const;
    void SetColors(const QVariantList& v);

    void Start() override;
    void SetSelect(int n, bool callback);
    Q_INVOKABLE void PressClick(int n) { SetSelect(n, true); }

private:
    QQuickItem* Tab(QQuickItem* child) const;
};

}  // namespace cardroom
