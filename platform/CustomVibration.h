#pragma once
// The device vibrator. On a phone the calls reach its vibrator service through the running
// activity; a desktop has none, so each call is written to the log. Another output (a test's
// recorder) can take them instead. Callers do not guard it. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

namespace QX {

class CustomVibration {
public:
    // One call as the vibrator receives it.
    struct Call {
        enum class Kind { Duration, Default, Pattern, Cancel };
        Kind kind = Kind::Default;
        std::int64_t milliseconds = 0;
        std::vector<std::int64_t> pattern;
        int repeat = -1;
        bool operator==(const Call&) const = default;
    };
    using Output = std::function<void(const Call&)>;

    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate();
    static void Vibrate(std::vector<std::int64_t> pattern, int repeat);
    // True without asking the device, as its callers expect.
    static bool HasVibrator() { return true; }
    static void Cancel();

    // Where the calls go; an empty output goes back to the log.
    static void SetOutput(Output output);

private:
    static void Send(Call call);
};

// The two effects of a haptics package: a light impact and a failure pattern. Like the
// vibrator, logged on a desktop unless another output takes them.
enum class HapticType { LightImpact, Failure };

class Haptics {
public:
    using Output = std::function<void(HapticType)>;
    static void Play(HapticType type);
    static void SetOutput(Output output);
};

} // namespace QX
