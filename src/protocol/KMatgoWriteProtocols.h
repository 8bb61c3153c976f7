// The stateless writer of the Go-Stop table's set: numbers go through a
// 32-bit float and the 7-digit form, like the main set's ints.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cardroom {

class KMatgoWriteProtocols {
public:
#define MATGO(id, name, dir, fields) std::string WRITE_##name(CARDROOM_MATGO_EACH_PARAM(fields)) const;
#define MATGO_ORDERED(id, name, dir, fields, params) MATGO(id, name, dir, params)
#define MATGO_WRITE_ONLY MATGO
#define MATGO_BARE(id, name, dir, field) MATGO(id, name, dir, field)
#define MATGO_NO_KEYS(id, name, dir) std::string WRITE_##name() const;
#define MATGO_READ_ONLY(id, name, dir, fields)
#define MATGO_ROOM(id, name)
#include "protocol/MatgoRows.h"

#include "protocol/MatgoPackets.def"

#include "protocol/MatgoRowsEnd.h"
};

}  // namespace cardroom
