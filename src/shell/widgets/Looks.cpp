#include "shell/widgets/Looks.h"

#include "shell/packs/AssetDir.h"

namespace cardroom {

QList<QUrl> ResolveAll(const QStringList& entries) {
    QList<QUrl> out;
    for (const QString& e : entries) out.append(ResolveAsset(e));
    return out;
}

QStringList EntriesOf(const QList<QUrl>& urls) {
    QStringList out;
    for (const QUrl& u : urls) out.append(u.toString());
    return out;
}

QList<QColor> ColorsOf(const QVariantList& values) {
    QList<QColor> out;
    for (const QVariant& v : values) out.append(v.value<QColor>());
    return out;
}

QVariantList VariantsOf(const QList<QColor>& colors) {
    QVariantList out;
    for (const QColor& c : colors) out.append(c);
    return out;
}

}  // namespace cardroom
