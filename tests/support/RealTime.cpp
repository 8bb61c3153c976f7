/*
 * Both waits alternate event handling with clock frames until a condition holds or the wall time
 * is spent, so that replies from other threads or processes get through. The text filters parse
 * each received text and compare its protocol number.
 */
#include "support/RealTime.h"

#include "engine/FrameClock.h"
#include "support/SceneDriver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QThread>
#include <algorithm>

namespace cardroom::test {

namespace {

int ProtocolOf(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object().value(QLatin1String("protocol")).toInt();
}

}  // namespace

bool Pump(SceneDriver& d, const std::function<bool()>& done, int ms, Pace pace) {
    QElapsedTimer t;
    t.start();
    qint64 last = 0;
    while (t.elapsed() < ms) {
        if (done()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (pace == Pace::Frames) {
            d.Step();
            continue;
        }
        // processEvents() leaves deferred deletions pending when no outer event loop runs, so they
        // are delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(4);
        const qint64 now = t.elapsed();
        // A frame lasts as long as the turn before it: from 100 ms to 106 ms gives 0.006 s. The
        // floor of 1 ms keeps the step above zero.
        d.Step(1, std::max<qint64>(now - last, 1) / 1000.0);
        last = now;
    }
    // One last look, since the final turn may have fulfilled the condition.
    return done();
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        FrameClock::Instance().Step(1.0 / 60);
        QThread::msleep(1);
    }
    return true;
}

QList<QJsonObject> PacketsOf(const std::vector<std::string>& texts, int id) {
    QList<QJsonObject> out;
    for (const std::string& text : texts)
        if (QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
            o.value(QLatin1String("protocol")).toInt() == id)
            out.append(o);
    return out;
}

QStringList TextsOf(const std::vector<std::string>& texts, int id) {
    QStringList out;
    for (const std::string& text : texts)
        if (ProtocolOf(text) == id) out.append(QString::fromStdString(text));
    return out;
}

}  // namespace cardroom::test
