#pragma once
// The editor's document types: the name shown in the file dialogs and the one extension by
// which files of the kind are recognised. Two sets: the bank-data files of the minor object
// kinds (FileTypesObj) and the editor's main documents (FileTypes_Vor). Each accessor hands
// out the one instance of its type for the whole run. The instance is built on first use, so an
// accessor asked before the start-up's _Initialize (a file dialog or a test that runs early)
// still gets its type instead of nothing, which its caller would read as a missing object.
#include <string>
#include <vector>

struct DocumentType {
    std::string name;
    std::string extension; // with its leading dot
    // What is declared to the platform: no type, creator or MIME codes, no conformance list.
    std::string typeCode, creatorCode, mimeType;
    bool imported = true;
};

namespace FileTypesObj {
const DocumentType& KeyMapBankData();
const DocumentType& SongBankData();
const DocumentType& ShiftPatternBankData();
const DocumentType& VelocityPatternBankData();
const DocumentType& IntonationBankData();
const DocumentType& SampleBankData();
const DocumentType& ArpPresetBankData();
const DocumentType& CCSeqPresetBankData();
// Builds the set (safe to call more than once; the accessors build it on first use too).
void _Initialize();
} // namespace FileTypesObj

namespace FileTypes_Vor {
const DocumentType& F_BelmarAlg();
const DocumentType& F_BelmarAlgBank();
const DocumentType& F_BelmarAllData();
const DocumentType& F_BelmarFXChain();
const DocumentType& F_BelmarFXChainBank();
const DocumentType& F_BelmarFXPresetBank();
const DocumentType& F_BelmarMixerLibrary();
const DocumentType& F_BelmarMulti();
const DocumentType& F_BelmarMultiArrang();
const DocumentType& F_BelmarMultiBank();
const DocumentType& F_BelmarProgram();
const DocumentType& F_BelmarProgramArrang();
const DocumentType& F_BelmarProgramBank();
const DocumentType& F_BelmarProgramLayer();
const DocumentType& F_BelmarProgramLibrary();
const DocumentType& F_BelmarZuvProgram();
// The sixteen main types in their table order (the all-data type first, the program arrangement
// last): empty until _Initialize has run.
const std::vector<const DocumentType*>& pAllFileTypes();
// Builds the sixteen types and the list, once (a second call changes nothing).
void _Initialize();
} // namespace FileTypes_Vor
