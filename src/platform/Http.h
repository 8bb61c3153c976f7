// HTTP GET and form POST whose replies a routine awaits:
//
//   HttpReply r = co_await Http::Instance().Get(WWWLocated::MakeURL("Version.aspx"));
//
// Every request goes out exactly once (the body is a device that cannot be
// rewound, so the network stack cannot quietly send it again), has a transfer
// time limit and a reply size cap, follows redirects only to http and https
// and never from https to http. A routine destroyed while it waits aborts its
// request. Query and form values are percent-encoded one by one.
// Addresses are logged by their path only: a query may carry a password.
#pragma once

#include "engine/Routine.h"

#include <QImage>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <utility>

namespace cardroom {

struct HttpReply {
    int status = 0;  // the HTTP status, 0 without an answer
    QString body;    // decoded as UTF-8
    QString error;   // empty on success (a 2xx answer)
    bool Ok() const { return error.isEmpty(); }
};

struct HttpImage {
    QImage image;
    QString error;
    bool Ok() const { return error.isEmpty(); }
};

using HttpFields = QList<std::pair<QString, QString>>;

class Http : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 10000;
    static constexpr qint64 kDefaultMaxReplyBytes = 16 * 1024 * 1024;
    static constexpr int kMaxRedirects = 5;

    static Http& Instance();
    explicit Http(QObject* parent = nullptr);
    ~Http() override;

    // `url` may already hold a query; `query` is appended to it.
    Pending<HttpReply> Get(const QString& url, const HttpFields& query = {});
    Pending<HttpReply> PostForm(const QString& url, const HttpFields& fields);
    Pending<HttpImage> GetImage(const QString& url);

    void SetTimeoutMs(int ms) { timeoutMs_ = std::max(1, ms); }
    int TimeoutMs() const { return timeoutMs_; }
    void SetMaxReplyBytes(qint64 bytes) { maxReplyBytes_ = bytes; }
    // Trusted in addition to the system store (tests use their own CA). Set
    // before the first https request: the manager keeps its first handshake.
    void AddCaCertificates(const QList<QSslCertificate>& certificates) { extraCa_ += certificates; }

    // "a=1&b=%2B": names and values percent-encoded as UTF-8.
    static QByteArray EncodeFields(const HttpFields& fields);
    // `base` followed by the encoded query; an invalid result has no scheme.
    static QUrl BuildUrl(const QString& base, const HttpFields& query);

private:
    struct Outcome {
        int status = 0;
        QByteArray body;
        QString error;
    };
    using Finish = std::function<void(Outcome)>;
    // Sends once; `finish` runs once on the main thread. Returns the abort.
    std::function<void()> Send(const QUrl& url, const QByteArray& verb, const QByteArray& body,
                               const QByteArray& contentType, Finish finish);

    QNetworkAccessManager manager_;
    QList<QSslCertificate> extraCa_;
    int timeoutMs_ = kDefaultTimeoutMs;
    qint64 maxReplyBytes_ = kDefaultMaxReplyBytes;
};

}  // namespace cardroom
