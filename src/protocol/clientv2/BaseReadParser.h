// A parser fed by a message channel: texts arrive on the socket's thread
// through Push, and the main thread takes one of them per FrameMove.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace cardroom::Ostrel {

// The parser's queue of received texts. Push may be called from any thread, so
// an implementation guards itself; a full queue drops the new text.
class TextQueue {
public:
    virtual ~TextQueue() = default;
    virtual void Push(std::string text) = 0;
    // Takes the oldest text into `text`; false, with `text` empty, when there is none.
    virtual bool Pop(std::string& text) = 0;
};

enum class FrameStep {
    Empty,    // the queue held no text
    Handled,  // one text taken; handled, or ignored as a message of no interest
    Failed,   // one text taken that could not be read; it is not put back
};

class BaseReadParser {
public:
    // The parser owns its queue, which is empty when it is made.
    BaseReadParser(std::string name, std::unique_ptr<TextQueue> queue);
    virtual ~BaseReadParser() = default;
    BaseReadParser(const BaseReadParser&) = delete;
    BaseReadParser& operator=(const BaseReadParser&) = delete;

    void Push(std::string text) { que->Push(std::move(text)); }

    // Main thread only: takes at most one text into `data` and hands it to Run.
    FrameStep FrameMove();

    // Handles one text; false when it could not be read. The base does nothing.
    virtual bool Run(std::uint32_t session, const std::string& text);

    // The owner's label for the parser.
    std::string Name;
    // The text of the last FrameMove; empty when that call found no text.
    std::string data;

protected:
    std::unique_ptr<TextQueue> que;
};

}  // namespace cardroom::Ostrel
