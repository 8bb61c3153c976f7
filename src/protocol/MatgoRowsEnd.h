// Closes a use of MatgoRows.h.
#undef INT
#undef TEXT
#undef INT_KEY
#undef TEXT_KEY
#undef MATGO
#undef MATGO_ORDERED
#undef MATGO_BARE
#undef MATGO_WRITE_ONLY
#undef MATGO_READ_ONLY
#undef MATGO_NO_KEYS
#undef MATGO_ROOM
