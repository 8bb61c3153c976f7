#include "platform/Http.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>

namespace cardroom {

namespace {

// A request body that can be read once and never rewound: with it the
// network stack has no way to send the request a second time after the
// server closed without answering.
class OnceBody : public QIODevice {
public:
    OnceBody(QByteArray data, QObject* parent) : QIODevice(parent), data_(std::move(data)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override { return data_.size() - pos_ + QIODevice::bytesAvailable(); }
    qint64 size() const override { return data_.size(); }

protected:
    qint64 readData(char* out, qint64 max) override {
        const qint64 n = std::min(max, qint64(data_.size()) - pos_);
        if (n <= 0) return pos_ >= data_.size() ? -1 : 0;
        memcpy(out, data_.constData() + pos_, size_t(n));
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 pos_ = 0;
};

// Why we aborted a reply ourselves (too large, redirect refused, cancelled),
// kept on the reply for its finished handler.
const char* const kFailure = "cardroomFailure";

void FailReply(QNetworkReply* reply, const QString& why) {
    if (!reply->property(kFailure).isValid()) reply->setProperty(kFailure, why);
    reply->abort();
}

bool IsWebScheme(const QUrl& url) {
    const QString s = url.scheme().toLower();
    return s == QLatin1String("http") || s == QLatin1String("https");
}

}  // namespace

Http& Http::Instance() {
    static QPointer<Http> http;
    if (!http) http = new Http(QCoreApplication::instance());
    return *http;
}

Http::Http(QObject* parent) : QObject(parent) {
    // Each reply is deleted by its own finished handler, after it has been read.
    manager_.setAutoDeleteReplies(false);
}

Http::~Http() {
    // Whoever still waits hears of it now, while this object is whole.
    for (QNetworkReply* reply : manager_.findChildren<QNetworkReply*>())
        if (reply->isRunning()) FailReply(reply, QStringLiteral("Request aborted"));
}

QByteArray Http::EncodeFields(const HttpFields& fields) {
    QByteArray out;
    for (const auto& [name, value] : fields) {
        if (!out.isEmpty()) out += '&';
        out += QUrl::toPercentEncoding(name);
        out += '=';
        out += QUrl::toPercentEncoding(value);
    }
    return out;
}

QUrl Http::BuildUrl(const QString& base, const HttpFields& query) {
    QByteArray encoded = QUrl(base).toEncoded();
    if (!query.isEmpty()) {
        if (!encoded.contains('?'))
            encoded += '?';
        else if (!encoded.endsWith('?') && !encoded.endsWith('&'))
            encoded += '&';
        encoded += EncodeFields(query);
    }
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

// Qt's error texts quote the whole address, query and all; keep the path only.
static QString WithoutAddress(QString text, const QUrl& url) {
    for (const QString& form : {url.toString(), url.toDisplayString(), QString::fromUtf8(url.toEncoded())})
        if (!form.isEmpty()) text.replace(form, url.path());
    return text;
}

std::function<void()> Http::Send(const QUrl& url, const QByteArray& verb, const QByteArray& body,
                                 const QByteArray& contentType, Finish finish) {
    const QString what = QString::fromLatin1(verb) + QLatin1Char(' ') + url.path();
    if (!url.isValid() || !IsWebScheme(url) || url.host().isEmpty()) {
        qCWarning(lcHttp).noquote() << what << "refused: not an http or https address";
        // Delivered later like any other answer.
        QMetaObject::invokeMethod(
            this,
            [finish] {
                finish({0, {}, QStringLiteral("Invalid address")});
            },
            Qt::QueuedConnection);
        return [] {};
    }

    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setHeader(QNetworkRequest::ContentLengthHeader, qint64(body.size()));
    if (!contentType.isEmpty()) request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (url.scheme().toLower() == QLatin1String("https")) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        // Setting the whole list: added to the on-demand system list they go unused.
        if (!extraCa_.isEmpty()) ssl.setCaCertificates(QSslConfiguration::systemCaCertificates() + extraCa_);
        request.setSslConfiguration(ssl);
    }

    auto* device = new OnceBody(body, nullptr);
    QNetworkReply* reply = manager_.sendCustomRequest(request, verb, device);
    device->setParent(reply);

    auto failWith = [reply](const QString& why) { FailReply(reply, why); };
    const qint64 cap = maxReplyBytes_;
    // Once on https, a request stays there; reply->url() has already moved on
    // when the redirect is announced, so the hop's own scheme is tracked here.
    auto secure = std::make_shared<bool>(url.scheme().toLower() == QLatin1String("https"));
    connect(reply, &QNetworkReply::redirected, reply, [reply, what, failWith, secure](const QUrl& next) {
        const bool nextSecure = next.scheme().toLower() == QLatin1String("https");
        if (!IsWebScheme(next) || (*secure && !nextSecure)) {
            qCWarning(lcHttp).noquote() << what << "redirect refused, scheme" << next.scheme();
            failWith(QStringLiteral("Redirect refused"));
            return;
        }
        *secure = nextSecure;
        emit reply->redirectAllowed();
    });
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, failWith, cap] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap) failWith(QStringLiteral("Reply too large"));
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [failWith, cap](qint64 received, qint64) {
        if (received > cap) failWith(QStringLiteral("Reply too large"));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, what, finish = std::move(finish)] {
        Outcome out;
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const auto error = reply->error();
        if (const QVariant failure = reply->property(kFailure); failure.isValid()) {
            out.error = failure.toString();
        } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
            out.error = QStringLiteral("Request timed out after %1 s").arg(timeoutMs_ / 1000.0);
        } else if (out.status >= 300 && out.status < 400) {
            out.error = QStringLiteral("Redirect refused");  // to a scheme the stack will not follow
        } else if (out.status != 0 && (out.status < 200 || out.status >= 300)) {
            out.error = QStringLiteral("HTTP %1").arg(out.status);
        } else if (error != QNetworkReply::NoError) {
            // A resend refused by the body reads as "Unknown error" in Qt's words.
            const bool closed =
                error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ContentReSendError;
            out.error = closed ? QStringLiteral("Connection closed without an answer")
                               : WithoutAddress(reply->errorString(), url);
        }
        if (out.error.isEmpty()) out.body = reply->readAll();
        if (!out.error.isEmpty()) qCInfo(lcHttp).noquote() << what << "failed:" << out.error;
        reply->deleteLater();
        finish(std::move(out));
    });
    QPointer<QNetworkReply> guard(reply);
    return [guard] {
        if (!guard) return;
        FailReply(guard, QStringLiteral("Request aborted"));
        // A reply aborted before the event loop has started it would still be
        // started by its queued call, and finish a second time; deleting it
        // drops that call.
        delete guard.data();
    };
}

Pending<HttpReply> Http::Get(const QString& url, const HttpFields& query) {
    Pending<HttpReply> pending;
    auto done = pending.MakeCompleter();
    auto abort = Send(BuildUrl(url, query), "GET", {}, {}, [done](Outcome o) {
        done.Complete(HttpReply{o.status, QString::fromUtf8(o.body), o.error});
    });
    done.OnCancel(abort);
    return pending;
}

Pending<HttpReply> Http::PostForm(const QString& url, const HttpFields& fields) {
    Pending<HttpReply> pending;
    auto done = pending.MakeCompleter();
    auto abort =
        Send(BuildUrl(url, {}), "POST", EncodeFields(fields), "application/x-www-form-urlencoded", [done](Outcome o) {
            done.Complete(HttpReply{o.status, QString::fromUtf8(o.body), o.error});
        });
    done.OnCancel(abort);
    return pending;
}

Pending<HttpImage> Http::GetImage(const QString& url) {
    Pending<HttpImage> pending;
    auto done = pending.MakeCompleter();
    auto abort = Send(BuildUrl(url, {}), "GET", {}, {}, [done](Outcome o) {
        HttpImage image;
        image.error = o.error;
        if (image.error.isEmpty()) {
            image.image = QImage::fromData(o.body);
            if (image.image.isNull()) image.error = QStringLiteral("Not an image");
        }
        done.Complete(std::move(image));
    });
    done.OnCancel(abort);
    return pending;
}

}  // namespace cardroom
