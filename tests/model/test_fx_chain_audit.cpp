// The FX-chain edit object read from text carries the text's boxes only, never boxes of the chain
// it held before.
#include "model/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "model/FXChainClass.h"
#include "model/FXChainViews.h"
#include "model/MtnClass.h"
#include "tables/FXALGModule.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

// The name travels outside the packing: 20 zero-padded bytes come first, then the packed image.
std::string chainDump(std::initializer_list<int> presetIds, const std::string& name)
{
    ByteBuffer image(500);
    // The count at byte 351 must match the preset numbers from byte 352 on, two bytes apiece: {5,
    // 6} fills bytes 352 to 355.
    image.setByte(351, static_cast<int>(presetIds.size()));
    int j = 0;
    for (int id : presetIds)
        image.setUInt16(352 + 2 * j++, static_cast<unsigned>(id));
    for (int r = 0; r < 30; ++r)
        image.setUInt16(50 + 10 * r, 0xFFFF);
    std::string n = name;
    n.resize(20, '\0');
    return n + MIDI_codec_Module::Data_Pack(image).toString();
}

std::string boxDump(int algorithm)
{
    ByteBuffer box(40);
    box.setUInt16(2, static_cast<unsigned>(algorithm));
    return MIDI_codec_Module::Data_Pack(box).toString();
}

TEST(FXChainAudit, ReadingTextDropsTheBoxesOfTheChainHeldBefore)
{
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(); // the editor makes it at start-up
    FXChainViews::clear();
    ObjectModule::Cur_Chain = 32;

    FXChainClass other;
    other.SetChain(chainDump({5, 6}, "Room"), 32);
    other.SetChainBox(boxDump(3), 0);
    const std::string text = other.Format_FXC(1); // box 0 only; box 1 was never received

    FXChainClass chain;
    chain.SetChain(chainDump({1, 2, 3}, "Hall"), 32);
    // Three boxes against the text's two, one of them without data: reading has to replace box 0,
    // empty box 1 and empty box 2, which the new chain does not even count.
    for (int b = 0; b < 3; ++b)
        chain.SetChainBox(boxDump(10 + b), b);
    chain.U_Format_FXC(text);
    EXPECT_EQ(chain.ChainName(), "Room");
    EXPECT_EQ(chain.ChainBox[0], other.ChainBox[0]);
    EXPECT_TRUE(chain.ChainBox[1].empty());
    EXPECT_TRUE(chain.ChainBox[2].empty());
    // Writing the chain again must give the same text, so nothing of "Hall" is left in fields the
    // lines above do not compare.
    EXPECT_EQ(chain.Format_FXC(1), text);
    FXALGModule::FX_Alg_Obj.reset();
}

} // namespace
