// The row language of the Go-Stop table's packet set (MatgoPackets.def). A
// consumer defines the MATGO row words, includes this header, the .def, then
// MatgoRowsEnd.h. No include guard.
//
// Field words, each naming the record's field and, where it differs, the key:
//   INT(f) TEXT(f)                 key "f"
//   INT_KEY(f, k) TEXT_KEY(f, k)   key "k"
// Row words:
//   MATGO(id, name, dir, fields)                  record, reader, writer
//   MATGO_ORDERED(id, name, dir, fields, params)  the same; the writer takes
//                                                 its parameters in the order
//                                                 of `params`
//   MATGO_BARE(id, name, dir, field)              no record: the reader gives
//                                                 the one number
//   MATGO_WRITE_ONLY(id, name, dir, fields)       writer only
//   MATGO_READ_ONLY(id, name, dir, fields)        record and reader only
//   MATGO_NO_KEYS(id, name, dir)                  a writer of "protocol" alone
//   MATGO_ROOM(id, name)                          a main-set packet the table
//                                                 also handles: an id only
// `dir` says who sends it: S2C (server), C2S (client), BOTH or NEITHER.

#define INT(f) (mint, f, f)
#define TEXT(f) (mtext, f, f)
#define INT_KEY(f, k) (mint, f, k)
#define TEXT_KEY(f, k) (mtext, f, k)

#ifndef CARDROOM_MATGO_ROWS_WALKERS
#define CARDROOM_MATGO_ROWS_WALKERS

#include "protocol/RowSequence.h"

#define CARDROOM_MATGO_EACH_FIELD(seq) CARDROOM_SEQ_END(CARDROOM_MATGO_FIELD_A seq)
#define CARDROOM_MATGO_FIELD_A(k, f, key) CARDROOM_MATGO_FIELD_##k(f) CARDROOM_MATGO_FIELD_B
#define CARDROOM_MATGO_FIELD_B(k, f, key) CARDROOM_MATGO_FIELD_##k(f) CARDROOM_MATGO_FIELD_A
#define CARDROOM_MATGO_FIELD_A_END
#define CARDROOM_MATGO_FIELD_B_END
#define CARDROOM_MATGO_FIELD_mint(f) std::int32_t f = 0;
#define CARDROOM_MATGO_FIELD_mtext(f) std::string f;

#define CARDROOM_MATGO_EACH_PARAM(seq) CARDROOM_TAIL(CARDROOM_SEQ_END(CARDROOM_MATGO_PARAM_A seq))
#define CARDROOM_MATGO_PARAM_A(k, f, key) CARDROOM_MATGO_PARAM_##k(f) CARDROOM_MATGO_PARAM_B
#define CARDROOM_MATGO_PARAM_B(k, f, key) CARDROOM_MATGO_PARAM_##k(f) CARDROOM_MATGO_PARAM_A
#define CARDROOM_MATGO_PARAM_A_END
#define CARDROOM_MATGO_PARAM_B_END
#define CARDROOM_MATGO_PARAM_mint(f) , std::int32_t f
#define CARDROOM_MATGO_PARAM_mtext(f) , std::string_view f

#define CARDROOM_MATGO_EACH_WRITE(seq) CARDROOM_SEQ_END(CARDROOM_MATGO_WRITE_A seq)
#define CARDROOM_MATGO_WRITE_A(k, f, key) CARDROOM_MATGO_WRITE_##k(f, key) CARDROOM_MATGO_WRITE_B
#define CARDROOM_MATGO_WRITE_B(k, f, key) CARDROOM_MATGO_WRITE_##k(f, key) CARDROOM_MATGO_WRITE_A
#define CARDROOM_MATGO_WRITE_A_END
#define CARDROOM_MATGO_WRITE_B_END
#define CARDROOM_MATGO_WRITE_mint(f, key) out_.Int(::cardroom::PacketWriter::Key{",\"" #key "\":"}, f);
#define CARDROOM_MATGO_WRITE_mtext(f, key) out_.Text(::cardroom::PacketWriter::Key{",\"" #key "\":"}, f);

// Reader conditions: every key must be there with its kind, or the packet is dropped.
#define CARDROOM_MATGO_EACH_READ(seq) CARDROOM_SEQ_END(CARDROOM_MATGO_READ_A seq)
#define CARDROOM_MATGO_READ_A(k, f, key) &&MatgoTake(obj_, packet_, #key, rec_.f) CARDROOM_MATGO_READ_B
#define CARDROOM_MATGO_READ_B(k, f, key) &&MatgoTake(obj_, packet_, #key, rec_.f) CARDROOM_MATGO_READ_A
#define CARDROOM_MATGO_READ_A_END
#define CARDROOM_MATGO_READ_B_END

#endif
