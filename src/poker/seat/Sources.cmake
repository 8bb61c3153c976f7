# The seats: the base that both tables' seats share.
list(APPEND POKER_SOURCES seat/BasePlayer.cpp seat/BasePlayer.h)
