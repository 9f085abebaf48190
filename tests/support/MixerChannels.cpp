/*
 * Fills the sixteen channel edit buffers from formulas on the channel number alone, so each call
 * sets the same values and a picture drawn from them can be compared between runs.
 */
#include "support/MixerChannels.h"

#include "model/Declaration_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"

namespace testsupport {

void holdSixteenPrograms()
{
    using namespace editbuftest;
    Program_Banks_Module::loadCategories();
    static const char* names[16] = {"Grand Piano",   "Warm Pad",      "FingerBass", "Strings Ensemble",
                                    "Brass",         "Lead Saw",      "Drum Kit",   "Choir Aahs",
                                    "Organ B3",      "ElectricPiano", "Vibes",      "Nylon Guitar",
                                    "Synth Pluck 2", "Atmosphere",    "Slap Bass",  "FX Rain"};
    for (int ch = 0; ch < 16; ++ch) {
        auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(ch)];
        // A buffer that already exists is kept and refilled, so references to it stay good.
        if (!buffer)
            buffer.create();
        MtnProgClass& p = buffer();
        platform::ByteBuffer image = commonImage(1, ch + 3);
        image.setByte(5, ch % 13 + 1); // a main category with a name
        p.Unpack_Common(commonPart(names[ch], image));
        // Set after the unpacking, so these values stand whatever the common image carried. True
        // on channels 0, 3, 6, 9, 12 and 15.
        p.CMN_E[100] = ch % 3 == 0;
        p.CMN_E[84] = 0;
        p.CMN_E[96] = 0;
        p.CMN_E[108] = 0;
        // The remainder keeps the value within 0 to 100: channel 5 gives 115 % 101 = 14.
        p.CMN_E[86] = (ch * 23) % 101;
        p.CMN_E[87] = (ch * 41) % 101;
        p.CMN_E[186] = ch % 2;
        p.CMN_E[187] = ch % 4 == 1;
        // Spans -64 to 64: channel 0 gives -64, channel 8 gives 136 % 129 - 64 = -57.
        p.CMN_E[58] = (ch * 17) % 129 - 64;
        // Zero or negative, down to -39 at most: channel 6 gives -(42 % 40) = -2.
        p.CMN_E[55] = -((ch * 7) % 40);
        Declaration_Module::CUR_Prg[std::size_t(ch)] = 200 + 13 * ch;
    }
}

} // namespace testsupport
