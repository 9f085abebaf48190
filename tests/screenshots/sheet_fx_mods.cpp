// The FX modulation window on a chain with three boxes: the modulation page with two rows in use
// (one driven by the mod wheel, whose info entry shows on its plate), and each of the Functions,
// LFO and ASR pages above it; and the rename panel over the modulation page.
#include "ScreenshotRegistry.h"

#include "support/FXFunctionTable.h"

#include "controls/ControlDomains.h"
#include "controls/RenameContainer.h"
#include "editors/fx/FXHostPages.h"
#include "editors/fx/FXMODCon.h"
#include "editors/fx/FXMODWin.h"
#include "editors/fx/New_FXModuleMods.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FXModRowCaches.h"
#include "model/MtnClass.h"
#include "tables/FXALGModule.h"

#include <QApplication>

namespace {

namespace D = Declaration_Module;
using Int = int64_t;
using platform::ByteBuffer;

// Answers every parameter request from fixed data instead of an instrument. It keeps no state of
// its own, but it reads FXALGModule::FX_Alg_Obj on each call, so names can change once that table
// exists.
class Catalogue : public controls::FxCatalogue {
public:
    // Returns a value for every request, never an empty optional. The index must not be negative,
    // because it selects from the six fallback names by remainder: index 7 gives "Delay Time". A
    // non-empty name from the algorithm table replaces the fallback.
    std::optional<controls::FxParameter> parameter(Int algorithm, Int index) override
    {
        static const char* names[] = {"Mix", "Delay Time", "Feedback", "Depth", "HF Damping", "Rate"};
        controls::FxParameter p;
        p.name = names[index % 6];
        if (FXALGModule::FX_Alg_Obj && !FXALGModule::FX_Alg_Obj->get_Param_Name(algorithm, index).empty())
            p.name = FXALGModule::FX_Alg_Obj->get_Param_Name(algorithm, index);
        p.min = 0;
        // Algorithm 9 goes into the second box below, so its parameter 3 runs to 127 while index 3
        // of algorithms 5 and 12 stops at 100.
        p.max = algorithm == 9 && index == 3 ? 127 : 100;
        if (index == 3) {
            p.displayType = 49;
            p.unitType = 0;
        }
        return p;
    }
};

// Builds a four-byte head followed by two entries of eight fixed bytes plus text. "Shimmer amount"
// is 14 characters and takes 22 bytes, "Swell" takes 13, so the block is 39 bytes long.
ByteBuffer info()
{
    // The explicit length keeps the zero bytes; without it the string would end after the first
    // byte.
    std::string b("\x01\x00\x00\x02", 4);
    auto entry = [&](int controller, const std::string& text) {
        b += std::string("\x00\x01", 2);
        b.push_back(char(0));
        b.push_back(char(controller));
        b += std::string("\xFF\xFF", 2);
        b.push_back(char(0));
        // The text length has a single byte, so a text may have at most 255 characters.
        b.push_back(char(text.size()));
        b += text;
    };
    entry(1, "Shimmer amount");
    entry(11, "Swell");
    return ByteBuffer::fromString(b);
}

screenshots::Sheet sheet("fx-mods", [](const screenshots::Output& out) {
    screenshots::buildProgramPages();
    // Remembers whether the store was already there, so that the end of the sheet clears only what
    // the sheet created.
    const bool hadStore = static_cast<bool>(D::MtnOBJ);
    if (!hadStore)
        D::MtnOBJ.create();
    controls::setFxCatalogue(std::make_shared<Catalogue>());
    const bool hadAlgorithms = static_cast<bool>(FXALGModule::FX_Alg_Obj);
    if (!hadAlgorithms) {
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
        FXALGModule::FX_Alg_Obj->Constructor();
    }
    auto table = std::make_unique<testsupport::FXFunctionTable>();
    FXMODWin::install();
    New_FXModule::Initialize_QVRFXM();
    D::MtnChain[35].create();
    ObjectModule::Cur_Chain = 35;

    ByteBuffer base(500);
    base.setByte(351, 3);
    // Marks the first word of all 30 rows with 0xFFFF. This must come before the record calls,
    // which overwrite it for rows 0 and 1. The last row starts at 340 and ends at 349, clear of
    // byte 351 set above.
    for (int r = 0; r < 30; ++r)
        base.setUInt16(std::size_t(50 + 10 * r), 0xFFFF);
    auto record = [&](int r, int box, int parameter, int adjust, int source, int depth) {
        const std::size_t o = std::size_t(50 + 10 * r);
        base.setUInt16(o, unsigned(box));
        base.setUInt16(o + 2, unsigned(parameter));
        base.setUInt16(o + 4, unsigned(adjust));
        base.setUInt16(o + 6, unsigned(source));
        // Depth is stored as a signed 16-bit number, high byte first: -30 becomes FF E2 (226), and
        // 64 becomes 00 40. This split holds for depths from -256 to 255.
        base.setByte(o + 8, depth < 0 ? 0xFF : 0);
        base.setByte(o + 9, depth < 0 ? depth + 256 : depth);
    };
    record(0, 1, 3, 40, 1, 64);
    record(1, 2, 1, 25, 114, -30);
    base.setByte(4, 2);   // LFO 1 rate control: mod wheel
    base.setByte(5, 40);
    base.setByte(6, 120);
    base.setByte(7, 1);
    base.setByte(8, 3);
    base.setByte(12, 0);
    base.setByte(13, 10);
    base.setByte(14, 60);
    base.setByte(16, 1);
    for (std::size_t i : {20u, 28u})
        base.setByte(i, 1);
    base.setByte(22, 60);
    base.setByte(23, 120);
    base.setByte(25, 200);
    base.setByte(30, 20);
    base.setByte(31, 40);
    base.setByte(33, 90);
    base.setByte(35, 2);
    base.setByte(36, 1);
    base.setByte(37, 190);
    FXChainClass& chain = D::MtnChain[35]();
    std::string name = "Shimmer Hall";
    // The name takes a fixed 20 characters ahead of the packed data, so the 12 of "Shimmer Hall"
    // are filled up with 8 spaces.
    name.resize(20, ' ');
    chain.SetChain(name + MIDI_codec_Module::Data_Pack(base).toString(), 35);
    const Int algs[3] = {5, 9, 12};
    const char* boxNames[3] = {"Stereo Chorus", "Plate Reverb", "Tape Delay"};
    for (int b = 0; b < 3; ++b) {
        chain.FXAlg[std::size_t(b)] = algs[b];
        chain.NoOfBoxParam[std::size_t(b)] = 6;
        chain.FXBOXNAME[std::size_t(b)] = boxNames[b];
    }
    // These calls work from chain.DAT_C, so they follow SetChain and come before the window is
    // opened.
    New_FXModule::APL_FXMOD(chain.DAT_C);
    for (Int page : {1, 2, 3})
        New_FXModule::applyFunctionPage(page, chain.DAT_C);

    FXMODWin& w = FXMODWin::instance();
    w.openWithoutWaiting(35);
    w.FXMOD->UpdateMeFM();
    w.FXMOD->UpdateMeVP(info());
    // Lets pending layout and paint events run before the picture is taken; the same step precedes
    // each later capture.
    QApplication::processEvents();
    out.saveWidget("fx-mods-modulation.png", w);
    w.Arrange(FXMODWin::kFunctions);
    QApplication::processEvents();
    out.saveWidget("fx-mods-functions.png", w);
    w.Arrange(FXMODWin::kLFO);
    QApplication::processEvents();
    out.saveWidget("fx-mods-lfo.png", w);
    w.Arrange(FXMODWin::kASR);
    QApplication::processEvents();
    out.saveWidget("fx-mods-asr.png", w);
    w.Arrange(FXMODWin::kModulation);
    w.FXMOD->MP_Click(0);
    QApplication::processEvents();
    out.saveWidget("fx-mods-rename.png", w);
    w.FXMOD->RenameCon->hide();
    w.close();
    QApplication::processEvents();
    // The window goes first, while the function table, catalogue and algorithm table it was opened
    // with still exist; those are released afterwards.
    delete FXMODWin::existing();
    New_FXModule::flushChainRequest();
    table.reset();
    controls::setFxCatalogue(nullptr);
    if (!hadAlgorithms)
        FXALGModule::FX_Alg_Obj.reset();
    New_FXModule::resetModRowCaches();
    D::MtnChain[35].clear();
    if (!hadStore)
        D::MtnOBJ.clear();
});

} // namespace
