/*
 * Lays out effect boxes and chains as bytes, sized by the loaded algorithm catalogue. fxChainImage
 * asks its callback for every parameter of each box and passes the list to fxBoxImage.
 * FXALGModule::FX_Alg_Obj must be set beforehand; only fxAlgorithmWithThreeParameters accepts it
 * null and then returns 0.
 */
#include "support/FXChainImages.h"

#include "tables/FXALGModule.h"

namespace testsupport {

platform::ByteBuffer fxBoxImage(int64_t algorithm, const std::vector<int>& values)
{
    const std::size_t first = std::size_t(FXALGModule::FX_Alg_Obj->algParOffset(algorithm));
    // Counts the slots ahead of the first value and the closing one too: offset 4 with three
    // values gives 8, so 22 bytes.
    const std::size_t count = first + values.size() + 1;
    platform::ByteBuffer b(6 + 2 * count);
    b.setUInt16(2, unsigned(algorithm));
    b.setUInt16(4, unsigned(count));
    // A negative value is stored as 16-bit two's complement, so -1 becomes 65535.
    for (std::size_t i = 0; i < values.size(); ++i)
        b.setUInt16(6 + 2 * (first + i), unsigned(values[i] < 0 ? values[i] + 65536 : values[i]));
    return b;
}

SimulatedInstrument::FXChain fxChainImage(const std::string& name, int boxes, int64_t algorithm,
                                           const std::function<int64_t(int box, int parameter)>& value)
{
    SimulatedInstrument::FXChain c;
    c.name = name;
    c.base = platform::ByteBuffer(500);
    c.base.setByte(2, 20);
    for (int r = 0; r < 30; ++r)
        for (int i = 0; i < 4; ++i)
            c.base.setByte(std::size_t(50 + 10 * r + i), 255);
    c.base.setByte(351, boxes);
    const int parameters = int(FXALGModule::FX_Alg_Obj->algParCount(algorithm));
    for (int k = 0; k < boxes; ++k) {
        c.base.setUInt16(std::size_t(352 + 2 * k), unsigned(1 + k));
        std::vector<int> values;
        for (int i = 0; i < parameters; ++i)
            values.push_back(int(value(k, i)));
        c.boxes[k] = fxBoxImage(algorithm, values);
    }
    return c;
}

int64_t fxValueInside(int64_t algorithm, int parameter, int64_t n)
{
    const FX_Alg_Class& cat = *FXALGModule::FX_Alg_Obj;
    const int64_t lo = cat.get_Param_Min(algorithm, parameter), hi = cat.get_Param_Max(algorithm, parameter);
    // For a range of 0 to 10, n = 0 gives 1, n = 8 gives 9 and n = 9 wraps to 1. With no value
    // between the ends, the result is lo.
    return hi > lo + 1 ? lo + 1 + n % (hi - lo - 1) : lo;
}

int64_t fxAlgorithmWithThreeParameters()
{
    if (!FXALGModule::FX_Alg_Obj)
        return 0;
    const FX_Alg_Class& cat = *FXALGModule::FX_Alg_Obj;
    for (int64_t a = 1; a < 1500; ++a)
        if (cat.algParCount(a) >= 3 && cat.recordCount(a) >= cat.algParCount(a) && !cat.algName(a).empty())
            return a;
    return 0;
}

} // namespace testsupport
