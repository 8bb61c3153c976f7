// The locked ring of received texts of one channel: the socket thread pushes,
// the main thread pops. 6000 slots, of which 5999 hold texts (head == tail
// is empty); the ring is made once and pushing or popping allocates nothing
// beyond the text itself. A text that finds the ring full is dropped, and the
// first drop of a run of them is logged.
#pragma once

#include "protocol/clientv2/BaseReadParser.h"

#include <QLoggingCategory>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace cardroom {

Q_DECLARE_LOGGING_CATEGORY(lcNet)

template <class Text>
class BasicWebQue {
public:
    static constexpr std::uint16_t MAX_QUE = 6000;

    struct QUEUE_DATA {
        Text message;
    };

    BasicWebQue() : queue(std::make_unique<std::array<QUEUE_DATA, MAX_QUE>>()) {}

    // Any thread. False when the ring was full and the text dropped.
    bool Push(Text msg) {
        std::lock_guard lock(thisLock);
        const std::uint32_t next = (queueTail + 1) % MAX_QUE;
        if (next == queueHead) {
            if (!dropping_) {
                dropping_ = true;
                qCWarning(lcNet) << "WebQue full: dropping received texts until one is read";
            }
            return false;
        }
        dropping_ = false;
        queueTail = next;
        (*queue)[queueTail].message = std::move(msg);
        return true;
    }

    // Any thread. The oldest text, or false with `msg` empty. The text moves
    // out of its slot, so that a read ring holds no memory.
    bool Pop(Text& msg) {
        std::lock_guard lock(thisLock);
        if (queueHead == queueTail) {
            msg = Text();
            return false;
        }
        queueHead = (queueHead + 1) % MAX_QUE;
        msg = std::move((*queue)[queueHead].message);
        (*queue)[queueHead].message = Text();
        return true;
    }

    // Empties the ring. Safe from any thread (the lock is taken).
    void GameReset() {
        std::lock_guard lock(thisLock);
        for (QUEUE_DATA& d : *queue) d.message = Text();
        queueHead = queueTail = 0;
        dropping_ = false;
    }

    int Count() const {
        std::lock_guard lock(thisLock);
        return int((queueTail + MAX_QUE - queueHead) % MAX_QUE);
    }

private:
    mutable std::mutex thisLock;
    std::unique_ptr<std::array<QUEUE_DATA, MAX_QUE>> queue;
    std::uint32_t queueHead = 0;
    std::uint32_t queueTail = 0;
    bool dropping_ = false;
};

// The channels' ring of decoded texts.
using WebQue = BasicWebQue<QString>;

// The same ring behind the second message set's parser.
class WebQueTextQueue : public Ostrel::TextQueue {
public:
    void Push(std::string text) override { ring_.Push(std::move(text)); }
    bool Pop(std::string& text) override { return ring_.Pop(text); }
    BasicWebQue<std::string>& Ring() { return ring_; }

private:
    BasicWebQue<std::string> ring_;
};

}  // namespace cardroom
