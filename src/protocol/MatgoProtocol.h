// The Go-Stop table's packet set: its id enumeration and records. It travels
// in the main set's envelope with the same number and string forms.
#pragma once

#include <cstdint>
#include <string>

namespace cardroom::Matgo {

enum class Protocol : std::int32_t {
#define MATGO(id, name, dir, fields) name = id,
#define MATGO_ORDERED(id, name, dir, fields, params) name = id,
#define MATGO_BARE(id, name, dir, field) name = id,
#define MATGO_WRITE_ONLY(id, name, dir, fields) name = id,
#define MATGO_READ_ONLY(id, name, dir, fields) name = id,
#define MATGO_NO_KEYS(id, name, dir) name = id,
#define MATGO_ROOM(id, name) name = id,
#include "protocol/MatgoRows.h"

#include "protocol/MatgoPackets.def"

#include "protocol/MatgoRowsEnd.h"
};

// Records, fields in key order. Every reader needs every key, so a record
// that a reader returns holds only values the packet carried.
#define MATGO(id, name, dir, fields)      \
    struct S_##name {                     \
        CARDROOM_MATGO_EACH_FIELD(fields) \
    };
#define MATGO_ORDERED(id, name, dir, fields, params) MATGO(id, name, dir, fields)
#define MATGO_READ_ONLY MATGO
#define MATGO_BARE(id, name, dir, field)
#define MATGO_WRITE_ONLY(id, name, dir, fields)
#define MATGO_NO_KEYS(id, name, dir)
#define MATGO_ROOM(id, name)
#include "protocol/MatgoRows.h"

#include "protocol/MatgoPackets.def"

#include "protocol/MatgoRowsEnd.h"

}  // namespace cardroom::Matgo
