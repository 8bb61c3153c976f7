// Walking a sequence of triples (a,b,c)(d,e,f)...: a walker is two macros
// that call each other, so that no macro expands itself; the one left
// standing after the last triple is pasted with _END, which expands to nothing.
#pragma once

#define CARDROOM_SEQ_END(...) CARDROOM_SEQ_END_(__VA_ARGS__)
#define CARDROOM_SEQ_END_(...) __VA_ARGS__##_END
// Drops the first of a comma-separated list (the parameter walkers lead with a comma).
#define CARDROOM_TAIL(...) CARDROOM_TAIL_(__VA_ARGS__)
#define CARDROOM_TAIL_(first, ...) __VA_ARGS__
