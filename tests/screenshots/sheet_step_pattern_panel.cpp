// The step-pattern editor panel: a 16-step shift pattern with a chord fill, an off step and a
// narrowed range, and a 48-step velocity pattern zoomed to +-36.
#include "ScreenshotRegistry.h"

#include "editors/patterns/PattShiftControl.h"

#include <QSlider>

// Builds pattern images byte by byte and shows them in two separate panels, each in its own block
// so that the first is gone before the second is made. Both panels get their pattern type before
// their data.
static screenshots::Sheet sheet("step-pattern-panel", [](const screenshots::Output& out) {
    auto data = [](int length, const std::vector<int>& values) {
        platform::ByteBuffer d = platform::ByteBuffer::fromBytes({0, 1, 1, 0, 0, length});
        // Short value lists repeat until the length is reached. The mask stores negative steps in
        // two's complement: -5 becomes 251 and -128 becomes 128.
        for (int i = 0; i < length; ++i)
            d.append(static_cast<uint8_t>(values[static_cast<std::size_t>(i) % values.size()] & 0xFF));
        for (int i = 0; i < 3; ++i)
            d.append(0);
        return d;
    };
    {
        PattShiftControl shift;
        shift.SetPatType(StepPattern::kShiftPatternType);
        shift.SetPattern(1, data(16, {0, 4, 7, 12, -128, 7, 4, -5, -12, 0, 19, 24, 12, -128, 5, 2}), "Shift Up");
        shift.setRange(3, 12);
        shift.CapStep(3);
        out.saveWidget("step-pattern-shift.png", shift);
    }
    {
        PattShiftControl velocity;
        velocity.resize(1039, 386);
        velocity.SetPatType(StepPattern::kVelocityPatternType);
        std::vector<int> ramp;
        // Gives a sawtooth from -24 (step 0) to 35 (step 17, where 119 % 60 is 59), which stays
        // inside the +-36 zoom.
        for (int i = 0; i < 48; ++i)
            ramp.push_back((i * 7) % 60 - 24);
        velocity.SetPattern(2, data(48, ramp), "Accents");
        velocity.setZoom(3);
        out.saveWidget("step-pattern-velocity.png", velocity);
    }
});
