// Two looks of a widget state, from scene data: pictures (asset entries) and colours.
#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

namespace cardroom {

QList<QUrl> ResolveAll(const QStringList& entries);
QStringList EntriesOf(const QList<QUrl>& urls);
QList<QColor> ColorsOf(const QVariantList& values);
QVariantList VariantsOf(const QList<QColor>& colors);

}  // namespace cardroom
