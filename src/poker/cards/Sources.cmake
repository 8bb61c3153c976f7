# Hole cards, the board and the deal.
list(APPEND POKER_SOURCES
  cards/CardSprites.cpp cards/CardSprites.h
  cards/LnCardCtrl.cpp cards/LnCardCtrl.h
  cards/SeatCards.cpp cards/SeatCards.h
  cards/TraceEffect.cpp cards/TraceEffect.h
  cards/MnCommunityEvent.cpp cards/MnCommunityEvent.h
  cards/CommunityCards.cpp cards/CommunityCards.h
  cards/DealSeat.h
  cards/CardDeal.cpp cards/CardDeal.h)
list(APPEND POKER_QML cards/HandCard.qml)
