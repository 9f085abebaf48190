// An FX chain and its boxes from the instrument port while the FX chain editor and its extra box
// window are open: the chain base (its image the input after the first two bytes, up to the
// length the second byte chooses) and then up to six boxes cut from the rest, through SysEx
// assembly and the receive dispatcher into the chain edit object, which lays the rack out, names
// the chain, builds each box's controls (modulation marks from the received records, preset names
// from the received IDs). Then
// the function, LFO and ASR settings are applied. Whatever arrives, nothing indexes outside the
// rack, the controls or the store.
#include "FuzzSupport.h"

#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXMore.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/New_FXModule.h"
#include "editors/fx/RecFX.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentIds.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/MacModule.h"
#include "model/MtnClass.h"
#include "platform/LoopbackTransport.h"
#include "tables/FXALGModule.h"
#include "tables/FX_Module.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <string>

FUZZ_REUSE_FREED_MEMORY()

namespace {

namespace D = Declaration_Module;
constexpr int kChain = 35;

void setUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    MacModule::MACX = true;
    fuzzsupport::loopbackInstrument();
    FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
    FXALGModule::FX_Alg_Obj->Constructor();
    D::MtnOBJ.create();
    for (auto& chain : D::MtnChain)
        chain.create();
    New_FXModule::Initialize_QVRFX();
    New_FXModule::installDomains();
    RecFX::install();
    RecFX::setGiveUpTime(1);
}

std::string header()
{
    return {char(0xF0), char(InstrumentIds::kManufacturerId), char(InstrumentIds::kDefaultFamilyId),
            char(InstrumentIds::kDefaultModelId), char(InstrumentIds::kDefaultDeviceId)};
}

void deliver(int part, const std::string& data)
{
    std::string m = header() + std::string{13, 0, 0, 0, char(part), char(kChain), 1};
    m += data;
    Mtn_MIDI_Module::SysexFilter(m);
}

std::string packed(const uint8_t* data, size_t size)
{
    platform::ByteBuffer b(size);
    for (size_t i = 0; i < size; ++i)
        b.setByte(i, data[i]);
    return MIDI_codec_Module::Data_Pack(b).toString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    setUpOnce();
    if (size < 2)
        return 0;
    Mtn_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
    ObjectModule::Cur_Chain = kChain;
    // The editor is made and opened once and stays open: each input is a new chain arriving in
    // it (the base lays the rack out anew), so a run costs the messages, not the window.
    static FXWin& w = [] () -> FXWin& {
        FXWin& made = FXWin::instance();
        made.openFor(503, 0);
        made.ReqTmr.stop();
        return made;
    }();
    D::MtnChain[kChain]() = FXChainClass();
    if (data[0] & 1) {
        FXMore& more = FXMore::instance();
        more.FXRack->setBox(data[1] & 0x0F);
        more.showMore();
    }
    const size_t baseSize = std::min<size_t>(size - 2, 352 + 2 * size_t(data[1]));
    std::string name(20, 'N');
    deliver(0, name + packed(data + 2, baseSize));
    // Boxes: up to six a run, each a byte choosing the message part (a box 0-15, or one of the
    // parts above them: box 16, which no chain has, and parts no box uses) and then its next up to
    // 71 bytes. Any box can come, so six arrivals reach every box in any order; each arrival builds
    // the box's controls and draws its rack.
    size_t at = 2 + baseSize;
    for (int arrivals = 0; at + 1 < size && arrivals < 6; ++arrivals) {
        const uint8_t which = data[at++];
        const size_t n = std::min<size_t>(size - at, 8 + (data[at] & 0x3F));
        deliver(16 + (which & 0x0F) + (which & 0x10 ? 16 : 0), packed(data + at, n));
        at += n;
    }
    FXChainClass& chain = D::MtnChain[kChain]();
    if (chain.DAT_C.size() >= 50) {
        New_FXModule::APL_FXFUN(chain.DAT_C);
        New_FXModule::APL_FX_ASR(chain.DAT_C);
        New_FXModule::APL_FX_LFO(chain.DAT_C);
    }
    if (chain.NoOfBoxes() > 16 || w.ChainMap == nullptr)
        std::abort();
    FX_Module::FXCHANGED = false;
    FXMore::ifOpen([](FXMore& more) { more.close(); });
    QApplication::processEvents();
    Mtn_MIDI_Declarations_Module::FIFO.reset();
    return 0;
}
