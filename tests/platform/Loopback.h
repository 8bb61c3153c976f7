// Helpers for tests against real servers on 127.0.0.1: a throwaway TLS
// identity, an HTTP server that misbehaves on purpose, and waiting for
// results while the event loop and the frame clock run.
#pragma once

#include "engine/FrameClock.h"
#include "engine/Routine.h"
#include "support/RealTime.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <functional>
#include <optional>

class QTcpSocket;

namespace cardroom::test {

// A self-signed certificate for 127.0.0.1 and its key, made per run.
struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey key;
};
const TlsIdentity& LoopbackIdentity();

// Lets events run for `ms` of real time.
void Drain(int ms);

// Awaits `pending` from a routine stepped by the frame clock.
template <class T>
std::optional<T> Await(Pending<T> pending, int ms = 5000) {
    std::optional<T> out;
    struct Owner {
    } owner;
    auto body = [](Pending<T> p, std::optional<T>* o) -> Routine { *o = co_await p; };
    FrameClock::Instance().Start(&owner, body(std::move(pending), &out));
    WaitUntil([&] { return out.has_value(); }, ms);
    FrameClock::Instance().StopRoutinesOf(&owner);
    return out;
}

// A plain or TLS HTTP server that reads whole requests and then answers,
// closes without answering, or never answers.
class RawHttpServer : public QObject {
public:
    enum class Mode { Answer, CloseWithoutReply, NeverReply };
    explicit RawHttpServer(Mode mode, bool tls = false);
    ~RawHttpServer() override;

    QString Url(const QString& path = QStringLiteral("/")) const;
    int Requests() const { return int(requests_.size()); }
    const QList<QByteArray>& RequestHeads() const { return requests_; }
    int OpenConnections() const;
    int HandshakeErrors() const { return handshakeErrors_; }

    // The raw answer for Mode::Answer.
    QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";

private:
    void OnConnection(QTcpSocket* socket);
    void OnData(QTcpSocket* socket);

    Mode mode_;
    bool tls_;
    QTcpServer* server_;
    QList<QByteArray> requests_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<QPointer<QTcpSocket>> sockets_;
    int handshakeErrors_ = 0;
};

}  // namespace cardroom::test
