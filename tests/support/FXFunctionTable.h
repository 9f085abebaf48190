#pragma once
// A stand-in for the FX page module's function, LFO and ASR controls (QVRFXF) and its domain
// 703, for the tests and sheets of the FX modulation window: the controls of the Functions, LFO
// and ASR pages built from those pages' descriptor rows, their values taken from the chain image,
// and their edits stored, written into the chain being edited (which sends them) and redrawn on
// the open window. Installed into New_FXModule::setFunctionControls.
#include <array>
#include <cstdint>
#include <memory>

class QvrVirPRGCont;

namespace testsupport {

class FXFunctionTable {
public:
    using Int = int64_t;
    FXFunctionTable();
    ~FXFunctionTable();

    void build();
    QvrVirPRGCont* control(Int index) const;
    std::array<Int, 151> values{};
    // Menus opened (index) and the choice each returns (999: dismissed).
    Int menuChoice = 999;
    Int menusOpened = 0;

private:
    std::array<std::unique_ptr<QvrVirPRGCont>, 151> controls_;
};

} // namespace testsupport
