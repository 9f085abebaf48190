// Arpeggiator and CC-sequencer presets.
#include "model/ObjArpClass.h"
#include "model/ObjCCSClass.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/CCS_Class.h"
#include "model/CCS_Module.h"
#include "model/MtnProgClass.h"
#include "model/ProgramViews.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "platform/Exceptions.h"

namespace {

constexpr std::size_t kModeByte = 61;
constexpr std::size_t kStepsByte = 71;
// The editor's loader reads the fields up to byte 65.
constexpr std::size_t kArpFieldsEnd = 66;
constexpr std::size_t kMaxSteps = 48;

platform::ByteBuffer withoutName(const platform::ByteBuffer& image)
{
    if (image.size() > 22)
        return image.mid(StoredObject::kNameSize, image.size() - StoredObject::kNameSize);
    return image;
}

} // namespace

namespace StoredPresets {

std::string modeText(const platform::ByteBuffer& image)
{
    if (image.empty())
        return "'";
    if (image.size() <= kModeByte)
        return {};
    const int mode = image.byte(kModeByte);
    if (mode == 0)
        return "CLASSIC";
    if (mode == 1 && image.size() > kStepsByte)
        return "STEP. SEQ: " + std::to_string(image.byte(kStepsByte));
    return {};
}

std::string trimmed(const std::string& name)
{
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

} // namespace StoredPresets

platform::ByteBuffer ObjArpClass::Get_Data() const { return withoutName(DATA); }

std::string ObjArpClass::getMode() const { return StoredPresets::modeText(DATA); }

void ObjArpClass::DisplayPreset() const
{
    const bool open = Declaration_Module::ArpEdit_ON;
    if (DATA.size() >= 10) {
        if (DATA.size() < kArpFieldsEnd)
            throw platform::FormatException("arpeggiator preset of " + std::to_string(DATA.size()) + " bytes");
        // A step count past the step grid's 48 steps would fill rows past the grid's end.
        if (DATA.byte(kModeByte) == 1 && DATA.size() > kStepsByte) {
            const std::size_t n = DATA.byte(kStepsByte);
            if (n > kMaxSteps || DATA.size() < 4 * n + 94)
                throw platform::FormatException("arpeggiator preset too short for its " + std::to_string(n) + " steps");
        }
    }
    if (!open)
        return;
    StoredObjectViews::views();
    tellAll(&StoredObjectViews::Views::arpPresetCaption, StoredPresets::trimmed(Name()));
    if (DATA.size() < 10)
        return;
    if (ProgramViews* views = ProgramViews::current())
        views->arpeggiatorArrange(DATA.mid(kNameSize, DATA.size() - kNameSize));
}

platform::ByteBuffer ObjCCSClass::Get_Data() const { return withoutName(DATA); }

std::string ObjCCSClass::getMode() const { return StoredPresets::modeText(DATA); }

void ObjCCSClass::DisplayCCSPreset() const
{
    if (!CCS_Module::ccsWin_ON)
        return;
    StoredObjectViews::views();
    tellAll(&StoredObjectViews::Views::ccsPresetCaption, StoredPresets::trimmed(Name()));
    if (DATA.size() < 10)
        return;
    // The sequencer takes its data behind a 4-byte header: the last four name bytes stand in it.
    const platform::ByteBuffer data = DATA.mid(16, DATA.size() - 16);
    const auto channel = Declaration_Module::CUR_CHANNEL;
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("channel " + std::to_string(channel));
    auto& edit = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
    // The block is taken only whole (a preset too short for one leaves the channel's data as it
    // was); the window then shows the channel's sequencer data, whose display names it as the
    // edited sequencer.
    if (edit && edit->CC_S)
        edit->CC_S->ApplyCCSData(data, -1, false);
    tellAll(&StoredObjectViews::Views::ccsDisplay);
}
