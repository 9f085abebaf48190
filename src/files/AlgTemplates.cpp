#include "files/AlgTemplates.h"

#include "model/Declaration_Module.h"
#include "model/AlgControl.h"
#include "platform/BundleTexts.h"
#include "files/SingleObjectFiles.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Sent_Module.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "model/Alg_Fun_Module.h"

namespace AlgTemplates {

namespace {

constexpr std::size_t kImageSize = 24;
constexpr std::size_t kPackedSize = 29;

void sendAlgorithm(Int channel, Int layer, const std::string& data, Int mode, bool apply)
{
    Sent_Module::Send_Edit_Alg(channel, layer, data, mode, apply);
}

Sender& sender()
{
    static Sender s = sendAlgorithm;
    return s;
}

Template refused(const std::string& file, const std::string& why)
{
    return {{}, "The algorithm template \"" + file + "\" " + why + "; the algorithm was not changed."};
}

} // namespace

std::string fileName(Int grouping, bool twoInputs)
{
    return std::string("algtemp") + (twoInputs ? "S" : "N") + std::to_string(grouping) + ".mag";
}

Int groupingOf(const std::string& image)
{
    if (image.size() < 4)
        return -1;
    auto b = [&](std::size_t i) { return static_cast<Int>(static_cast<unsigned char>(image[i])); };
    return b(1) / 2 + 2 * (b(2) / 2) + 4 * (b(3) / 2);
}

Template read(Int grouping, bool twoInputs)
{
    if (grouping < 0 || grouping > 7)
        return {{}, "There is no algorithm grouping " + std::to_string(grouping) + "."};
    const std::string file = fileName(grouping, twoInputs);
    const std::string& text = BundleTexts::text(file);
    if (text.empty())
        return refused(file, "is missing from the resources folder");
    std::string chunk;
    Mtn_File_Module::U_Format_Mtn_Alg(text, chunk);
    if (chunk.empty())
        return refused(file, "holds no algorithm");
    // The file's bytes go into a dump and into the layer: a byte of 128 or more, an end other
    // than F7 or an unpacked image sent as it stands would break the message or store a corrupted
    // algorithm, and a template of another grouping or output would set a grouping other than the
    // button's. Each is refused with its reason.
    std::string image;
    std::string packed;
    if (chunk.size() == kImageSize) {
        // An unpacked image: it is packed here, since only septets may go into the dump.
        image = chunk;
        packed = MIDI_codec_Module::Data_Pack(platform::ByteBuffer::fromString(image)).toString();
    } else {
        packed = chunk;
        if (static_cast<unsigned char>(packed.back()) != 0xF7)
            return refused(file, "is damaged (its algorithm does not end in F7)");
        for (std::size_t i = 0; i + 1 < packed.size(); ++i)
            if (static_cast<unsigned char>(packed[i]) >= 0x80)
                return refused(file, "is damaged (its algorithm is not 7-bit packed)");
        image = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(packed)).toString();
    }
    if (image.size() != kImageSize || packed.size() != kPackedSize)
        return refused(file, "is damaged (its algorithm is not a whole algorithm image)");
    if (groupingOf(image) != grouping)
        return refused(file, "holds an algorithm of another grouping");
    const bool outputTakesTwo = image[19] != 0;
    if (outputTakesTwo != twoInputs)
        return refused(file, twoInputs ? "holds an algorithm whose output takes one input"
                                       : "holds an algorithm whose output takes two inputs");
    return {packed, {}};
}

void setSender(Sender s) { sender() = s ? std::move(s) : Sender(sendAlgorithm); }

bool AlgB_MouseUp(Int grouping, Int x, Int y, Int width, Int height)
{
    if (x < 0 || x > width || y < 0 || y > height)
        return false;
    const AlgControl* model = Alg_Fun_Module::AlgCnt.get();
    if (!model)
        throw platform::NilObjectException("no algorithm model to choose the template by");
    const bool twoInputs = model->NoIns[4] != 0;
    const Template t = read(grouping, twoInputs);
    // A template that is missing or holds no algorithm is reported and sends nothing: sending the
    // shown algorithm again in its place would take the press as done while the grouping the
    // musician chose never came.
    if (!t.ok()) {
        platform::messageBox(t.error);
        return false;
    }
    sender()(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, t.data, 1, true);
    return true;
}

} // namespace AlgTemplates
