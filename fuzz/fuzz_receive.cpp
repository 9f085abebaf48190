// Arbitrary byte streams from the instrument port: SysEx assembly, then the receive dispatcher
// with every handler, during a receive run chosen by the first byte. Nothing may crash, overrun
// or leak, whatever arrives.
#include "FuzzSupport.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Program_Banks_Module.h"
#include "model/AlgControl.h"
#include "midi/FXTransferView.h"
#include "model/FX_menu_Module.h"
#include "model/New_FXModule.h"
#include "model/FXBoxObjClass.h"
#include "model/FXChainClass.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentIds.h"
#include "midi/MIDI_Module.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/Opcode_Module.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "platform/LoopbackTransport.h"
#include "model/Alg_Fun_Module.h"
#include "tables/FXALGModule.h"

#include <QLabel>
#include <QProgressBar>

#include <cstdint>
#include <string>

namespace {

platform::LoopbackTransport* g_transport = nullptr;

void setUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    MacModule::MACX = true;
    g_transport = fuzzsupport::loopbackInstrument();
    Declaration_Module::MtnOBJ.create();
    Declaration_Module::MtnMASTER.create();
    for (int ch = 0; ch < 16; ++ch)
        Program_Banks_Module::MtnEDIT[ch].create();
    Program_Banks_Module::MtnSET.create();
    Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
    for (auto& chain : Declaration_Module::MtnChain)
        chain.create();
    // The editor makes its FX algorithm catalogue at start-up; a received box is read through it.
    FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
}

// An FX transfer window that answers with the action code the input chose.
class FuzzTransfer : public FXTransferView {
public:
    Int flag = 0;
    Int FlagX() const override { return flag; }
    void SetFlagX(Int code) override { flag = code; }
    Int Exchange_A() const override { return flag % 3; }
    Int Exchange_B() const override { return (flag + 1) % 3; }
    void SetStatus(const std::string&) override {}
    void Action() override {}
    void Close() override {}
    void ReceiveFX(Int code, Int, Int) override { flag = code; }
    void SendModInfo(Int) override {}
};
constexpr int64_t kTransferCodes[] = {0, 110, 111, 113, 114, 115, 116, 117, 1014, 1015};

// Run codes a window may start, so the run handlers are reached too.
constexpr int64_t kRuns[] = {0, 3, 8, 9, 10, 13, 200, 201, 205, 206, 501, 502, 505, 2006};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    setUpOnce();
    if (size == 0)
        return 0;
    static QLabel label;
    static QProgressBar bar;
    static platform::Timer closing;
    Mtn_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
    Opcode_Module::ACK_OPCODE = 0;
    const int64_t run = kRuns[data[0] % (sizeof(kRuns) / sizeof(kRuns[0]))];
    // The high bit of the first byte opens the FX transfer window with a move or paste under way.
    static FuzzTransfer transfer;
    New_FXModule::RecFX_ON = data[0] & 0x80;
    transfer.flag = kTransferCodes[(data[0] >> 4) % (sizeof(kTransferCodes) / sizeof(kTransferCodes[0]))];
    FXTransferView::install(&transfer);
    if (!FX_menu_Module::Copy_FXBox)
        FX_menu_Module::Copy_FXBox = std::make_unique<FXBoxObjClass>();
    if (!FX_menu_Module::Exchange_FXBox)
        FX_menu_Module::Exchange_FXBox = std::make_unique<FXBoxObjClass>();
    if (run != 0)
        Mtn_MIDI_Declarations_Module::FIFO->StartRec(run, data[0] >> 4, data[0] & 0x0F, &label, &bar, &closing);

    // The transport hands over packets; a new packet starts at every status byte.
    std::string packet;
    for (size_t i = 1; i < size; ++i) {
        const char c = char(data[i]);
        if ((data[i] & 0x80) && data[i] != 0xF7 && !packet.empty()) {
            Mtn_MIDI_Module::SysexFilter(packet);
            packet.clear();
        }
        packet.push_back(c);
    }
    if (!packet.empty())
        Mtn_MIDI_Module::SysexFilter(packet);
    Mtn_MIDI_Module::SysexFilter(std::string(1, char(0xF0))); // drop a partial message
    Mtn_MIDI_Declarations_Module::FIFO.reset();
    g_transport->clearSent();
    return 0;
}
