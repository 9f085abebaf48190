#include "files/SingleObjectFiles.h"
#include "platform/Sentences.h"

#include "midi/ObjectModule.h"

#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "files/BankLoaders.h"
#include "files/Check_Obj_Module.h"
#include "tables/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "files/Xel_FileM_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <array>
#include <cstdio>

namespace Mtn_File_Module {

EditSendHooks editSendHooks;

namespace {

constexpr const char* kLayerOpen = "Layer*Dat>";
constexpr const char* kLayerClose = "<Layer*Dat";
constexpr const char* kAlgOpen = "Alg**Data>";
constexpr const char* kAlgClose = "<Alg**Data";
constexpr const char* kAlgFnOpen = "AlgFnData>";
constexpr const char* kAlgFnClose = "<AlgFnData";
constexpr std::size_t kLayerImageSize = 318;
constexpr std::size_t kAlgDataSize = 29;
constexpr std::size_t kRecordSize = 15;

std::string threeDigits(int64_t n)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%03lld", static_cast<long long>(n));
    return buf;
}

bool saveText(const std::string& text, int64_t fileType, bool ask, const std::string& path)
{
    if (ask || path.empty()) {
        Xel_FileM_Module::FILEMANData = text;
        return Xel_FileM_Module::SetFileDial(fileType, 2, path);
    }
    return Xel_FileM_Module::writeFileReporting(path, text);
}

// Fills FILEMANData from the dialog or the path; false when cancelled, unreadable or empty
// (the last two reported: a load that silently does nothing looks to the user like a load that
// worked).
bool readInto(int64_t fileType, bool ask, const std::string& path)
{
    Xel_FileM_Module::FILEMANData.clear();
    if (ask || path.empty()) {
        if (!Xel_FileM_Module::SetFileDial(fileType, 1, path))
            return false;
    } else {
        std::string why;
        std::optional<std::string> content = Xel_FileM_Module::readFile(path, fileType, &why);
        if (!content) {
            platform::messageBox(why);
            return false;
        }
        Xel_FileM_Module::FILEMANData = std::move(*content);
    }
    if (Xel_FileM_Module::FILEMANData.empty()) {
        platform::messageBox("The file is empty. Nothing was changed.");
        return false;
    }
    return true;
}

bool isOrganImage(const platform::ByteBuffer& image) { return image.size() > 157 && image.byte(157) == 120; }

// A file that does not read as one object of its kind: where it was cut when it was cut short,
// otherwise that it is no such file. Nothing is changed either way.
void refuseFile(const std::string& notOne, std::initializer_list<Markers> chunks, const std::string& text)
{
    const std::string cut = cutShortReason(chunks, text);
    platform::messageBox((cut.empty() ? notOne : platform::sentenceStart(cut)) + ". Nothing was changed.");
}

bool validChannelAndLayer(int64_t channel, int64_t layer) { return channel >= 0 && channel < 16 && layer >= 0 && layer < 32; }

} // namespace

// ---- Programs, layers, multis --------------------------------------------------------------

bool Save_Single_Program(MtnProgClass& program, bool ask, const std::string& path)
{
    return saveText(program.Format_PRG(0), program.Zuvon ? 6 : 13, ask, path);
}

bool Save_Single_Program_ROM(int64_t id, bool ask, const std::string& path)
{
    const MtnClass& store = Declaration_Module::MtnOBJ();
    const StoredObject* program = storedObject(store, kTypeProgram, static_cast<int>(id));
    // An empty slot is not written: its file would hold no program, load as nothing, and the
    // save would still count as done.
    if (!program || !program->OK()) {
        platform::messageBox("Program " + std::to_string(id) + " holds no data; nothing was saved.");
        return false;
    }
    return saveText(storedChunk(store, kTypeProgram, static_cast<int>(id)), isOrganImage(program->DATA) ? 6 : 13, ask,
                    path);
}

bool Save_Single_Setup_ROM(int64_t id, bool ask, const std::string& path)
{
    const MtnClass& store = Declaration_Module::MtnOBJ();
    const StoredObject* multi = storedObject(store, kTypeMulti, static_cast<int>(id));
    if (!multi || !multi->OK())
        return false;
    return saveText(storedChunk(store, kTypeMulti, static_cast<int>(id)), 16, ask, path);
}

std::string S_Format_Mtn_Layer(MtnProgClass& program, int64_t layer)
{
    std::string n = threeDigits(layer);
    return kLayerOpen + n + program.PackLayer(layer) + kLayerClose + n;
}

std::string U_Format_Mtn_Layer(const std::string& text, int64_t layer)
{
    if (layer < 0) {
        std::string data = GET_DATA_FROM_FILE(kLayerOpen, kLayerClose, text);
        return data.size() >= 3 ? data.substr(3) : std::string();
    }
    return GET_DATA_FROM_FILE(kLayerOpen + threeDigits(layer), kLayerClose, text);
}

bool Save_Single_Layer(MtnProgClass& program, int64_t layer, bool ask, const std::string& path)
{
    // A layer the program has no slot for fails (out of bounds) where it is packed.
    std::string text = S_Format_Mtn_Layer(program, layer);
    // A layer without data (nothing between the two tags) is not written: the file would be
    // refused by every layer load, and the save would still count as done.
    if (text.size() <= 26) {
        platform::messageBox("The layer holds no data; nothing was saved.");
        return false;
    }
    return saveText(text, 11, ask, path);
}

bool LoadTo_Single_Layer_Edit(int64_t channel, int64_t layer, bool ask, const std::string& path)
{
    // The layer lands where the caller says: a channel or layer the edit buffers do not hold is
    // refused where the layer is stored and sent.
    bool dialog = ask || path.empty();
    if (dialog && Declaration_Module::LAYR_Win && editSendHooks.setLayerWindowNoDump)
        editSendHooks.setLayerWindowNoDump(true);
    bool read = readInto(11, ask, path);
    if (dialog && Declaration_Module::LAYR_Win && editSendHooks.setLayerWindowNoDump)
        editSendHooks.setLayerWindowNoDump(false);
    if (!read)
        return false;
    std::string data = U_Format_Mtn_Layer(Xel_FileM_Module::FILEMANData, -1);
    platform::ByteBuffer image;
    if (data.size() >= 100)
        image = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data));
    // An image of another length would be stored and sent as a whole layer with the rest made up
    // or cut: a corrupted layer on the instrument. Such a file is refused and said.
    if (image.size() != kLayerImageSize) {
        refuseFile("The file is not a layer file of this editor", {{kLayerOpen, kLayerClose}},
                   Xel_FileM_Module::FILEMANData);
        return false;
    }
    // A refused image (the hook says why) is a failed load, not a loaded layer.
    return !editSendHooks.sendEditLayer || editSendHooks.sendEditLayer(channel, layer, image.toString(), 1);
}

// ---- FX chains -----------------------------------------------------------------------------

bool Save_Single_FXChain(const FXChainClass* chain, bool ask, const std::string& path)
{
    std::string problem = Check_Obj_Module::Check_FXChain(chain);
    if (!problem.empty()) {
        platform::messageBox(problem);
        return false;
    }
    return saveText(chain->Format_FXC(0), 5, ask, path);
}

bool LoadTo_Single_FXChain_Edit(bool ask, const std::string& path)
{
    if (!readInto(5, ask, path))
        return false;
    // Held as it is now: a box's event loop may fill the file buffer again.
    const std::shared_ptr<const std::string> held = Xel_FileM_Module::FILEMANData.shared();
    const std::string& text = *held;
    if (GET_DATA_FROM_FILE("FXCh*Data>", "<FXCh*Data", text).empty()) {
        refuseFile("The file is not an FX chain file of this editor", {{"FXCh*Data>", "<FXCh*Data"}}, text);
        return false;
    }
    FXChainClass chain;
    try {
        chain.U_Format_FXC(text);
    } catch (const platform::RuntimeException& e) {
        platform::messageBox(platform::afterColon("The FX chain file is damaged", e.what()) + ". Nothing was changed.");
        return false;
    }
    if (!Check_Obj_Module::Check_FXChain(&chain).empty()) {
        platform::messageBox("The FX chain file is incomplete. Nothing was changed.");
        return false;
    }
    // Into the chain being edited, where the editor reads it back from. Sent as stored-object
    // dumps under ID 0, the file would be addressed to the instrument's stored chain 0 and never
    // reach the edited chain the editor then reads back: the load would seem to do nothing.
    chain.Send_FX_Edit(ObjectModule::Cur_Chain);
    return true;
}

// ---- Algorithms ----------------------------------------------------------------------------

std::string S_Format_mTn_AlgFun(const std::string& alg, const FunctionRecord& a, const FunctionRecord& b,
                                const FunctionRecord& c, const FunctionRecord& d)
{
    std::string text = std::string(kAlgOpen) + "0000" + alg + kAlgClose + "0000" + kAlgFnOpen;
    // The event loop has a turn after each entry index (all four records take it in turn).
    std::array<std::string, 4> records;
    platform::LongLoop loop;
    for (std::size_t i = 0; i < kRecordSize; ++i) {
        const FunctionRecord* from[] = {&a, &b, &c, &d};
        for (std::size_t k = 0; k < 4; ++k)
            records[k].push_back(static_cast<char>((*from[k])[i] & 0xFF)); // a negative amount keeps its two's complement
        if (loop.accepted())
            loop.yield();
    }
    for (const std::string& record : records)
        text += record;
    text += kAlgFnClose;
    return text;
}

AlgorithmFile U_Format_Mtn_AlgFun(const std::string& text)
{
    AlgorithmFile out;
    std::string alg = GET_DATA_FROM_FILE(kAlgOpen, kAlgClose, text);
    out.alg = alg.size() >= 4 ? alg.substr(4) : std::string();
    std::string values = GET_DATA_FROM_FILE(kAlgFnOpen, kAlgFnClose, text);
    FunctionRecord* records[] = {&out.a, &out.b, &out.c, &out.d};
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t j = 0; j < kRecordSize; ++j) {
            std::size_t at = k * kRecordSize + j;
            int64_t byte = at < values.size() ? static_cast<unsigned char>(values[at]) : 0;
            (*records[k])[j] = byte > 127 ? byte - 256 : byte;
        }
    return out;
}

bool isAlgorithmFile(const std::string& text)
{
    std::string alg = GET_DATA_FROM_FILE(kAlgOpen, kAlgClose, text);
    std::string values = GET_DATA_FROM_FILE(kAlgFnOpen, kAlgFnClose, text);
    return alg.size() == 4 + kAlgDataSize && values.size() == 4 * kRecordSize;
}

void U_Format_Mtn_Alg(const std::string& text, std::string& alg)
{
    std::string body = GET_DATA_FROM_FILE(kAlgOpen, kAlgClose, text);
    if (body.size() == 33)
        alg = body.substr(4);
    else if (body.size() == 24)
        alg = body;
}

std::string U_Format_Mtn_Alg_One(const std::string& text, int64_t id)
{
    std::string n = objectNumber(id);
    return GET_DATA_FROM_FILE(kAlgOpen + n, kAlgClose + n, text);
}

bool Save_Single_Alg(const std::string& alg, const FunctionRecord& a, const FunctionRecord& b, const FunctionRecord& c,
                     const FunctionRecord& d, bool ask, const std::string& path)
{
    return saveText(S_Format_mTn_AlgFun(alg, a, b, c, d), 2, ask, path);
}

bool LoadTo_Single_Alg_Edit(int64_t channel, int64_t layer, bool ask, const std::string& path)
{
    if (!validChannelAndLayer(channel, layer) || !readInto(2, ask, path))
        return false;
    // A file that is not a whole algorithm text is refused, changing nothing. Loaded, a file
    // without its algorithm chunk (damaged, or of another kind) would put its records, or zeros
    // for missing ones, into the layer's modulation settings and send the layer's old algorithm
    // again: the load would look done while the file's algorithm was lost. An algorithm chunk
    // of another length would go to the instrument as a malformed algorithm dump.
    const std::string& text = Xel_FileM_Module::FILEMANData;
    if (!isAlgorithmFile(text)) {
        refuseFile("The file is not an algorithm file of this editor", {{kAlgOpen, kAlgClose}, {kAlgFnOpen, kAlgFnClose}},
                   text);
        return false;
    }
    AlgorithmFile file = U_Format_Mtn_AlgFun(text);
    auto l = static_cast<std::size_t>(layer);
    // Entry by entry, A, B, C and D, with a turn of the event loop after each index.
    {
        platform::LongLoop loop;
        for (std::size_t i = 0; i < kRecordSize; ++i) {
            ModToVP_module::Mod_A_Box[l][i] = file.a[i];
            ModToVP_module::Mod_B_Box[l][i] = file.b[i];
            ModToVP_module::Mod_C_Box[l][i] = file.c[i];
            ModToVP_module::Mod_D_Box[l][i] = file.d[i];
            if (loop.accepted())
                loop.yield();
        }
    }
    if (editSendHooks.sendEditAlg)
        editSendHooks.sendEditAlg(channel, layer, file.alg, 1, true);
    if (editSendHooks.sendEditLayer)
        editSendHooks.sendEditLayer(channel, layer, std::string(), 5);
    return true;
}

bool LoadTo_Bank_Alg_File(bool ask, const std::string& path)
{
    // A file refused (no bank markers, damaged: said by the load) asks nothing: the question
    // would offer to transmit algorithms that were not loaded, and read as if the file had been.
    if (!LoadTo_Bank_Obj(1, Declaration_Module::MtnOBJ(), ask, path))
        return false;
    if ((Declaration_Module::ALG_Win > 0 || Declaration_Module::ALGBank_Win > 0) && bankLoadHooks.redrawAlgorithmLists)
        bankLoadHooks.redrawAlgorithmLists();
    if (Declaration_Module::ALGBank_Win > 0)
        offerTransmit(200, "Transmit Alg User Data?", "This may replace existing User Algs.", "the loaded algorithms");
    return true;
}

} // namespace Mtn_File_Module
