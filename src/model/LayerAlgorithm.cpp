// A layer's algorithm: the 24-byte algorithm image to and from the layer's algorithm
// properties, with the renumbering of connection sources between the image's numbering (by the
// last block of each group) and the diagram's (consecutive output numbers).
#include "model/LayerIntClass.h"

#include "model/AlgControl.h"
#include "midi/MIDI_codec_Module.h"
#include "model/AlgWiring.h"
#include "platform/Exceptions.h"
#include "model/Alg_Fun_Module.h"

#include <vector>

namespace {

using Int = LayerIntClass::Int;

struct Group {
    int first; // blocks 1..4
    int last;
};

// The groups of joined blocks under a grouping type 0..7 (blocks 1..4).
std::vector<Group> groupsOf(Int type)
{
    std::vector<Group> groups;
    for (const AlgWiring::Box& b : AlgWiring::boxesOf(type))
        groups.push_back({b.first + 1, b.last() + 1});
    return groups;
}

// Pairs (image number, diagram number) of every group output under the type and the output
// flags (read at each group's last block).
std::vector<std::pair<Int, Int>> outputPairs(Int type, const std::array<Int, 4>& noOuts)
{
    std::vector<std::pair<Int, Int>> pairs;
    const auto groups = groupsOf(type);
    Int next = 2;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int k = groups[g].last;
        const bool lastGroup = g + 1 == groups.size();
        const bool dual = lastGroup || noOuts[k - 1] != 0;
        pairs.push_back({2 * k, next++});
        if (dual)
            pairs.push_back({2 * k + 1, next++});
    }
    return pairs;
}

// The stages whose sources are renumbered: each group's input stage from 2 on, and the output.
std::vector<int> renumberedStages(Int type)
{
    std::vector<int> stages;
    for (const auto& g : groupsOf(type))
        if (g.first - 1 >= 2)
            stages.push_back(g.first - 1);
    stages.push_back(4);
    return stages;
}

// Copies each joined group's output flag between its first and last block.
void copyGroupFlags(Int type, std::array<Int, 4>& noOuts, bool lastToFirst)
{
    for (const auto& g : groupsOf(type)) {
        if (g.first == g.last)
            continue;
        if (lastToFirst)
            noOuts[g.first - 1] = noOuts[g.last - 1];
        else
            noOuts[g.last - 1] = noOuts[g.first - 1];
    }
}

} // namespace

LayerIntClass::Int LayerIntClass::renumber(Int type, Int n, bool toDiagram) const
{
    if (type < 0 || type > 7)
        return n;
    for (const auto& [image, diagram] : outputPairs(type, NoOuts)) {
        if (toDiagram && n == image)
            return diagram;
        if (!toDiagram && n == diagram)
            return image;
    }
    return n;
}

void LayerIntClass::AdjConUnpk()
{
    if (AlgType < 0 || AlgType > 7)
        return;
    for (int s : renumberedStages(AlgType))
        for (int input = 0; input < 2; ++input)
            ConnectIN[s][input] = renumber(AlgType, ConnectIN[s][input], true);
}

void LayerIntClass::AdjConPk()
{
    if (AlgType < 0 || AlgType > 7)
        return;
    for (int s : renumberedStages(AlgType))
        for (int input = 0; input < 2; ++input)
            ConnectIN[s][input] = renumber(AlgType, ConnectIN[s][input], false);
}

void LayerIntClass::UnPackAlg(const platform::ByteBuffer& image)
{
    // An algorithm reply that does not hold the whole 24-byte image is refused before any
    // property changes.
    if (image.size() < kAlgImageSize)
        throw platform::FormatException("an algorithm image must have " + std::to_string(kAlgImageSize) +
                                        " bytes, not " + std::to_string(image.size()));
    for (std::size_t i = 0; i < kAlgImageSize; ++i)
        A[i] = image.byte(i);
    AlgType = (A[1] / 2) + 2 * (A[2] / 2) + 4 * (A[3] / 2);
    for (int j = 0; j < 4; ++j) {
        NoIns[j] = A[15 + j];
        NoOuts[j] = A[20 + j];
    }
    NoIns[4] = A[19];
    for (int s = 0; s <= 4; ++s) {
        ConnectIN[s][0] = A[5 + 2 * s] == 10 ? 0 : A[5 + 2 * s];
        ConnectIN[s][1] = A[6 + 2 * s] == 10 ? 0 : A[6 + 2 * s];
    }
    if (AlgType >= 0 && AlgType <= 7)
        copyGroupFlags(AlgType, NoOuts, true);
    AdjConUnpk();
}

std::string LayerIntClass::PackAlg()
{
    for (int i = 1; i <= 3; ++i)
        A[i] = A[i] % 2;
    if (AlgType >= 0 && AlgType <= 7) {
        for (int i = 1; i <= 3; ++i)
            if ((AlgType >> (i - 1)) & 1)
                A[i] += 2;
        copyGroupFlags(AlgType, NoOuts, false);
        AdjConPk();
    }
    for (int i = 0; i < 4; ++i) {
        A[15 + i] = NoIns[i];
        A[20 + i] = NoOuts[i];
    }
    A[19] = NoIns[4];
    for (int s = 0; s <= 4; ++s) {
        A[5 + 2 * s] = ConnectIN[s][0] == 0 ? 10 : ConnectIN[s][0];
        A[6 + 2 * s] = ConnectIN[s][1] == 0 ? 10 : ConnectIN[s][1];
    }
    return MIDI_codec_Module::Data_EnCode(std::vector<Int>(A.begin(), A.end()), 28);
}

std::string LayerIntClass::MakeAlg()
{
    const AlgControl* model = Alg_Fun_Module::AlgCnt.get();
    if (!model)
        throw platform::NilObjectException("no algorithm diagram model");
    for (int i = 0; i <= 4; ++i) {
        NoIns[i] = model->NoIns[i];
        if (i < 4)
            NoOuts[i] = model->NoOuts[i];
        ConnectIN[i][0] = model->ConnectIN[i][0];
        ConnectIN[i][1] = model->ConnectIN[i][1];
    }
    AlgType = model->AlgTypeNo;
    return PackAlg();
}
