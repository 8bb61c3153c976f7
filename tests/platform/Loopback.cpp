/*
 * Builds the throwaway TLS identity with OpenSSL and runs a small Qt server that serves requests
 * on the thread that created it. A new connection goes to OnConnection, its bytes to OnData, which
 * collects them per socket until a request is whole, records it and then acts according to the
 * mode. There is no thread here, so nothing moves unless the caller turns the event loop, as
 * WaitUntil and Drain do.
 */
#include "Loopback.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <QCoreApplication>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>

namespace cardroom::test {

namespace {

// The pointer refers to memory owned by the BIO; QByteArray copies it, so the BIO may be freed
// afterwards.
QByteArray BioText(BIO* bio) {
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(n));
}

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension made here is freed.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

TlsIdentity MakeIdentity() {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    // The field counts from zero: 2 means X.509 version 3, which is needed for extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until a day ahead, so a small clock difference does not make it
    // invalid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    // The one certificate is both authority and server certificate, so it is marked as a CA; the
    // alternative name carries the IP address that clients compare with the host in the URL.
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Signing comes last because the signature covers the fields set above.
    X509_sign(cert, key, EVP_sha256());

    BIO* certBio = BIO_new(BIO_s_mem());
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, cert);
    // No cipher is given, so the key is written unencrypted and QSslKey can read it without a
    // passphrase.
    PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
    TlsIdentity id{QSslCertificate(BioText(certBio)), QSslKey(BioText(keyBio), QSsl::Rsa)};
    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(cert);
    EVP_PKEY_free(key);
    return id;
}

}  // namespace

// Made on the first call and kept until the process ends, so the server and a client that trusts
// it see the same certificate.
const TlsIdentity& LoopbackIdentity() {
    static const TlsIdentity id = MakeIdentity();
    return id;
}

void Drain(int ms) {
    // The condition is never met, so the wait lasts the full time.
    WaitUntil([] { return false; }, ms);
}

RawHttpServer::RawHttpServer(Mode mode, bool tls) : mode_(mode), tls_(tls) {
    if (tls) {
        auto* ssl = new QSslServer(this);
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(LoopbackIdentity().certificate);
        config.setPrivateKey(LoopbackIdentity().key);
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        ssl->setSslConfiguration(config);
        connect(ssl, &QSslServer::errorOccurred, this,
                [this](QSslSocket*, QAbstractSocket::SocketError) { ++handshakeErrors_; });
        server_ = ssl;
    } else {
        server_ = new QTcpServer(this);
    }
    connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* s = server_->nextPendingConnection()) OnConnection(s);
    });
    // Port 0 lets the system choose a free port; Url asks the server for the result.
    server_->listen(QHostAddress::LocalHost, 0);
}

RawHttpServer::~RawHttpServer() {
    // Aborting may emit `disconnected`, whose handler uses buffers_, so it is done here while the
    // members still exist.
    for (auto& s : sockets_)
        if (s) s->abort();
}

QString RawHttpServer::Url(const QString& path) const {
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(server_->serverPort())
        .arg(path);
}

int RawHttpServer::OpenConnections() const {
    int n = 0;
    for (const auto& s : sockets_)
        if (s && s->state() == QAbstractSocket::ConnectedState) ++n;
    return n;
}

void RawHttpServer::OnConnection(QTcpSocket* socket) {
    // The socket comes as a child of the listening server; from here on this object owns it.
    socket->setParent(this);
    sockets_.append(socket);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnData(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { buffers_.remove(socket); });
}

void RawHttpServer::OnData(QTcpSocket* socket) {
    // This reference dies when the `disconnected` handler removes the entry, so the branches that
    // close the socket return without touching it again.
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        // A request without the header has no body. For "Content-Length: 11" the 15 characters up
        // to the colon are cut and " 11" is trimmed to 11, along with the carriage return left by
        // the split.
        qsizetype length = 0;
        for (const QByteArray& line : buffer.left(headEnd).split('\n'))
            if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
        // The 4 skips the blank line's "\r\n\r\n". If part of the body is still to come, the bytes
        // stay buffered until the next readyRead.
        if (buffer.size() < headEnd + 4 + length) return;
        requests_.append(buffer.left(headEnd + 4 + length));
        buffer.remove(0, headEnd + 4 + length);
        switch (mode_) {
            case Mode::Answer:
                socket->write(answer);
                socket->disconnectFromHost();
                return;
            case Mode::CloseWithoutReply:
                socket->close();
                return;
            case Mode::NeverReply:
                // Leaves only the switch; the loop goes on in case the buffer already holds
                // another request.
                break;
        }
    }
}

}  // namespace cardroom::test
