// The event kinds of 20007 PT_MATGO_EVENT_MSG, by its "type": what the local
// engine sends and the event banners show. Kept out of the event box's
// header: moc cannot read the Korean names.
#pragma once

#ifndef Q_MOC_RUN
namespace cardroom {

// The "type" of 20007.
enum class EventBox {
    None = 0,
    싹쓸 = 1,
    폭탄 = 2,
    따닥 = 3,
    설사 = 4,
    쪽 = 5,
    고 = 6,
    스톱 = 7,
    첫뻑 = 8,
    초단 = 9,
    홍단 = 10,
    청단 = 11,
    고도리 = 12,
    삼광 = 13,
    사광 = 14,
    오광 = 15,
};

}  // namespace cardroom
#endif
