// The stateless reader of the Go-Stop table's set. A packet that lacks one of
// its keys, or carries one of the wrong kind, is dropped with a log line:
// it never turns into card 0 or seat 0.
#pragma once

#include <cstdint>
#include <optional>

#include "protocol/JsonObject.h"
#include "protocol/MatgoProtocol.h"

namespace cardroom {

class KMatgoReadProtocols {
public:
#define MATGO(id, name, dir, fields) std::optional<Matgo::S_##name> READ_##name(const JsonObject& packet) const;
#define MATGO_ORDERED(id, name, dir, fields, params) MATGO(id, name, dir, fields)
#define MATGO_READ_ONLY MATGO
#define MATGO_BARE(id, name, dir, field) std::optional<std::int32_t> READ_##name(const JsonObject& packet) const;
#define MATGO_WRITE_ONLY(id, name, dir, fields)
#define MATGO_NO_KEYS(id, name, dir)
#define MATGO_ROOM(id, name)
#include "protocol/MatgoRows.h"

#include "protocol/MatgoPackets.def"

#include "protocol/MatgoRowsEnd.h"
};

}  // namespace cardroom
