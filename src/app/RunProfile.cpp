#include "app/RunProfile.h"

namespace cardroom {

namespace {

Profile& Stored() {
    static Profile profile = Profile::Defaults();
    return profile;
}

}  // namespace

void RunProfile::Set(const Profile& profile) {
    Stored() = profile;
}

const Profile& RunProfile::Current() {
    return Stored();
}

}  // namespace cardroom
