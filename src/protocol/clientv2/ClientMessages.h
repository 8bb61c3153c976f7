// The client-to-server messages of the second set, with its heartbeat:
// number, name, then the keys after "protocol" in wire order.
#pragma once

#define CARDROOM_V2_CLIENT_MESSAGES(ROW)                                                                            \
    ROW(2, HeartBeat, (Short, flag))                                                                                \
    ROW(3, C2SLogin, (String, user_id), (String, user_nick), (String, user_pass), (Short, flag), (String, user_ip)) \
    ROW(4, C2SUserReinfo, (Short, flag))                                                                            \
    ROW(5, C2SEnterMoney, (Double, money))                                                                          \
    ROW(6, C2SContinuePresent, (Double, present_count))                                                             \
    ROW(7, C2SCheckJoinRoom, (Short, roomindex), (String, userid), (Short, result), (Short, roomdiv))               \
    ROW(8, C2SJoinRoom, (Short, gametype), (Short, roomindex), (Short, roomdiv), (String, pass),                    \
        (Double, enter_money))                                                                                      \
    ROW(9, C2SJoinRoomDone, (Short, gametype), (Short, slot))                                                       \
    ROW(10, C2SRoomInfo, (Short, gametype))                                                                         \
    ROW(11, C2SRoomOut, (Short, flag))                                                                              \
    ROW(12, C2SDBUserReadMoney, (String, userid), (Double, money), (Double, save), (Double, free))                  \
    ROW(13, C2SChangeMoney, (Short, what), (Double, money))                                                         \
    ROW(14, C2SUserReadMoneyImediatly, (Double, money), (Double, save))                                             \
    ROW(15, C2SCommand, (Short, flag), (String, command))                                                           \
    ROW(16, C2SRoomPlayerInfo, (Short, roomnum))                                                                    \
    ROW(17, C2SChangeUserAvatar, (String, data))                                                                    \
    ROW(18, C2SNoticeMsg, (Short, flag))                                                                            \
    ROW(19, C2SHeartBeatOnOff, (Short, on))                                                                         \
    ROW(20, C2SSecrentUserKey, (Short, flag))                                                                       \
    ROW(21, C2SSecrentChargeDia, (String, pid), (String, ptoken), (Short, type))                                    \
    ROW(22, C2SSecrentDiaToGold, (Int, point), (Short, flag))                                                       \
    ROW(23, C2SSecrentSilverGold, (Short, flag))                                                                    \
    ROW(24, C2SSecrentSilverEnable, (Short, flag))                                                                  \
    ROW(25, C2SSecrentDeviceType, (Short, device))
