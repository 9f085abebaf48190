// The edit multi as one chunk of bank-file text: base, FX section and zones, each as its SysEx
// payload between fixed 10-character markers, inside the setup chunk markers with the setup's
// four-digit number; and reading such a chunk back.
#include "model/MultiClass.h"

#include "midi/MIDI_codec_Module.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <cstdio>
#include <optional>

using platform::ByteBuffer;

namespace {

constexpr std::string_view kOpen = "Set**Dat*>", kClose = "<Set**Dat*";
constexpr std::string_view kBaseOpen = "Set**BASE>", kBaseClose = "<Set**BASE";
constexpr std::string_view kFxOpen = "Set****FX>", kFxClose = "<Set****FX";
constexpr std::string_view kZoneOpen = "Set**Zone>", kZoneClose = "<Set**Zone";

std::string digits(MultiClass::Int value, int width)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
    return buf;
}

// Reads the chunk's sections in order; every read checks what it expects and fails the whole.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    bool take(std::string_view marker)
    {
        if (text_.substr(pos_, marker.size()) != marker)
            return false;
        pos_ += marker.size();
        return true;
    }
    std::optional<std::string> raw(std::size_t n)
    {
        if (pos_ + n > text_.size())
            return std::nullopt;
        std::string s(text_.substr(pos_, n));
        pos_ += n;
        return s;
    }
    // Packed septets up to and including the closing F7.
    std::optional<std::string> packed()
    {
        std::size_t end = text_.find('\xF7', pos_);
        if (end == std::string_view::npos)
            return std::nullopt;
        for (std::size_t i = pos_; i < end; ++i)
            if (static_cast<unsigned char>(text_[i]) >= 0x80)
                return std::nullopt;
        std::string s(text_.substr(pos_, end + 1 - pos_));
        pos_ = end + 1;
        return s;
    }
    bool atEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::string MultiClass::Format_STP(Int number)
{
    if (DATA.size() < 100)
        return {};
    // An image whose base marks the older layout (or that never got a base) is not written: its
    // base, FX section and zones would be cut at this layout's offsets, so every section of the
    // text would hold pieces of other sections: a saved arrangement file or the clipboard would
    // hold a multi cut apart (the editor refuses to read it back).
    if (Is_Old_Layout(DATA))
        return {};
    const std::string n = digits(number, 4);
    std::string out;
    out.append(kOpen).append(n);
    out.append(kBaseOpen).append(PackBase()).append(kBaseClose);
    out.append(kFxOpen).append(PackFX()).append(kFxClose);
    const Int count = read_ZONE_COUNT();
    // The event loop has a turn after each zone (a long loop's: MIDI input waits until it ends).
    platform::LongLoop loop;
    for (Int i = 0; i < count; ++i) {
        const std::string z = digits(i, 3);
        out.append(kZoneOpen).append(z).append(PackZone(i)).append(kZoneClose).append(z);
        loop.yield();
    }
    out.append(kClose).append(n);
    return out;
}

bool MultiClass::U_Format_STP(const std::string& text)
{
    std::string_view body = text;
    // The whole chunk, or its content as the bank-file readers hand it out.
    if (body.substr(0, kOpen.size()) == kOpen) {
        if (body.size() < 28 || body.substr(body.size() - 14, 10) != kClose ||
            body.substr(10, 4) != body.substr(body.size() - 4))
            return false;
        body = body.substr(14, body.size() - 28);
    }
    try {
        Reader r(body);
        if (!r.take(kBaseOpen))
            return false;
        auto name = r.raw(20);
        auto base = r.packed();
        if (!name || !base || !r.take(kBaseClose) || !r.take(kFxOpen))
            return false;
        auto fx = r.packed();
        if (!fx || !r.take(kFxClose))
            return false;

        ByteBuffer baseBytes = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(*base));
        ByteBuffer fxBytes = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(*fx));
        if (static_cast<Int>(baseBytes.size()) != kLenBase || static_cast<Int>(fxBytes.size()) != Len_FXData())
            return false;
        const Int count = baseBytes.byte(kLenBase - 1);
        if (count > kMaxZones)
            return false;

        ByteBuffer image(Offset_Zone_One());
        image.setStringValue(0, *name);
        if (DATA.size() >= 23)
            for (int i = 20; i < 23; ++i)
                image.setByte(i, DATA.byte(i));
        image.copyFrom(baseBytes, kOffsetBase);
        image.copyFrom(fxBytes, Offset_FXData());
        for (Int i = 0; i < count; ++i) {
            const std::string z = digits(i, 3);
            if (!r.take(kZoneOpen) || !r.take(z))
                return false;
            auto packed = r.packed();
            if (!packed || !r.take(kZoneClose) || !r.take(z))
                return false;
            ByteBuffer zone = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(*packed));
            if (Measure_Zone(zone) != static_cast<Int>(zone.size()))
                return false;
            image.append(zone);
        }
        if (!r.atEnd())
            return false;
        // Checked before anything is replaced: the version bytes the base brings must mark the
        // layout this object holds, or the stored multi would read the image at other offsets.
        if (Is_Old_Layout(image))
            return false;

        DATA = std::move(image);
        Set_Base(*name, baseBytes);
        Zone_Single_Pad = {};
        Zone_Switch_Extra = {};
        Calculate_Offsets();
        return true;
    } catch (const platform::RuntimeException&) {
        return false;
    }
}
