// A game socket for the stand-in's tests: connects at once and queues the
// texts it receives.
#pragma once

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWebSocket>

#include <deque>
#include <string>

namespace cardroom::standin {

// What the client writes for a login with the id-and-password window.
inline std::string LoginText(const std::string& id, const std::string& pass) {
    return R"({"protocol":11,"user_id":")" + id + R"(","user_nick":"0^False","user_pass":")" + pass +
           R"(","flag":0,"user_ip":"127.0.0.1"})";
}

// A game socket of the test: texts received are queued for Next().
class GameSocket {
public:
    explicit GameSocket(const QString& url) {
        QObject::connect(&socket_, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { texts_.push_back(text.toStdString()); });
        socket_.open(QUrl(url));
        Until([this] { return socket_.state() == QAbstractSocket::ConnectedState; });
    }
    bool Open() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    void Send(const std::string& text) { socket_.sendTextMessage(QString::fromStdString(text)); }
    // The next text from the server; empty when none comes within the wait.
    std::string Next() {
        Until([this] { return !texts_.empty(); });
        if (texts_.empty()) return {};
        std::string text = std::move(texts_.front());
        texts_.pop_front();
        return text;
    }
    nlohmann::ordered_json NextPacket() { return nlohmann::ordered_json::parse(Next(), nullptr, false); }
    bool WaitClosed() {
        Until([this] { return socket_.state() == QAbstractSocket::UnconnectedState; });
        return socket_.state() == QAbstractSocket::UnconnectedState;
    }
    // As a number: a server may close with a code outside the enumeration.
    int CloseCode() const { return int(socket_.closeCode()); }

private:
    template <class Done>
    static void Until(Done done) {
        const QDeadlineTimer deadline(5000);
        while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QWebSocket socket_;
    std::deque<std::string> texts_;
};

}  // namespace cardroom::standin
