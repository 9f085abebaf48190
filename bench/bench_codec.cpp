// 7-bit packing and unpacking of object data against plain copies of the same bytes: one into a
// new buffer (what pack and unpack do too: their output is new each time) and one into a buffer
// made once, the floor of any byte move. The ratio to watch: pack / unpack throughput at least a
// tenth of the copy into a new buffer's; against the ready buffer it shows what allocation costs.
#include "midi/MIDI_codec_Module.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

platform::ByteBuffer sampleImage(std::size_t size)
{
    platform::ByteBuffer b(size);
    for (std::size_t i = 0; i < size; ++i)
        b.setByte(i, static_cast<int>((i * 37 + 11) & 0xFF));
    return b;
}

void BM_PlainCopy(benchmark::State& state)
{
    const auto image = sampleImage(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        platform::ByteBuffer copy(image.size());
        std::memcpy(copy.data(), image.data(), image.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_CopyIntoReadyBuffer(benchmark::State& state)
{
    const auto image = sampleImage(static_cast<std::size_t>(state.range(0)));
    platform::ByteBuffer copy(image.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), image.data(), image.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Pack(benchmark::State& state)
{
    const auto image = sampleImage(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto packed = MIDI_codec_Module::Data_Pack(image);
        benchmark::DoNotOptimize(packed.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Unpack(benchmark::State& state)
{
    const auto packed = MIDI_codec_Module::Data_Pack(sampleImage(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        auto image = MIDI_codec_Module::Data_Unpack(packed);
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

// 364 bytes is one layer, 4096 a large FX chain or setup image, 65536 a long transfer.
BENCHMARK(BM_PlainCopy)->Arg(364)->Arg(4096)->Arg(65536);
BENCHMARK(BM_CopyIntoReadyBuffer)->Arg(364)->Arg(4096)->Arg(65536);
BENCHMARK(BM_Pack)->Arg(364)->Arg(4096)->Arg(65536);
BENCHMARK(BM_Unpack)->Arg(364)->Arg(4096)->Arg(65536);

BENCHMARK_MAIN();
