// Showing a channel's program: value caches, layer tiles, the algorithm diagram, the channel
// button and the open windows (only while open, and only for the channel they show), the
// dump requests that displaying sends, and the program property listing.
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Program_Banks_Module.h"
#include "platform/STCollection.h"
#include "model/ModToVP_module.h"
#include "model/EditBufferTestImages.h"
#include "model/LayerMap.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ProgramViews.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace editbuftest;

namespace {

using Int = MtnProgClass::Int;

// Records every call as one line of text.
struct RecordingViews : ProgramViews {
    // Calls in the order they came. Nothing empties the list but the test itself, so a check that
    // something was not shown must stand before the step that may show it, or after a clear().
    std::vector<std::string> calls;
    // The answer writeDialogShown() gives; a test sets it to true to play an open write dialog.
    bool writeShown = false;
    void add(const std::string& s) { calls.push_back(s); }
    bool contains(const std::string& text) const
    {
        for (const auto& c : calls)
            if (c.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Matches the start of a line only, so a short text also takes longer numbers that begin with
    // it.
    bool has(const std::string& prefix) const
    {
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0)
                return true;
        return false;
    }

    // The text carries channel and layer as passed, both counted from 0. The value array is left
    // out, so these tests see that the cache was fed but not with what.
    void applyStdLayer(Int ch, Int layer, const std::array<Int, 501>&) override
    {
        add("cache " + std::to_string(ch) + "/" + std::to_string(layer));
    }
    void applyProgramCommon(Int ch, const std::array<Int, 403>&) override { add("common cache " + std::to_string(ch)); }
    void applyOrganLayerVP(Int ch, const platform::ByteBuffer&) override { add("organ VP " + std::to_string(ch)); }
    void algorithmTypeConfig(Int a, Int b, Int c, Int d) override
    {
        add("alg " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(d));
    }
    void channelButtonCaption(Int ch, const std::string& caption) override { add("button " + caption); }
    void closeProgramCommon() override { add("close common"); }
    // Reads captions 0 to 4, so the caller must pass at least five. The last tile is an index:
    // three layers give 2, none gives -1.
    void showProgramCommon(Int ch, const std::vector<std::string>& captions, Int, Int, Int lastTile) override
    {
        add("show common " + captions[0] + "|" + captions[1] + "|" + captions[2] + "|" + captions[3] + "|" +
            captions[4] + " tiles " + std::to_string(lastTile));
    }
    void showLayerTile(Int layer, const LayerTile& t) override
    {
        std::string asr;
        for (auto v : t.asr)
            asr += " " + std::to_string(v);
        add("tile " + std::to_string(layer) + " " + t.name + " km " + std::to_string(t.keyMap1) + "/" +
            std::to_string(t.keyMap2) + " " + t.gain + " keys " + std::to_string(t.keyLow) + "-" +
            std::to_string(t.keyHigh) + " asr" + asr);
    }
    void showPads(const platform::ByteBuffer&) override { add("pads"); }
    void showExtra(const platform::ByteBuffer&) override { add("extra"); }
    void closeLayerWindow() override { add("close layer"); }
    void updateLayerWindow() override { add("update layer"); }
    void closeOrganWindow() override { add("close organ"); }
    void showOrganCommon(Int ch, const std::vector<std::string>& captions, Int, Int) override
    {
        add("show organ " + captions[0] + " text3 '" + captions[3] + "'");
    }
    void organDisplayLayer(const std::array<Int, 501>&) override { add("organ layer"); }
    void organDisplayZv() override { add("organ zv"); }
    void layerMixerRow(Int layer, Int stereo, bool showK2, Int, Int k2, const std::array<Int, 501>&) override
    {
        add("mixer " + std::to_string(layer) + (showK2 ? " k2 shown " : " k2 hidden ") + std::to_string(k2));
    }
    void layerArrangementRow(Int layer, Int, bool, Int, Int) override { add("arrangement " + std::to_string(layer)); }
    void layerMixUpdateControls(Int layer) override { add("layer mix " + std::to_string(layer)); }
    void arpeggiatorArrange(const platform::ByteBuffer&) override { add("arp"); }
    void writeDialogSet(Int ch, const std::string& name, Int, Int) override
    {
        add("write " + std::to_string(ch) + " " + name);
    }
    bool writeDialogShown() override { return writeShown; }
    void mixerUpChannel(Int ch) override { add("mixer channel " + std::to_string(ch)); }
};

// Gives each test sixteen fresh edit buffers, closed windows and a recorder in place of the real
// views. The window flags and edit buffers are globals, so what one test left open would change
// what the next one shows.
class Display : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        ASSERT_TRUE(sim.transport().openOutput(0));
        Program_Banks_Module::configLayerMap();
        for (int ch = 0; ch < 16; ++ch)
            Program_Banks_Module::MtnEDIT[ch].create();
        namespace D = Declaration_Module;
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        D::PrgCOMM_Win = D::LAYR_Win = D::ZuvWin_win = D::ArpEdit_ON = false;
        D::LayMix_Win = D::LRARR_Win = D::LRMake_Win = D::MixerP_Win = 0;
        D::CUR_Prg[0] = 128;
        ProgramViews::install(&views);
        sim.transport().clearSent();
    }
    void TearDown() override
    {
        // The recorder is a member of the fixture and dies with it, so the global pointer must be
        // taken back first.
        ProgramViews::install(nullptr);
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.clear();
        namespace D = Declaration_Module;
        D::PrgCOMM_Win = D::LAYR_Win = D::ZuvWin_win = D::ArpEdit_ON = false;
        D::LayMix_Win = D::LRARR_Win = D::LRMake_Win = D::MixerP_Win = 0;
    }
    MtnProgClass& channel(int ch) { return Program_Banks_Module::MtnEDIT[ch](); }
    // Loads the common block before the layers. The layer count in the common block and the number
    // of layers set here are separate, so a test can make them disagree.
    void fill(int ch, const platform::ByteBuffer& common, int layers)
    {
        channel(ch).Unpack_Common(commonPart("Warm Pad", common));
        for (int n = 0; n < layers; ++n)
            channel(ch).Set_Layer(n, layerImage(n));
    }
    // Parts of the requests sent, "slot/part".
    std::vector<std::string> requests()
    {
        std::vector<std::string> r;
        // Bytes 8 and 9 of a message are the slot and the part, so each message sent must have at
        // least ten bytes. The cast keeps a byte of 128 or more from printing as negative where
        // char is signed.
        for (const auto& m : sim.transport().sent())
            r.push_back(std::to_string(uint8_t(m[8])) + "/" + std::to_string(uint8_t(m[9])));
        return r;
    }
    testsupport::SimulatedInstrument sim;
    RecordingViews views;
};

TEST_F(Display, CommonOfTheCurrentChannel)
{
    Program_Banks_Module::loadCategories();
    platform::ByteBuffer common = commonImage(3);
    common.setByte(5, 1); // main category 1, sub-category 1
    common.setByte(6, 1);
    fill(0, common, 3);
    Declaration_Module::PrgCOMM_Win = true;
    Declaration_Module::ZuvWin_win = true;
    Declaration_Module::MixerP_Win = 1;
    views.writeShown = true;
    channel(0).Display_Common(0);
    EXPECT_TRUE(views.has("button 01:  128   Warm Pad"));
    EXPECT_TRUE(views.has("common cache 0"));
    EXPECT_TRUE(views.has("close organ"));
    EXPECT_TRUE(views.has("show common Warm Pad|PIANO|German|Layers:3| tiles 2"));
    EXPECT_TRUE(views.has("write 0 Warm Pad"));
    EXPECT_TRUE(views.has("mixer channel 0"));
    EXPECT_FALSE(Declaration_Module::Zuv_MODE[0]);
    EXPECT_TRUE(requests().empty());
}

// The name goes to the channel button and the program window as it is stored, with the blanks
// that fill its field; the zero bytes that fill a field end it.
TEST_F(Display, TheNameKeepsTheBlanksItIsStoredWith)
{
    const std::string padded = "Warm Pad" + std::string(12, ' ');
    channel(0).Unpack_Common(commonPart(padded, commonImage(1)));
    Declaration_Module::PrgCOMM_Win = true;
    channel(0).Display_Common(0);
    EXPECT_TRUE(views.has("button 01:  128   " + padded));
    EXPECT_TRUE(views.has("show common " + padded + "|"));
}

TEST_F(Display, CommonOfAnotherChannelOnlyUpdatesItsOwnPlaces)
{
    fill(5, commonImage(0), 0);
    Declaration_Module::PrgCOMM_Win = true;
    Declaration_Module::ZuvWin_win = true;
    Declaration_Module::MixerP_Win = 1;
    views.writeShown = true;
    channel(5).Display_Common(5);
    EXPECT_TRUE(views.has("button 06:  "));
    EXPECT_TRUE(views.has("common cache 5"));
    EXPECT_TRUE(views.has("mixer channel 5"));
    EXPECT_FALSE(views.has("show common"));
    // The write dialog is refilled from the current channel's program, whichever channel came.
    EXPECT_TRUE(views.has("write 0 "));
    EXPECT_FALSE(views.has("write 5"));
    // The open organ window shows the current channel's program, not this one.
    EXPECT_FALSE(views.has("close organ"));
    Declaration_Module::ZuvWin_win = false;

    // The current channel's program with no layers: "Layers:0" and -1 tiles.
    fill(0, commonImage(0), 0);
    channel(0).Display_Common(0);
    // The last tile is the layer count less one, so no layers give -1. The text stands in the
    // middle of the line, which is why contains() is used and not has().
    EXPECT_TRUE(views.contains("|Layers:0| tiles -1"));
}

TEST_F(Display, OrganProgramClosesTheOtherWindowsOfItsChannelAndAsksForItsSegment)
{
    channel(7).Unpack_Common(commonPart("Organ", organCommonImage()));
    Declaration_Module::PrgCOMM_Win = true;
    Declaration_Module::LAYR_Win = true;
    Declaration_Module::ZuvWin_win = true;
    // Not the current channel: the windows show channel 1's program and stay.
    channel(7).Display_Common(7);
    EXPECT_FALSE(views.has("close common"));
    EXPECT_FALSE(views.has("close layer"));
    EXPECT_FALSE(views.has("show organ"));
    EXPECT_TRUE(Declaration_Module::Zuv_MODE[7]);
    EXPECT_EQ(requests(), (std::vector<std::string>{"7/2"}));
    // The current channel's organ program takes the organ window's place.
    Declaration_Module::CUR_CHANNEL = 7;
    channel(7).Display_Common(7);
    EXPECT_TRUE(views.has("close common"));
    EXPECT_TRUE(views.has("close layer"));
    EXPECT_TRUE(views.has("show organ Organ text3 ''"));
}

TEST_F(Display, LayerOfTheCurrentChannel)
{
    fill(0, commonImage(2), 2);
    auto image = layerImage(1);
    image.setByte(7, 0);     // Stereo 0
    // High byte first: 1 * 256 + 44 = 300. Key Map 1 below is laid out the same way, 0 * 256 + 5 =
    // 5.
    image.setByte(138, 1);   // Key Map 2 = 300 (hidden)
    image.setByte(139, 44);
    image.setByte(142, 0);
    image.setByte(143, 5);
    // 0xFA is 250; read as a signed byte it is 250 - 256 = -6, which the tile shows as "-6 dB".
    image.setByte(208, 0xFA);
    image.setByte(2, 36);
    image.setByte(3, 96);
    // Six single bytes that come out as the tile's asr values in this order; 249 stays 249, so
    // they are not read as signed.
    for (auto [o, v] : {std::pair{24, 10}, {25, 20}, {26, 30}, {30, 0}, {31, 0}, {32, 249}})
        image.setByte(o, v);
    image.setByte(163, 5);
    channel(0).Set_Layer(1, image);
    channel(0).LAY_X[1].RenameLayer("Strings");
    Declaration_Module::PrgCOMM_Win = true;
    Declaration_Module::LAYR_Win = true;
    Declaration_Module::LayMix_Win = 1;
    Declaration_Module::LRARR_Win = 1;
    Declaration_Module::LRMake_Win = 1;
    Declaration_Module::CUR_LAYER = 0;
    ModToVP_module::Mod_A_Box[1][14] = 2;
    channel(0).Display_Layer(0, 1);
    EXPECT_EQ(views.calls[0], "cache 0/1");
    // With Stereo 0 the tile gives 0 for the second key map, while the mixer row below gets the
    // stored 300 together with the hidden mark.
    EXPECT_TRUE(views.has("tile 1 Strings km 5/0 -6 dB keys 36-96 asr 10 20 30 0 0 249"));
    EXPECT_TRUE(views.has("alg 2 "));
    EXPECT_TRUE(views.has("mixer 1 k2 hidden 300"));
    EXPECT_TRUE(views.has("arrangement 1"));
    EXPECT_TRUE(views.has("layer mix 1"));
    EXPECT_FALSE(views.has("update layer")); // not the current layer
    // The layer window is refreshed for the current layer alone, so the same call now adds the
    // line that was missing before.
    Declaration_Module::CUR_LAYER = 1;
    channel(0).Display_Layer(0, 1);
    EXPECT_TRUE(views.has("update layer"));
}

TEST_F(Display, LayerOfAnotherChannelFeedsOnlyTheCacheAndDiagram)
{
    fill(3, commonImage(1), 1);
    Declaration_Module::PrgCOMM_Win = true;
    Declaration_Module::LAYR_Win = true;
    Declaration_Module::LayMix_Win = 1;
    Declaration_Module::LRARR_Win = 1;
    channel(3).Display_Layer(3, 0);
    // Exactly two calls means that the four open windows got nothing; the assertion also guards
    // the indexing below.
    ASSERT_EQ(views.calls.size(), 2u);
    EXPECT_EQ(views.calls[0], "cache 3/0");
    EXPECT_EQ(views.calls[1].rfind("alg ", 0), 0u);
}

TEST_F(Display, LayerOfAnOrganProgram)
{
    channel(0).Unpack_Common(commonPart("Organ", organCommonImage()));
    channel(0).Set_Layer(0, layerImage(0));
    Declaration_Module::PrgCOMM_Win = true;
    channel(0).Display_Layer(0, 0);
    // An organ program's layer gets no tile and no diagram, even with the program window open.
    EXPECT_EQ(views.calls, (std::vector<std::string>{"cache 0/0"}));
    EXPECT_EQ(requests(), (std::vector<std::string>{"0/5"}));

    channel(4).Unpack_Common(commonPart("Organ", organCommonImage()));
    channel(4).Set_Layer(0, layerImage(0));
    // Drops the request made for channel(0), so that the empty list below speaks for channel(4)
    // alone.
    sim.transport().clearSent();
    channel(4).Display_Layer(4, 0);
    EXPECT_TRUE(requests().empty());
}

TEST_F(Display, BringProgramShowsEveryLayerOrNothing)
{
    channel(2).Bring_Program(2);
    EXPECT_TRUE(views.calls.empty());
    fill(2, commonImage(3), 3);
    channel(2).Bring_Program(2);
    EXPECT_TRUE(views.has("cache 2/0"));
    EXPECT_TRUE(views.has("cache 2/2"));
    // This must be checked before the next part: has() compares prefixes, and the "cache 2/32"
    // shown there would match.
    EXPECT_FALSE(views.has("cache 2/3"));

    // A layer count beyond the buffer's layers shows every layer it holds, then raises.
    fill(2, commonImage(34), 3);
    // Slot 32 is still shown though only three layers were set, and going on to slot 33 raises.
    // The windows are closed here, so the limit met is the buffer's and not that of the tile
    // strip.
    EXPECT_THROW(channel(2).Bring_Program(2), platform::OutOfBoundsException);
    EXPECT_TRUE(views.has("cache 2/32"));
}

// The windows stay responsive while a program is shown: the event loop has a turn after every
// layer.
TEST_F(Display, BringProgramGivesTheEventLoopATurnAfterEachLayer)
{
    fill(2, commonImage(3), 3);
    testsupport::EventLoopTurns turns;
    // Yielding is switched on just for this call and off again, so that later tests do not inherit
    // it.
    platform::setYieldEnabled(true);
    channel(2).Bring_Program(2);
    platform::setYieldEnabled(false);
    EXPECT_TRUE(views.has("cache 2/2"));
    EXPECT_GE(turns.count(), 3) << "a turn after each of the three layers";
}

TEST_F(Display, BringOrganProgramShowsSegmentAndLayerZero)
{
    channel(0).Unpack_Common(commonPart("Organ", organCommonImage()));
    channel(0).DAT_C.setByte(35, 4);
    // The common block is changed in place rather than by Unpack_Common, so this call follows the
    // edit; made before it, it could not see the new byte.
    channel(0).SetCommonEXP();
    channel(0).Set_Layer(0, layerImage(0));
    channel(0).DAT_K = organSegment();
    channel(0).Bring_Program(0);
    EXPECT_TRUE(views.has("cache 0/0"));
    EXPECT_FALSE(views.has("cache 0/1"));
    // organ segment of the common display, layer 0 after the segment, the table after layer 0
    EXPECT_EQ(requests(), (std::vector<std::string>{"0/2", "0/1", "0/5"}));
}

TEST_F(Display, LayerTileIndexOutsideTheStripFails)
{
    fill(0, commonImage(1), 1);
    Declaration_Module::PrgCOMM_Win = true;
    // Layer 32 is a slot the edit buffer has, as Bring_Program shows above, but it lies past the
    // tile strip. The strip matters only while the program window is open, so the same call does
    // nothing once it is closed.
    EXPECT_THROW(channel(0).Set_Summary(0, 32), platform::OutOfBoundsException);
    Declaration_Module::PrgCOMM_Win = false;
    channel(0).Set_Summary(0, 32); // window closed: nothing to find
    // The list was never cleared, so this also proves that the failed call raised before it showed
    // a tile.
    EXPECT_TRUE(views.calls.empty());
}

// Three cases in turn: not an organ program, an organ program of a channel that is not current,
// and one of the current channel. They give no call, the organ values alone, and then the window's
// two parts as well.
TEST_F(Display, VirtualParameterTableOfAnOrganProgram)
{
    fill(0, commonImage(1), 1);
    Declaration_Module::ZuvWin_win = true;
    channel(0).Display_VPT(0);
    EXPECT_TRUE(views.calls.empty()); // not an organ program
    channel(0).Unpack_Common(commonPart("Organ", organCommonImage()));
    channel(0).DAT_K = organSegment();
    Declaration_Module::CUR_CHANNEL = 1;
    channel(0).Display_VPT(0);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"organ VP 0"}));
    Declaration_Module::CUR_CHANNEL = 0;
    channel(0).Display_VPT(0);
    EXPECT_TRUE(views.has("organ layer"));
    EXPECT_TRUE(views.has("organ zv"));
}

TEST_F(Display, FurtherPartsShowOnlyInOpenWindows)
{
    Declaration_Module::ArpEdit_ON = true;
    Declaration_Module::PrgCOMM_Win = true;
    // The arpeggiator window lays itself out from the current channel's block alone; the
    // program window reads the current channel's pads and extra values again at any such part.
    channel(3).Unpack_Arp(withHeader(pattern(74, 1)));
    EXPECT_TRUE(views.calls.empty());
    channel(3).Unpack_Pads(packed(pattern(22, 1)));
    channel(3).Unpack_Extra(packed(pattern(6, 1)));
    EXPECT_EQ(views.calls, (std::vector<std::string>{"pads", "extra"}));
    // The block is kept in the channel it came for, even though the window was filled from the
    // current channel.
    EXPECT_EQ(channel(3).DAT_PAD, pattern(22, 1));
    views.calls.clear();
    channel(0).Unpack_Arp(withHeader(pattern(74, 1)));
    channel(0).Unpack_Pads(packed(pattern(22, 1)));
    EXPECT_EQ(views.calls, (std::vector<std::string>{"arp", "pads"}));
    channel(0).Unpack_Extra(packed(pattern(6, 1)));
    EXPECT_EQ(views.calls.back(), "extra");
    // An extra block of any length is handed to the window, which reads nothing of it.
    views.calls.clear();
    channel(0).Unpack_Extra(packed(pattern(1, 3)));
    EXPECT_EQ(views.calls, std::vector<std::string>{"extra"});
    // With the windows closed the parts are stored and nothing is shown.
    Declaration_Module::ArpEdit_ON = false;
    Declaration_Module::PrgCOMM_Win = false;
    views.calls.clear();
    channel(0).Unpack_Arp(withHeader(pattern(74, 2)));
    channel(0).Unpack_Pads(packed(pattern(22, 2)));
    channel(0).Unpack_Extra(packed(pattern(6, 2)));
    EXPECT_TRUE(views.calls.empty());
    EXPECT_EQ(channel(0).DAT_ARP, pattern(74, 2));
    EXPECT_EQ(channel(0).DAT_PAD, pattern(22, 2));
    EXPECT_EQ(*channel(0).DAT_EX, pattern(6, 2));
}

// ---- Property listing -----------------------------------------------------------------------------

TEST_F(Display, PropertyListing)
{
    MtnProgClass organ;
    organ.Unpack_Common(commonPart("O", organCommonImage()));
    // 84 is the insert, 96 the first aux and 108 the second. A 0 is listed as NONE, as the checks
    // for 84 here and for 108 below show.
    organ.CMN_E[84] = organ.CMN_E[96] = organ.CMN_E[108] = 0;
    STCollection collection;
    collection.Add("before");
    organ.GetProgramProperty(collection);
    // One entry from before and four of the program's, added behind it: the insert, two aux lines
    // and the layer line. An organ program has no lines for single layers.
    ASSERT_EQ(collection.Count, 5);
    EXPECT_EQ(collection.Item[1], "FX Insert: NONE");
    EXPECT_EQ(collection.Item[4], "Layers: Zuv");
    std::vector<std::string> lines;

    Declaration_Module::MtnOBJ.create();
    std::string chain = "Big Hall";
    // "Big Hall" takes 8 of the 30 bytes and zeros the other 22; the listing must end the name at
    // the first zero.
    chain.resize(30, '\0');
    Declaration_Module::MtnOBJ->FXXChain[4101].DATA = platform::ByteBuffer::fromString(chain);
    MtnProgClass p;
    p.Unpack_Common(commonPart("P", commonImage(6)));
    p.CMN_E[84] = 4101;
    // No chain 7 was put in the store, so the line keeps its number and an empty name: "Aux 1: 7 "
    // with the blank at the end.
    p.CMN_E[96] = 7;
    p.CMN_E[108] = 0;
    // Builds a layer from the four values the FX and ALG lines depend on. The mode picks the FX
    // line: 0 gives PROGRAM, 1 the layer's own insert, 2 a pointer to another layer's FX, and 5 no
    // FX line at all.
    auto layer = [](int mode, int insert, int source, int alg) {
        auto image = layerImage(1);
        image.setByte(280, mode);
        image.setUInt16(276, insert);
        image.setByte(281, source);
        // The algorithm number is split over two bytes that are not neighbours: 300 is 1 at 158
        // and 44 at 160, as 1 * 256 + 44 = 300.
        image.setByte(158, alg / 256);
        image.setByte(160, alg % 256);
        return image;
    };
    p.Set_Layer(0, layer(0, 0, 0, 300));
    p.Set_Layer(1, layer(1, 0, 0, 0));
    p.Set_Layer(4, layer(1, 4101, 0, 0));
    p.Set_Layer(2, layer(2, 0, 3, 7));
    p.Set_Layer(3, layer(5, 0, 0, 1));
    lines.clear();
    Declaration_Module::NL = "\n";
    p.GetProgramProperty(lines);
    // Six layers are claimed and five set, so the sixth is listed as NO DATA, and that entry is
    // followed by one holding NL alone.
    const std::vector<std::string> expected = {
        "FX Insert: 4101 Big Hall", "Aux 1: 7 ",    "Aux 2: NONE",           "Layers: 6",
        "Layer 1 FX: PROGRAM",   "Layer 1 ALG: 300", "Layer 2 FX: NONE",      "Layer 2 ALG: NONE",
        "Layer 3 FX: -> Layer FX 3", "Layer 3 ALG: 7", "Layer 4 ALG: 1",      "Layer 5 FX: 4101 Big Hall",
        "Layer 5 ALG: NONE",     "Layer 6 NO DATA!",
        Declaration_Module::NL,
    };
    EXPECT_EQ(lines, expected);
    // The store is a global that TearDown does not clear, so the test gives it back itself.
    Declaration_Module::MtnOBJ.clear();
}

// The listing lets the event loop run after each layer, and a layer count past the layer objects
// ends it with the error once the last object is listed, the entries made so far kept.
TEST_F(Display, PropertyListingYieldsAfterEachLayerAndFailsPastTheLayerObjects)
{
    MtnProgClass p;
    p.Unpack_Common(commonPart("P", commonImage(2)));
    p.CMN_E[84] = p.CMN_E[96] = p.CMN_E[108] = 0;
    for (int n = 0; n < 2; ++n) {
        auto image = layerImage(n);
        image.setByte(280, 0); // the program's FX: one FX entry and one ALG entry each
        p.Set_Layer(n, image);
    }
    std::vector<std::string> lines;
    std::size_t seenAt = 0;
    QObject guard; // a timer that never ran goes with the test
    // Fires at the first turn of the event loop and notes how many entries the listing had by
    // then.
    QTimer::singleShot(0, &guard, [&] { seenAt = lines.size(); });
    platform::setYieldEnabled(true);
    p.GetProgramProperty(lines);
    platform::setYieldEnabled(false);
    // Four entries for the program and two for each of two layers: 4 + 2 * 2 = 8. A turn before
    // layer 1 would note 4, one right after it notes 6.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(seenAt, 6u) << "the event loop ran after layer 1's two entries";

    MtnProgClass many;
    many.Unpack_Common(commonPart("P", commonImage(2)));
    many.CMN_E[84] = many.CMN_E[96] = many.CMN_E[108] = 0;
    // Set directly to one more than there are layer objects, so the loop runs into the end of
    // them. No layer was set, so each one gives a NO DATA entry and an NL entry.
    many.ProgramLayerNo = MtnProgClass::kLayerSlots + 1;
    STCollection collection;
    EXPECT_THROW(many.GetProgramProperty(collection), platform::OutOfBoundsException);
    ASSERT_EQ(collection.Count, 4 + 2 * MtnProgClass::kLayerSlots);
    // The last two entries are NO DATA and NL for the last object, so the text is one before the
    // end. Layers are listed from 1, so its number equals kLayerSlots.
    EXPECT_EQ(collection.Item[static_cast<std::size_t>(collection.Count - 2)],
              "Layer " + std::to_string(MtnProgClass::kLayerSlots) + " NO DATA!");
}

} // namespace
