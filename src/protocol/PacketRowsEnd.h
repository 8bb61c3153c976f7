// Closes a use of PacketRows.h: the field words and the row words go away.
#undef SHORT
#undef INT
#undef FLOAT
#undef DOUBLE
#undef TEXT
#undef SHORTS
#undef SHORTS_CUT8
#undef INTS
#undef TEXT_NOT_WRITTEN
#undef DEALER
#undef PACKET
#undef PACKET_NO_WRITER
#undef PACKET_SHARED_ID
