// Packet numbers of the poker table, as the client reads and writes them.
#pragma once

namespace cardroom::standin::poker {

enum PokerPacket : int {
    PT_USER_ADD_ROOM_MONEY_REQ = 18,
    PT_USER_ADD_ROOM_MONEY = 19,
    PT_GAME_ADDPLAYER = 40,
    PT_GAME_READ_ANS_PLAYERS = 43,
    PT_ROOM_JOIN_DONE = 45,
    PT_DB_USER_READ_MONEY = 50,
    PT_GAME_CHAT_ROOM = 65,
    PT_ROOMS_HOLD_ANS = 71,
    PT_BA_CARD_TRACE = 211,
    PT_DELETE_PLAYER = 213,
    PT_EXIT_PLAYER_NOTIFY = 214,
    PT_EXIT_PLAYER_RESULT = 215,
    PT_GAME_RESET = 216,
    PT_TABLE_READ_GAME = 511,
    PT_HM_RACEMENU_ACTIVE_RESULT = 600,
    PT_HM_RACEMENU_RESULT_DONE = 601,
    PT_HM_SEQUENCE = 602,
    PT_HM_START_BLIND = 603,
    PT_HM_CARD_GIVE = 606,
    PT_HM_POT_MONEY = 607,
    PT_HM_PLAYER_MONEY = 608,
    PT_HM_EVENT_CARD_RESULT = 609,
    PT_HM_GAME_PLAYER_RESULT = 610,
    PT_HM_GAME_WINNER = 612,
    PT_HM_CARD_OPEN = 616,
    PT_HM_REQ_SIT_RESERVE = 620,
    PT_HM_NOTIFY_SIT_RESERVE = 621,
    PT_HM_SIT_PLAYER_INFO = 622,
    PT_HM_ADD_CHIP = 623,
    PT_HM_PLAYER_EAT_CHIP = 625,
    PT_HM_OMAHA_CARD_GIVE = 628,
    PT_HM_GAME_AWAY = 634,
    PT_HM_SIT_RESERVE = 635,
    PT_HM_READ_GAME = 641,
    PT_HM_SHOW_CARDS = 642,  // built by hand: "slot" and "card"
    PT_HM_TOUR_USER_READY = 701,
    PT_HM_TOUR_ROOM_JOIN_DONE = 703,
    PT_HM_TOUR_ROOM_MOVE_FORCE = 704,
    PT_HM_TOUR_ROOM_IN = 705,
    PT_HM_TOUR_MOVE_ROOM_IN = 706,
    PT_HM_TOUR_BREAK_TIME = 707,
    PT_HM_TOUR_WINNER = 709,
    PT_HM_TOUR_REALTIME_RANKING_REQ = 710,
    PT_HM_TOUR_REALTIME_RANKING = 711,
    PT_HM_TOUR_USER_ABSENT = 712,
    PT_HM_TOUR_MSG_INFO = 714,
    PT_HM_TOUR_REBUYIN_REQ = 718,
    PT_HM_TOUR_REBUYIN_ANS = 719,
    PT_HM_TOUR_ERROR = 737,
    PT_HM_TOUR_TABLE_READY = 745,  // built by hand, no keys
    PT_HM_TOUR_BLIND_UP = 982,     // built by hand: "sb"
    PT_HM_TOUR_RANK_LINE = 983,    // built by hand: "str" in the answer
    PT_SITGO_JOIN_DONE = 1107,     // built by hand: "room_num"
    PT_SITGO_OUT = 1110,           // built by hand: "slot"
    PT_SITGO_WINNER = 1111,        // built by hand: "slot", "reward"
    PT_MARK_GAME = 20006,          // built by hand, no keys
};

// Betting actions (RaceAttrib) on the wire.
enum RaceAttrib : int { kCheck = 0, kRaise = 4, kCall = 6, kFold = 7 };

}  // namespace cardroom::standin::poker
