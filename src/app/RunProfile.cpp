#include "app/RunProfile.h"

#include "shell/startup/URLParameters.h"

namespace cardroom {

namespace {

Profile& Stored() {
    static Profile profile = Profile::Defaults();
    return profile;
}

}  // namespace

void RunProfile::Set(const Profile& profile) {
    Stored() = profile;
    // Read outside the start screen: by the browser build's address reader.
    URLParameters::SetPassword(profile.Text("launchKey"));
    URLParameters::SetPageAddress(profile.Text("pageAddress"));
}

const Profile& RunProfile::Current() {
    return Stored();
}

}  // namespace cardroom
