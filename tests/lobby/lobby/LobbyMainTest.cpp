#include "LobbyFixture.h"

namespace cardroom {
namespace {}  // namespace
}  // namespace cardroom
