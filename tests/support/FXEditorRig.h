#pragma once
// The FX chain editor's world on the simulated instrument, for tests, benchmarks and screenshots:
// the shipped FX algorithm catalogue, the object store and the 501 chain edit objects, the MIDI
// ports on the loopback, the FX page tables and domains, the transfer window and the editor's
// opener. sampleChain puts an edit chain on the instrument; openEditor opens the editor on it as
// its opener does (without the modal wait) and waits until the rack is laid out.
#include "support/BusyMachine.h"
#include "support/SimulatedInstrument.h"

#include <cstdint>
#include <string>

class FXWin;

namespace testsupport {

class FXEditorRig {
public:
    using Int = int64_t;
    static constexpr int kChannel = 0, kChain = 35;

    FXEditorRig();
    ~FXEditorRig();

    // The algorithm of the catalogue with the most parameters.
    Int alg = 0;
    // Value i of box k as the instrument first holds it: inside the parameter's range, away from
    // its ends where the range allows.
    Int valueOf(int k, int i) const;
    // A box image of an algorithm: two zero bytes, the algorithm, the value count, the values two
    // bytes each (the first at the algorithm's value offset) and a closing 0 value.
    platform::ByteBuffer boxImage(Int algorithm, const std::vector<int>& values) const;
    // The instrument's edit chain (kChannel, kChain) with n boxes of `alg`: box k holds factory
    // preset 1 + k and the values valueOf(k, i).
    void sampleChain(int n, const std::string& name = "Big Hall");
    // Opens the editor on the program's insert chain and waits until n boxes are laid out.
    FXWin& openEditor(Int n);
    // Waits until no transfer runs any more.
    bool settle(int ms = testsupport::kBusyMachineMs);

    SimulatedInstrument sim;
};

} // namespace testsupport
