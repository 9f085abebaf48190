// A received program dump from the port to the edit buffer: SysEx assembly of the packets plus
// the receive dispatcher storing the layer. Compared with the time the bytes take on the wire
// (31250 baud MIDI: 3125 bytes per second; a USB-MIDI link is faster, about 1 MB/s at best).
#include "BenchSupport.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"

#include <benchmark/benchmark.h>

namespace {

// The layer dumps of stored program 1 as the instrument sends them to the edit buffer of channel 0,
// cut into 64-byte packets as a USB port delivers them.
std::vector<std::string> programDumpPackets()
{
    MtnProgClass parts;
    parts.CopyFrom_Obj(Declaration_Module::MtnOBJ->Program[1]);
    std::vector<std::string> packets;
    for (auto& m : parts.DumpMessages(0, 0)) {
        std::string reply = m.message;
        reply[11] = 1; // a dump reply carries mode 1
        for (std::size_t i = 0; i < reply.size(); i += 64)
            packets.push_back(reply.substr(i, 64));
    }
    return packets;
}

void BM_ReceiveProgramDump(benchmark::State& state)
{
    const auto packets = programDumpPackets();
    std::size_t bytes = 0;
    for (const auto& p : packets)
        bytes += p.size();
    for (auto _ : state)
        for (const auto& p : packets)
            Mtn_MIDI_Module::SysexFilter(p);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.counters["dump_bytes"] = static_cast<double>(bytes);
    state.counters["wire_ms_31250baud"] = bytes / 3.125;
}

} // namespace

BENCHMARK(BM_ReceiveProgramDump)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv, benchsupport::startEditor); }
