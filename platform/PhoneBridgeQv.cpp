/*
 * The default open calls log a warning that names the target and return, so callers need no check
 * for an installed bridge.
 */
#include "platform/PhoneBridgeQv.h"

#include "framework/Log.h"

void PhoneBridgeQv::OpenDownload(const std::string& package) {
    QX::Log::w("No phone bridge to open the store page of " + package);
}

void PhoneBridgeQv::OpenURL(const std::string& url) { QX::Log::w("No phone bridge to open " + url); }
