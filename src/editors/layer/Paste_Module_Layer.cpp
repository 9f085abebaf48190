#include "editors/layer/Paste_Module_Layer.h"

#include "model/Program_Banks_Module.h"
#include "editors/shell/Openers.h"
#include "model/FM_Class.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "files/SingleObjectFiles.h"
#include "midi/InstrumentPresence.h"
#include "midi/Sent_Module.h"
#include "model/LayerIntClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <utility>

namespace Paste_Module_Layer {

namespace {

constexpr Int kMaxLayers = 32;
constexpr Int kNoLayer = 127;
constexpr std::size_t kShortestLayerImage = 50; // a shorter image is no layer: nothing happens
// Positions in a layer image.
constexpr std::size_t kAltInput = 131;  // Alg Alt Input: a layer index, or 127 for none
constexpr std::size_t kFXMode = 280;    // Layer FX Mode: 0 program FX, 1 own FX, 2 another layer's
constexpr std::size_t kFXFrom = 281;    // Use FX From Layer, read while the mode is 2
constexpr int kUseOwnFX = 1;
constexpr int kUseOtherLayerFX = 2;
// The FX settings a layer takes over from the layer whose FX it used: insert chain (276, 277),
// aux sends with their pre/post bits (278, 279), aux modulations (282, 283), output gain, pan
// mode and pan (223, 225, 226). Byte 275 is shared: only its bits 0-2 (out main/sub, aux types).
constexpr std::size_t kFXBytes[] = {276, 277, 278, 279, 282, 283, 223, 225, 226};
constexpr int kByte275Bits = 0x07;

MtnProgClass& editProgram(Int channel)
{
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    return Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)]();
}

std::string layerText(Int layer) { return "Layer " + std::to_string(layer + 1); }

} // namespace

std::string LayerImageProblem(const std::string& image)
{
    if (image.size() != LayerIntClass::kImageSize)
        return "The layer data has " + std::to_string(image.size()) + " bytes; a layer has " +
               std::to_string(LayerIntClass::kImageSize) + ".";
    const int alt = uint8_t(image[kAltInput]);
    if (alt >= kMaxLayers && alt != kNoLayer)
        return "The layer data names layer " + std::to_string(alt + 1) + " as its alternative input.";
    const int mode = uint8_t(image[kFXMode]);
    if (mode > kUseOtherLayerFX)
        return "The layer data holds an unknown layer FX mode (" + std::to_string(mode) + ").";
    if (mode == kUseOtherLayerFX && uint8_t(image[kFXFrom]) >= kMaxLayers)
        return "The layer data uses the FX of layer " + std::to_string(int(uint8_t(image[kFXFrom])) + 1) + ".";
    return {};
}

bool Paste_Layer_Fun_One(Int channel, Int layer, Int mode, const std::string& image)
{
    MtnProgClass& p = editProgram(channel);
    if (image.size() < kShortestLayerImage)
        return false;
    // From 50 bytes on an image would be stored and sent as a whole 318-byte layer with the rest
    // made up, and a layer reference past the last layer would be taken as given: a corrupted
    // layer on the instrument. Such an image is refused with the reason.
    if (const std::string problem = LayerImageProblem(image); !problem.empty()) {
        platform::messageBox(problem + " Nothing was changed or sent.");
        return false;
    }
    // A layer past the program's count would be stored where no view shows it and sent as a layer
    // of a program that has none there: the paste would vanish in the editor while the
    // instrument's copy of the program changed behind it.
    if (layer < 0 || layer >= kMaxLayers || layer >= p.ProgramLayerNo) {
        platform::messageBox(layerText(layer) + " does not exist!");
        return false;
    }
    // Stores the image, refreshes the layer's tile and views, and sends the layer dump.
    Sent_Module::Send_Edit_Layer(channel, layer, platform::ByteBuffer::fromString(image), mode);
    return true;
}

bool Insert_Layer(Int channel, const std::string& image)
{
    MtnProgClass& p = editProgram(channel);
    // A program that never arrived has no common part to raise the count of: the block sent would
    // be made up and replace what the channel plays.
    if (!p.holdsProgram()) {
        platform::messageBox("The program on channel " + std::to_string(channel + 1) +
                             " has not arrived from the instrument yet; no layer was added.");
        return false;
    }
    const Int n = p.ProgramLayerNo;
    if (n > kMaxLayers - 1) {
        platform::messageBox("Cannot insert more layers!");
        return false;
    }
    // Checked before the count changes, so a refused image leaves editor and instrument alone: a
    // count raised over an image that is never stored (an empty or short one) would give the
    // editor and the instrument a counted layer without data.
    const std::string problem = image.empty() ? std::string("There is no layer data to add.") : LayerImageProblem(image);
    if (!problem.empty()) {
        platform::messageBox(problem + " Nothing was changed or sent.");
        return false;
    }
    // The instrument makes the layer and its program comes back: off line that is said in one
    // line before anything changes, not waited for.
    if (InstrumentPresence::refuseOffLine("adding a layer"))
        return false;
    // The common part goes whole with the raised count: from a buffer never read whole that would
    // put what the editor invented on the channel in place of what it plays.
    if (InstrumentPresence::refuseNotKnown(std::size_t(channel), "no layer was added"))
        return false;
    p.ProgramLayerNo = n + 1;
    Sent_Module::Send_Edit_ProgCom(channel, {}, 1, true);
    Paste_Layer_Fun_One(channel, n, 1, image);
    Sent_Module::Send_Edit_ProgCom(channel, {}, 1, true);
    // The instrument's program comes back, so both hold the same layers whatever it made of them.
    // The import window opens only on a layer both hold: aimed at a slot the instrument did not
    // take, each import into it would go to a layer its program does not have.
    if (!Copy_Module::ConfirmProgram(channel, n + 1, "Adding a layer"))
        return false;
    TMAIN_Module::open("layer-import", channel, n);
    return true;
}

void Remove_Layer(Int channel, Int layer)
{
    MtnProgClass& p = editProgram(channel);
    if (p.ProgramLayerNo == 1) {
        platform::messageBox(layerText(layer) + " cannot be removed!");
        return;
    }
    Copy_Module::Fun_Delete_Layer(channel, layer);
}

platform::ByteBuffer Initial_Layer()
{
    ObjProgramClass program;
    program.Constructor();
    program.NEW_Program();
    return program.GET_Layer(0);
}

bool DeleteLayer(MtnProgClass& program, Int channel, Int layer)
{
    if (program.Zuvon)
        return false;
    const Int n = program.ProgramLayerNo;
    const Int d = layer;
    // A negative index is refused with the others before anything changes: the move would fail
    // on it after the other layers' references were already renumbered.
    if (d < 0 || d > n - 1) {
        platform::messageBox(layerText(d) + " does not exist!");
        return false;
    }
    if (n == 1) {
        platform::messageBox(layerText(d) + " cannot be removed!");
        return false;
    }
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    // The program goes whole after the removal: from a buffer never read whole that would put
    // what the editor invented on the channel in place of what it plays.
    if (InstrumentPresence::refuseNotKnown(std::size_t(channel), "no layer was removed"))
        return false;
    const Int count = std::min<Int>(n, kMaxLayers);
    const platform::ByteBuffer removed = program.LAY_X[std::size_t(d)].MLbL;
    const bool removedWhole = removed.size() == LayerIntClass::kImageSize;

    // The removed layer is renumbered like the others: what is written for it is overwritten by
    // the move or lies beyond the new count.
    for (Int i = 0; i < count; ++i) {
        platform::ByteBuffer image = program.LAY_X[std::size_t(i)].MLbL;
        // A slot never filled whole has no fields at these places: reading them would fail half-way
        // through, with the layers before it already renumbered and the program left broken.
        if (image.size() != LayerIntClass::kImageSize)
            continue;
        bool changed = false;
        const int alt = image.byte(kAltInput);
        if (alt == d) {
            // The layer it listened to is gone: it listens to none rather than to another layer.
            image.setByte(kAltInput, kNoLayer);
            changed = true;
        } else if (alt > d && alt < kMaxLayers) {
            image.setByte(kAltInput, uint8_t(alt - 1));
            changed = true;
        }
        if (image.byte(kFXMode) == kUseOtherLayerFX) {
            const int from = image.byte(kFXFrom);
            if (from == d) {
                image.setByte(kFXMode, kUseOwnFX);
                image.setByte(kFXFrom, 0);
                if (removedWhole) {
                    for (std::size_t at : kFXBytes)
                        image.setByte(at, removed.byte(at));
                    image.setByte(275, uint8_t((image.byte(275) & ~kByte275Bits) | (removed.byte(275) & kByte275Bits)));
                }
            } else if (from > d) {
                image.setByte(kFXFrom, uint8_t(from - 1));
            }
            changed = true;
        }
        if (changed)
            program.Set_Layer(i, image);
    }
    for (Int i = d; i < count - 1; ++i) {
        const platform::ByteBuffer next = program.LAY_X[std::size_t(i + 1)].MLbL;
        program.Set_Layer(i, next);
    }
    // The FM data belongs to the layer, so it moves down with it: left in place, each later FM
    // layer would play and edit the FM data of the layer that was before it.
    for (Int i = d; i + 1 < count && i + 1 < Int(program.L_FM.size()); ++i)
        if (program.L_FM[std::size_t(i)] && program.L_FM[std::size_t(i + 1)])
            std::swap(program.L_FM[std::size_t(i)], program.L_FM[std::size_t(i + 1)]);
    // The removed layer's FM data has moved to the last slot that keeps FM data; when a layer
    // without FM data moved down into that slot, it starts from an empty block.
    const Int lastFM = Int(program.L_FM.size()) - 2;
    if (d <= lastFM && count - 1 > lastFM)
        program.L_FM[std::size_t(lastFM)] = std::make_unique<FM_Class>();
    program.ProgramLayerNo = n - 1;
    program.CollectCommon();
    program.Send(channel, 0, true);
    return true;
}

void install()
{
    Layer_Menu_Module::Commands& c = Layer_Menu_Module::commands();
    c.insertLayer = [](Int channel, const std::string& image) { Insert_Layer(channel, image); };
    c.removeLayer = &Remove_Layer;
    c.duplicateLayer = [](Int channel, Int layer) { Copy_Module::CALL_Layer_Duplicate(0, channel, layer); };
    c.initialiseLayer = [](Int channel, Int layer) { Paste_Layer_Fun_One(channel, layer, 1, Initial_Layer().toString()); };
    c.addStandardLayer = [](Int channel) { Insert_Layer(channel, Initial_Layer().toString()); };
    c.addFMLayer = [](Int channel) { Copy_Module::Fun_Add_Layer(channel, 2043, 0); };
    // The paste-from window takes a layer of any stored program into this layer.
    c.pasteFrom = [](Int channel, Int layer) { TMAIN_Module::open("layer-paste-from", channel, layer); };
    // A layer read from a file is checked like a pasted one before it is stored or sent; an
    // empty image asks for the layer's current image to be sent again (after an algorithm load).
    Mtn_File_Module::editSendHooks.sendEditLayer = [](Int channel, Int layer, const std::string& image, Int mode) {
        if (!image.empty())
            return Paste_Layer_Fun_One(channel, layer, mode, image);
        Sent_Module::Send_Edit_Layer(channel, layer, platform::ByteBuffer(), mode);
        return true;
    };
}

} // namespace Paste_Module_Layer
