#include "protocol/clientv2/BaseReadParser.h"

namespace cardroom::Ostrel {

BaseReadParser::BaseReadParser(std::string name, std::unique_ptr<TextQueue> queue)
    : Name(std::move(name)), que(std::move(queue)) {}

FrameStep BaseReadParser::FrameMove() {
    if (!que->Pop(data)) {
        data.clear();
        return FrameStep::Empty;
    }
    return Run(0, data) ? FrameStep::Handled : FrameStep::Failed;
}

bool BaseReadParser::Run(std::uint32_t, const std::string&) {
    return true;
}

}  // namespace cardroom::Ostrel
