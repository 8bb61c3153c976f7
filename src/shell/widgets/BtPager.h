// A page selector: its first `pageTot` children are the page buttons; the
// current one takes picture 1 (when exactly two pictures are set) or colour 1.
#pragma once

#include "engine/Component.h"

#include <QColor>
#include <QUrl>
#include <functional>

namespace cardroom {

class BtPager : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList buttonSprs READ ButtonSprEntries WRITE SetButtonSprs)
    Q_PROPERTY(QVariantList colors READ ColorValues WRITE SetColors)
    Q_PROPERTY(int pageTot MEMBER pageTot)
    Q_PROPERTY(int curPage READ CurPage NOTIFY curPageChanged)
public:
    using PageDone = std::function<void(int)>;
    using Component::Component;

    QList<QUrl> buttonSprs;
    QList<QColor> colors;
    int pageTot = 0;
    int curPage = 0;
    PageDone pageCallBack;

    QStringList ButtonSprEntries() const;
    void SetButtonSprs(const QStringList& e);
    QVariantList ColorValues() const;
    void SetColors(const QVariantList& v);
    int CurPage() const { return curPage; }

    void Start() override;
    void SetPage(int n);
    void UpdateUI(int n) { SetPage(n); }
    Q_INVOKABLE void PressPage(int n);

signals:
    void curPageChanged();

private:
    void Look(QQuickItem* button, int which);
};

}  // namespace cardroom
