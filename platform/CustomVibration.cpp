/*
 * Every vibrator call becomes one Call value that Send delivers to exactly one place: the
 * installed output, else the phone's vibrator, else the log. Haptics follows the same pattern with
 * an output of its own, but has no phone step, so without an output it only logs. Both outputs are
 * static and unlocked, which is why calls belong on the main thread.
 */
#include "platform/CustomVibration.h"

#include <utility>

#include "framework/Log.h"
#include "host/AndroidNames.h"
#include "host/AndroidSide.h"

namespace QX {
namespace {

void LogVibration(const CustomVibration::Call& call) {
    switch (call.kind) {
    case CustomVibration::Call::Kind::Duration: Log::i("Vibrate {0} ms", call.milliseconds); break;
    case CustomVibration::Call::Kind::Default: Log::i("Vibrate"); break;
    case CustomVibration::Call::Kind::Pattern:
        Log::i("Vibrate pattern of {0} steps, repeat {1}", call.pattern.size(), call.repeat);
        break;
    case CustomVibration::Call::Kind::Cancel: Log::i("Vibrate cancel"); break;
    }
}

// The phone's vibrator service, reached through the running activity; null on a desktop.
host::Vibrator* PhoneVibrator() {
    // Looked up for each call and not cached, so the activity current at that moment is the one
    // used.
    host::AndroidSide* android = host::AndroidSide::Current();
    return android ? android->currentActivity().getSystemService(host::android::kVibratorService) : nullptr;
}

void SendToPhone(host::Vibrator& vibrator, const CustomVibration::Call& call) {
    switch (call.kind) {
    case CustomVibration::Call::Kind::Duration: vibrator.vibrate(call.milliseconds); break;
    case CustomVibration::Call::Kind::Default: vibrator.vibrate(); break;
    case CustomVibration::Call::Kind::Pattern:
        // std::int64_t is long on some platforms and long long on others, which makes the two
        // vectors different types; the elements are therefore copied one by one.
        vibrator.vibrate(std::vector<long long>(call.pattern.begin(), call.pattern.end()), call.repeat);
        break;
    case CustomVibration::Call::Kind::Cancel: vibrator.cancel(); break;
    }
}

CustomVibration::Output& VibrationOutput() {
    // A local static is built on first use, so an output can be set even during another file's
    // static initialisation.
    static CustomVibration::Output output;
    return output;
}

Haptics::Output& HapticOutput() {
    static Haptics::Output output;
    return output;
}

} // namespace

// Fields that a kind does not use keep Call's default values, so a recorder can compare calls with
// ==.
void CustomVibration::Vibrate(std::int64_t milliseconds) { Send({Call::Kind::Duration, milliseconds, {}, -1}); }

void CustomVibration::Vibrate() { Send({Call::Kind::Default, 0, {}, -1}); }

void CustomVibration::Vibrate(std::vector<std::int64_t> pattern, int repeat) {
    // As in Android's vibrator, repeat is the index in the pattern to loop from, and -1 plays it
    // once. A looping pattern runs until Cancel.
    Send({Call::Kind::Pattern, 0, std::move(pattern), repeat});
}

void CustomVibration::Cancel() { Send({Call::Kind::Cancel, 0, {}, -1}); }

// An empty output makes Send choose again between the phone's vibrator and the log.
void CustomVibration::SetOutput(Output output) { VibrationOutput() = std::move(output); }

void CustomVibration::Send(Call call) {
    if (const Output& output = VibrationOutput()) output(call);
    else if (host::Vibrator* vibrator = PhoneVibrator()) SendToPhone(*vibrator, call);
    else LogVibration(call);
}

void Haptics::Play(HapticType type) {
    if (const Output& output = HapticOutput()) output(type);
    else Log::i(type == HapticType::LightImpact ? "Haptic light impact" : "Haptic failure");
}

void Haptics::SetOutput(Output output) { HapticOutput() = std::move(output); }

} // namespace QX
