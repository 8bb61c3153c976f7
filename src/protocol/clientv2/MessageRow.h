// Expansion of message rows. A row reads ROW(number, Name, (Type, key), ...):
// the message number, its name, then every key after "protocol" with its value
// type, in wire order (at most ten keys). Records, ids, writers, readers and
// callbacks are all expanded from the rows, so a message is declared once.
#pragma once

#define CARDROOM_V2_CAT(a, b) CARDROOM_V2_CAT_(a, b)
#define CARDROOM_V2_CAT_(a, b) a##b
#define CARDROOM_V2_COUNT(...) CARDROOM_V2_COUNT_(__VA_ARGS__, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, )
#define CARDROOM_V2_COUNT_(k1, k2, k3, k4, k5, k6, k7, k8, k9, k10, n, ...) n

#define CARDROOM_V2_COMMA() ,
#define CARDROOM_V2_NOTHING()

// CARDROOM_V2_EACH(M, SEP, keys...): M(Type, key) for each key, SEP() between two.
#define CARDROOM_V2_EACH(M, SEP, ...) \
    CARDROOM_V2_CAT(CARDROOM_V2_EACH_, CARDROOM_V2_COUNT(__VA_ARGS__))(M, SEP, __VA_ARGS__)
#define CARDROOM_V2_EACH_1(M, SEP, a) M a
#define CARDROOM_V2_EACH_2(M, SEP, a, ...) M a SEP() CARDROOM_V2_EACH_1(M, SEP, __VA_ARGS__)
#define CARDROOM_V2_EACH_3(M, SEP, a, ...) M a SEP() CARDROOM_V2_EACH_2(M, SEP, __VA_ARGS__)
#define CARDROOM_V2_EACH_4(M, SEP, a, ...) M a SEP() CARDROOM_V2_EACH_3(M, SEP, __VA_ARGS__)
#define CARDROOM_V2_EACH_5(M, SEP, a, ...) M a SEP() CARDROOM_V2_EACH_4(M, SEP, __VA_ARGS__)
#define CARDROOM_V2_EACH_6(M, SEP, a, ...) M a SEP() CARDROOM_V2_EACH_5(M, SEP, __VA_ARGS__)
#define CARDROOM_V2_EACH_7(M, SEP, a, ...) M a SEP() CARDROOM_V2_EACH_6(M, SEP, __VA_ARGS__)
#define CARDROOM_V2_EACH_8(M, SEP, a, ...) M a SEP() CARDROOM_V2_EACH_7(M, SEP, __VA_ARGS__)
#define CARDROOM_V2_EACH_9(M, SEP, a, ...) M a SEP() CARDROOM_V2_EACH_8(M, SEP, __VA_ARGS__)
#define CARDROOM_V2_EACH_10(M, SEP, a, ...) M a SEP() CARDROOM_V2_EACH_9(M, SEP, __VA_ARGS__)

// Pieces that the expansions put together.
#define CARDROOM_V2_FIELD(Type, key) Type key{};
#define CARDROOM_V2_PARAM(Type, key) Type key
#define CARDROOM_V2_TYPE(Type, key) Type
#define CARDROOM_V2_MOVE(Type, key) std::move(key)
