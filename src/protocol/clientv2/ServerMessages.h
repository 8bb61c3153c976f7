// The server-to-client messages of the second set: number, name, then the
// keys after "protocol" in wire order. Each has a callback on ClientReadParser.
#pragma once

// Applies the macro passed as ROW to each server message, so one table yields the enumerators,
// records, key tuples, and the reader and writer operations. A key's spelling is both its C++
// field name and its wire name, so respelling it changes the protocol. Key order is also the
// parameter order of the Writer operation: S2CJoinRoom and S2CCheckJoinRoom order their Short keys
// differently, and swapped arguments there still compile. The types set the accepted range, and
// money is Int in row 101 but Double in 103, 109 and 112. Numbers share SProtocol with the client
// rows, where C++ accepts duplicates silently.
#define CARDROOM_V2_SERVER_MESSAGES(ROW)                                                                       \
    ROW(101, S2CUserLogin, (Short, result), (String, user_id), (String, user_nick), (Int, money), (Int, coin), \
        (Int, gift), (Short, avata), (String, data), (String, key))                                            \
    ROW(102, S2CContinuePresent, (Double, present_count))                                                      \
    ROW(103, S2CUserReadMoney, (String, id), (Double, money), (Double, save))                                  \
    ROW(104, S2CJoinRoom, (Short, slot), (Short, roomindex), (Short, roomdiv), (Short, result))                \
    ROW(105, S2CCheckJoinRoom, (Short, roomindex), (Short, result), (Short, roomdiv))                          \
    ROW(106, S2CRoomInfo, (String, data))                                                                      \
    ROW(107, S2CRoomInfo4, (Short, page), (String, data))                                                      \
    ROW(108, S2CUserReinfo, (Short, win), (Short, lose), (Short, flag), (String, str))                         \
    ROW(109, S2CChangeMoney, (Double, money), (Double, save))                                                  \
    ROW(110, S2CNoticeMsg, (Short, flag), (String, msg))                                                       \
    ROW(111, S2CChangeMoneyStatus, (Short, flag))                                                              \
    ROW(112, S2CRoomAddPlayer, (Short, slot), (String, name), (Double, money), (Short, avatar), (Short, flag)) \
    ROW(113, S2CRoomDeletePlayer, (Short, slot), (String, name))                                               \
    ROW(114, S2CRoomPlayerInfo, (Short, room), (String, data))                                                 \
    ROW(115, S2CRoomReadPlayers, (String, data))                                                               \
    ROW(116, S2CExitPlayerResult, (Short, slot))                                                               \
    ROW(117, S2CSecretUserKey, (String, key))                                                                  \
    ROW(118, S2CSecrentSilverGold, (Short, result), (Short, count), (String, date))                            \
    ROW(119, S2CSecrentSilverEnable, (String, date), (Short, count), (Short, result))
