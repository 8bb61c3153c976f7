/*
 * Creates the one shared object on first use and returns it thereafter.
 */
#include "shell/log/WWWLocated.h"

namespace cardroom {

WWWLocated& WWWLocated::Instance() {
    static WWWLocated instance;
    return instance;
}

}  // namespace cardroom
