#include "platform/PhoneBridgeQv.h"

#include "framework/Log.h"

namespace {

std::unique_ptr<PhoneBridgeQv>& Installed() {
    static auto* bridge = new std::unique_ptr<PhoneBridgeQv>(std::make_unique<PhoneBridgeQv>());
    return *bridge;
}

} // namespace

void PhoneBridgeQv::OpenDownload(const std::string& package) { QX::Log::w("No phone bridge to open the store page of " + package); }

void PhoneBridgeQv::OpenURL(const std::string& url) { QX::Log::w("No phone bridge to open " + url); }

PhoneBridgeQv& PhoneBridgeQv::Current() { return *Installed(); }

void PhoneBridgeQv::Install(std::unique_ptr<PhoneBridgeQv> bridge) {
    Installed() = bridge ? std::move(bridge) : std::make_unique<PhoneBridgeQv>();
}
