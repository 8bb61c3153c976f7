// The row language of the packet families. A family file (*.def) declares one
// packet per row; each consumer defines PACKET, PACKET_NO_WRITER and
// PACKET_SHARED_ID, includes this header, then the family files, then
// PacketRowsEnd.h. No include guard: the field words are defined and undefined
// around every use so that they never leak into other code.
//
// A row's fields are written as the kinds of the wire:
//   SHORT(k) INT(k) FLOAT(k) DOUBLE(k) TEXT(k)  one key of that kind
//   SHORTS(k, N) INTS(k, N)                     an array of exactly N
//   SHORTS_CUT8(k, N)                           a short array whose elements
//                                               read back as their low 8 bits
//   TEXT_NOT_WRITTEN(k)                         a text the reader reads and
//                                               the writer neither takes nor writes
//   DEALER(k)                                   the writer takes a short and
//                                               writes a number; the record holds
//                                               a text read as text
// Each word expands to a (kind, key, length) triple; a row's fields form a
// sequence of triples that the CARDROOM_EACH_* walkers below visit.

#define SHORT(k) (i16, k, 1)
#define INT(k) (i32, k, 1)
#define FLOAT(k) (f32, k, 1)
#define DOUBLE(k) (f64, k, 1)
#define TEXT(k) (text, k, 1)
#define SHORTS(k, n) (i16s, k, n)
#define SHORTS_CUT8(k, n) (cut8s, k, n)
#define INTS(k, n) (i32s, k, n)
#define TEXT_NOT_WRITTEN(k) (textro, k, 1)
#define DEALER(k) (dealer, k, 1)

#ifndef CARDROOM_PACKET_ROWS_WALKERS
#define CARDROOM_PACKET_ROWS_WALKERS

#include "protocol/RowSequence.h"

// One walker per use: the record's fields, the writer's parameters, the
// writer's body and the reader's body.
#define CARDROOM_EACH_FIELD(seq) CARDROOM_SEQ_END(CARDROOM_FIELD_A seq)
#define CARDROOM_FIELD_A(k, n, len) CARDROOM_FIELD_##k(n, len) CARDROOM_FIELD_B
#define CARDROOM_FIELD_B(k, n, len) CARDROOM_FIELD_##k(n, len) CARDROOM_FIELD_A
#define CARDROOM_FIELD_A_END
#define CARDROOM_FIELD_B_END

#define CARDROOM_EACH_PARAM(seq) CARDROOM_TAIL(CARDROOM_SEQ_END(CARDROOM_PARAM_A seq))
#define CARDROOM_PARAM_A(k, n, len) CARDROOM_PARAM_##k(n, len) CARDROOM_PARAM_B
#define CARDROOM_PARAM_B(k, n, len) CARDROOM_PARAM_##k(n, len) CARDROOM_PARAM_A
#define CARDROOM_PARAM_A_END
#define CARDROOM_PARAM_B_END

#define CARDROOM_EACH_WRITE(seq) CARDROOM_SEQ_END(CARDROOM_WRITE_A seq)
#define CARDROOM_WRITE_A(k, n, len) CARDROOM_WRITE_##k(n, len) CARDROOM_WRITE_B
#define CARDROOM_WRITE_B(k, n, len) CARDROOM_WRITE_##k(n, len) CARDROOM_WRITE_A
#define CARDROOM_WRITE_A_END
#define CARDROOM_WRITE_B_END

#define CARDROOM_EACH_READ(seq) CARDROOM_SEQ_END(CARDROOM_READ_A seq)
#define CARDROOM_READ_A(k, n, len) CARDROOM_READ_##k(n, len) CARDROOM_READ_B
#define CARDROOM_READ_B(k, n, len) CARDROOM_READ_##k(n, len) CARDROOM_READ_A
#define CARDROOM_READ_A_END
#define CARDROOM_READ_B_END

// Record fields: numbers 0, texts absent (empty), arrays made at length, all 0.
#define CARDROOM_FIELD_i16(n, len) std::int16_t n = 0;
#define CARDROOM_FIELD_i32(n, len) std::int32_t n = 0;
#define CARDROOM_FIELD_f32(n, len) float n = 0;
#define CARDROOM_FIELD_f64(n, len) double n = 0;
#define CARDROOM_FIELD_text(n, len) std::string n;
#define CARDROOM_FIELD_i16s(n, len) std::array<std::int16_t, len> n{};
#define CARDROOM_FIELD_cut8s(n, len) std::array<std::int16_t, len> n{};
#define CARDROOM_FIELD_i32s(n, len) std::array<std::int32_t, len> n{};
#define CARDROOM_FIELD_textro(n, len) std::string n;
#define CARDROOM_FIELD_dealer(n, len) std::string n;

// Writer parameters, each with a leading comma that CARDROOM_TAIL drops once.
#define CARDROOM_PARAM_i16(n, len) , std::int16_t n
#define CARDROOM_PARAM_i32(n, len) , std::int32_t n
#define CARDROOM_PARAM_f32(n, len) , float n
#define CARDROOM_PARAM_f64(n, len) , double n
#define CARDROOM_PARAM_text(n, len) , std::string_view n
#define CARDROOM_PARAM_i16s(n, len) , const std::array<std::int16_t, len>& n
#define CARDROOM_PARAM_cut8s(n, len) , const std::array<std::int16_t, len>& n
#define CARDROOM_PARAM_i32s(n, len) , const std::array<std::int32_t, len>& n
#define CARDROOM_PARAM_textro(n, len)
#define CARDROOM_PARAM_dealer(n, len) , std::int16_t n

// Writer body: `out_` is a PacketWriter; keys are quoted at compile time.
#define CARDROOM_KEY(n)             \
    ::cardroom::PacketWriter::Key { \
        ",\"" #n "\":"              \
    }
#define CARDROOM_WRITE_i16(n, len) out_.Short(CARDROOM_KEY(n), n);
#define CARDROOM_WRITE_i32(n, len) out_.Int(CARDROOM_KEY(n), n);
#define CARDROOM_WRITE_f32(n, len) out_.Float(CARDROOM_KEY(n), n);
#define CARDROOM_WRITE_f64(n, len) out_.Double(CARDROOM_KEY(n), n);
#define CARDROOM_WRITE_text(n, len) out_.Text(CARDROOM_KEY(n), n);
#define CARDROOM_WRITE_i16s(n, len) out_.Shorts(CARDROOM_KEY(n), n);
#define CARDROOM_WRITE_cut8s(n, len) out_.Shorts(CARDROOM_KEY(n), n);
#define CARDROOM_WRITE_i32s(n, len) out_.Ints(CARDROOM_KEY(n), n);
#define CARDROOM_WRITE_textro(n, len)
#define CARDROOM_WRITE_dealer(n, len) out_.Short(CARDROOM_KEY(n), n);

// Reader body: `obj_` is the JsonObject, `rec_` the new record.
#define CARDROOM_READ_i16(n, len) obj_.ReadInto(#n, rec_.n);
#define CARDROOM_READ_i32(n, len) obj_.ReadInto(#n, rec_.n);
#define CARDROOM_READ_f32(n, len) obj_.ReadInto(#n, rec_.n);
#define CARDROOM_READ_f64(n, len) obj_.ReadInto(#n, rec_.n);
#define CARDROOM_READ_text(n, len) obj_.ReadInto(#n, rec_.n);
#define CARDROOM_READ_i16s(n, len) obj_.ReadInto(#n, rec_.n);
#define CARDROOM_READ_cut8s(n, len) obj_.ReadCut8Into(#n, rec_.n);
#define CARDROOM_READ_i32s(n, len) obj_.ReadInto(#n, rec_.n);
#define CARDROOM_READ_textro(n, len) obj_.ReadInto(#n, rec_.n);
#define CARDROOM_READ_dealer(n, len) obj_.ReadInto(#n, rec_.n);

#endif
