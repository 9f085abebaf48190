#include "model/AlgWiring.h"

namespace AlgWiring {

namespace {

std::size_t idx(Int i) { return static_cast<std::size_t>(i); }

int numbersOf(const AlgFields& f, const Box& b) { return f.NoOuts[idx(b.first)] != 0 ? 2 : 1; }

} // namespace

bool isGrouping(Int grouping) { return grouping >= 0 && grouping <= 7; }

bool beginsBox(Int grouping, Int block)
{
    if (block < 0 || block > 3)
        return false;
    if (block == 0)
        return true;
    if (!isGrouping(grouping))
        return false;
    return ((grouping >> (block - 1)) & 1) == 0;
}

int joinedAfter(Int grouping, Int block)
{
    if (!beginsBox(grouping, block) || !isGrouping(grouping))
        return 0;
    int joined = 0;
    for (Int b = block + 1; b <= 3 && !beginsBox(grouping, b); ++b)
        ++joined;
    return joined;
}

Boxes boxesOf(Int grouping)
{
    Boxes boxes;
    if (!isGrouping(grouping))
        return boxes;
    for (int b = 0; b <= 3; ++b)
        if (beginsBox(grouping, b))
            boxes.box[idx(boxes.count++)] = Box{b, joinedAfter(grouping, b)};
    return boxes;
}

bool stageIsWired(Int grouping, Int stage)
{
    if (stage == 4)
        return true;
    return beginsBox(grouping, stage);
}

void clearJoinedOutputs(AlgFields& f)
{
    if (!isGrouping(f.AlgTypeNo))
        return;
    for (Int b = 1; b <= 3; ++b)
        if (!beginsBox(f.AlgTypeNo, b))
            f.NoOuts[idx(b)] = 0;
}

std::string shapeProblem(const AlgFields& f)
{
    if (!isGrouping(f.AlgTypeNo))
        return "grouping " + std::to_string(f.AlgTypeNo) + " is not one of 0 to 7";
    for (Int s = 0; s <= 4; ++s)
        if (stageIsWired(f.AlgTypeNo, s) && f.NoIns[idx(s)] != 0 && f.NoIns[idx(s)] != 1)
            return "stage " + std::to_string(s) + " has input kind " + std::to_string(f.NoIns[idx(s)]);
    for (const Box& b : boxesOf(f.AlgTypeNo))
        if (f.NoOuts[idx(b.first)] != 0 && f.NoOuts[idx(b.first)] != 1)
            return "block " + std::to_string(b.first + 1) + " has output kind " +
                   std::to_string(f.NoOuts[idx(b.first)]);
    return {};
}

Named nameSource(const AlgFields& f, Int stage, Int source)
{
    Named n;
    if (stage < 0 || stage > 4)
        return n;
    if (source == 0) {
        n.kind = Named::TopInput;
        return n;
    }
    if (source == 1) {
        n.kind = Named::MiddleInput;
        return n;
    }
    if (source < 2)
        return n;
    Int next = 2;
    for (const Box& b : boxesOf(f.AlgTypeNo)) {
        if (stage < 4 && b.last() >= stage)
            break;
        const int count = numbersOf(f, b);
        if (source < next + count) {
            n.kind = Named::Output;
            n.box = b;
            n.port = count == 1 ? Port::Single : (source == next ? Port::A : Port::B);
            return n;
        }
        next += count;
    }
    return n;
}

Int outputCase(const AlgFields& f, Int source)
{
    const Named n = nameSource(f, 4, source);
    if (n.kind != Named::Output)
        return -1;
    const Boxes boxes = boxesOf(f.AlgTypeNo);
    const bool last = boxes.count > 0 && n.box.first == boxes.box[idx(boxes.count - 1)].first;
    return (last ? 9 : 0) + 3 * n.box.first + static_cast<Int>(n.port);
}

Wire wireOfCase(Int c)
{
    Wire w;
    if (c < 0 || c > 20)
        return w;
    w.route = c < 9 ? Route::Bridge : Route::Straight;
    const Int r = c < 9 ? c : c - 9;
    w.from = static_cast<int>(r / 3);
    w.out = static_cast<Port>(r % 3);
    return w;
}

Wire wireInto(const AlgFields& f, Int stage, Port in)
{
    Wire w;
    if (stage < 0 || stage > 4 || !stageIsWired(f.AlgTypeNo, stage))
        return w;
    const Int source = f.ConnectIN[idx(stage)][in == Port::B ? 1 : 0];
    if (source == 0) {
        w.route = Route::TopInput;
        return w;
    }
    if (source == 1) {
        w.route = Route::MiddleInput;
        return w;
    }
    if (stage == 0)
        return w;
    if (stage == 4)
        return wireOfCase(outputCase(f, source));
    const Named n = nameSource(f, stage, source);
    if (n.kind != Named::Output)
        return w;
    // The box that ends just before the stage is joined by a run across the gap; an earlier box
    // by a bridge over the boxes in between, from its own first block.
    w.route = n.box.last() + 1 == stage ? Route::Straight : Route::Bridge;
    w.from = n.box.first;
    w.out = n.port;
    // Into block 3, when block 3 (or the box of blocks 3 and 4) has a dual output, block 2's
    // outputs numbered 4 and 5 loop over block 2's bridge line into a single input, and block 2's
    // single output does so into input A: the diagrams have always drawn these wires that way.
    if (stage == 2 && source >= 4 && n.box.first == 1 && f.NoOuts[2] != 0 &&
        (f.AlgTypeNo == 0 || f.AlgTypeNo == 4)) {
        if (in == Port::Single || (in == Port::A && n.port == Port::Single))
            w.route = Route::Bridge;
    }
    return w;
}

Decoded decodeImage(const std::string& image)
{
    Decoded d;
    if (image.size() < kImageSize) {
        d.problem = "an algorithm image holds " + std::to_string(kImageSize) + " bytes, this one " +
                    std::to_string(image.size());
        return d;
    }
    auto b = [&](std::size_t i) { return static_cast<Int>(static_cast<unsigned char>(image[i])); };
    // A join byte is read by halving it, as the editor's own algorithm reading does: one above 3
    // carries into the next join (4 in byte 1 joins blocks 2 and 3) or past the eight groupings.
    AlgFields f;
    f.AlgTypeNo = b(1) / 2 + 2 * (b(2) / 2) + 4 * (b(3) / 2);
    const Boxes boxes = boxesOf(f.AlgTypeNo);
    for (const Box& box : boxes)
        f.NoOuts[idx(box.first)] = b(20 + idx(box.last())) % 2;
    for (std::size_t s = 0; s <= 4; ++s) {
        const Int a = b(5 + 2 * s), bb = b(6 + 2 * s);
        f.ConnectIN[s][0] = a == 10 ? 0 : a;
        f.NoIns[s] = bb == 0 ? 0 : 1;
        f.ConnectIN[s][1] = bb == 10 ? 0 : bb;
    }
    // The image numbers a box's outputs by its last block (2n, and 2n + 1 for output B, for block
    // n = 1..4); the diagram numbers the outputs one after the other.
    auto compact = [&](Int stage, Int n) -> Int {
        if (n == 0 || n == 1)
            return n;
        if (n < 2 || n > 9 || stage == 0)
            return -1;
        const Int block = n / 2 - 1;
        const bool outB = n % 2 == 1;
        Int next = 2;
        for (const Box& box : boxes) {
            if (stage < 4 && box.last() >= stage)
                break;
            const int count = numbersOf(f, box);
            if (box.last() == block) {
                if (outB && count == 1)
                    return -1;
                return next + (outB ? 1 : 0);
            }
            next += count;
        }
        return -1;
    };
    // A grouping outside the eight has no boxes to number: its sources stay as the image names them.
    for (Int s = 0; s <= 4 && isGrouping(f.AlgTypeNo); ++s) {
        if (!stageIsWired(f.AlgTypeNo, s))
            continue;
        for (int input = 0; input <= f.NoIns[idx(s)]; ++input) {
            const Int v = compact(s, f.ConnectIN[idx(s)][idx(input)]);
            if (v < 0) {
                d.problem = std::string(s == 4 ? "the output" : "block " + std::to_string(s + 1)) +
                            (f.NoIns[idx(s)] == 0 ? "" : input == 0 ? ", input A," : ", input B,") +
                            " is fed by source " + std::to_string(f.ConnectIN[idx(s)][idx(input)]) +
                            ", which it cannot be";
                return d;
            }
            f.ConnectIN[idx(s)][idx(input)] = v;
        }
    }
    d.fields = f;
    return d;
}

} // namespace AlgWiring
