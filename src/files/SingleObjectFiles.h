#pragma once
// Files of one object: a program (edited or stored), one layer of an edited program, a stored
// multi, and single algorithms with the function values of their four DSP blocks. A file holds
// the object's chunk and nothing else. Loading a layer or an algorithm file puts the object into
// a channel's edit buffer and sends it; a file that is not of its type is reported and changes
// nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class FXChainClass;
class MtnProgClass;

namespace Mtn_File_Module {

// What loading into the edit buffer asks of the transmit side; unset, nothing is sent.
struct EditSendHooks {
    // The layer image becomes layer `layer` of the channel's edit buffer and goes to the
    // instrument (an empty image: the layer's current image is sent again). False when the
    // image was refused and nothing was sent.
    std::function<bool(int64_t channel, int64_t layer, const std::string& image, int64_t mode)> sendEditLayer;
    // The algorithm data (29 bytes, 7-bit form) becomes the layer's algorithm and is sent.
    std::function<void(int64_t channel, int64_t layer, const std::string& alg, int64_t mode, bool apply)> sendEditAlg;
    // The layer window's "do not request the layer on activation" flag, around the dialog.
    std::function<void(bool)> setLayerWindowNoDump;
};
extern EditSendHooks editSendHooks;

// ---- Programs, layers, multis ----
bool Save_Single_Program(MtnProgClass& program, bool ask, const std::string& path);
bool Save_Single_Program_ROM(int64_t id, bool ask, const std::string& path);
bool Save_Single_Layer(MtnProgClass& program, int64_t layer, bool ask, const std::string& path);
bool Save_Single_Setup_ROM(int64_t id, bool ask, const std::string& path);
// "Layer*Dat>" + nnn + the layer packed for SysEx + "<Layer*Dat" + nnn.
std::string S_Format_Mtn_Layer(MtnProgClass& program, int64_t layer);
// The data of the first layer chunk (layer < 0) or of layer `layer`'s chunk; empty when absent.
std::string U_Format_Mtn_Layer(const std::string& text, int64_t layer);
// Loads a layer file into layer `layer` of the channel's edit buffer and sends it. False when
// cancelled or refused (reported).
bool LoadTo_Single_Layer_Edit(int64_t channel, int64_t layer, bool ask, const std::string& path);

// ---- FX chains ----
// Writes the chain's chunk (ID 0) after checking that it is complete (else the check's message
// is shown and nothing is written).
bool Save_Single_FXChain(const FXChainClass* chain, bool ask, const std::string& path);
// Loads an FX-chain file and sends it to the instrument's edit buffer. False when cancelled or
// refused (reported).
bool LoadTo_Single_FXChain_Edit(bool ask, const std::string& path);

// ---- Algorithms ----
using FunctionRecord = std::array<int64_t, 15>;
struct AlgorithmFile {
    std::string alg; // 29 bytes: the 24-byte image in 7-bit form and F7
    FunctionRecord a{}, b{}, c{}, d{};
};
std::string S_Format_mTn_AlgFun(const std::string& alg, const FunctionRecord& a, const FunctionRecord& b,
                                const FunctionRecord& c, const FunctionRecord& d);
// Reads a single algorithm text; entries above 127 come back negative (the signed modulation
// amounts), missing entries as 0.
AlgorithmFile U_Format_Mtn_AlgFun(const std::string& text);
// True when text is a complete single algorithm text.
bool isAlgorithmFile(const std::string& text);
// The algorithm data of the first algorithm chunk: a 33-byte body gives its last 29 bytes, a
// 24-byte body itself; any other length leaves alg as it was.
void U_Format_Mtn_Alg(const std::string& text, std::string& alg);
// The body of algorithm id's chunk in a bank text, or empty.
std::string U_Format_Mtn_Alg_One(const std::string& text, int64_t id);
bool Save_Single_Alg(const std::string& alg, const FunctionRecord& a, const FunctionRecord& b, const FunctionRecord& c,
                     const FunctionRecord& d, bool ask, const std::string& path);
// Loads a single algorithm file into layer `layer` of the channel: the modulation boxes, the
// layer's algorithm and the instrument. False when cancelled or refused (reported).
bool LoadTo_Single_Alg_Edit(int64_t channel, int64_t layer, bool ask, const std::string& path);
// Loads an algorithm bank file into the main store and, with the algorithm bank window open,
// offers to send it. False when cancelled or refused (reported).
bool LoadTo_Bank_Alg_File(bool ask, const std::string& path);

} // namespace Mtn_File_Module
