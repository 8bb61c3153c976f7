// Precompiled header: the few Qt Quick classes that most screen files use.
#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>
