/*
 * Builds the document types for file dialogs and file recognition, each as a static inside its own
 * getter. Any call to a getter therefore yields the same object, and its address stays valid for
 * the rest of the run. The main types are also collected by address in a list that stays empty
 * until its _Initialize has run, while the bank-data types have getters but no list.
 */
#include "files/DocumentTypes.h"

namespace {
// The three empty braces are the type, creator and MIME codes, in the member order of
// DocumentType. A member added to the struct before them shifts these values.
DocumentType make(const char* name, const char* extension) { return DocumentType{name, extension, {}, {}, {}, true}; }
} // namespace

// Each type is made on its getter's first call and kept for the run, so a getter never hands out
// an empty type: a dialog that asked for one before start-up registered them would otherwise
// fail on it. _Initialize still makes them all, in their order, before the application runs.
#define DOCUMENT_TYPE(NAMESPACE, ACCESSOR, NAME, EXTENSION)                                       \
    const DocumentType& NAMESPACE::ACCESSOR()                                                      \
    {                                                                                              \
        static const DocumentType type = make(NAME, EXTENSION);                                    \
        return type;                                                                               \
    }

// Each use expands to a complete function definition, so it takes no semicolon. The extension
// keeps its leading dot.
DOCUMENT_TYPE(FileTypesObj, KeyMapBankData, "Key Map Bank Data", ".tmap")
DOCUMENT_TYPE(FileTypesObj, SongBankData, "Song Bank Data", ".tsng")
DOCUMENT_TYPE(FileTypesObj, ShiftPatternBankData, "Shift Pattern Bank Data", ".tspb")
DOCUMENT_TYPE(FileTypesObj, VelocityPatternBankData, "Velocity Pattern Bank Data", ".tvsb")
DOCUMENT_TYPE(FileTypesObj, IntonationBankData, "Intonation Bank Data", ".tint")
DOCUMENT_TYPE(FileTypesObj, SampleBankData, "Sample Bank Data", ".tsmp")
DOCUMENT_TYPE(FileTypesObj, ArpPresetBankData, "Arp Preset Bank Data", ".tarpbank")
DOCUMENT_TYPE(FileTypesObj, CCSeqPresetBankData, "CC Seq Preset Bank Data", ".tccsbank")

DOCUMENT_TYPE(FileTypes_Vor, F_BelmarAlg, "Vorlan Algorithm", ".vorlan_ag")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarAlgBank, "Vorlan Algorithm Bank", ".vorlan_ab")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarAllData, "Vorlan All Data", ".vorlank")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarFXChain, "Vorlan FX Chain", ".vorlan_fx")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarFXChainBank, "Vorlan FX Chain Bank", ".vorlan_xb")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarFXPresetBank, "Vorlan Preset Bank ", ".vorlan_xf")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarMixerLibrary, "Vorlan Mixer Library", ".vorlan_mix")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarMulti, "Vorlan Multi", ".vorlan_mt")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarMultiArrang, "Vorlan Multi Arrangement", ".vorlan_mlt")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarMultiBank, "Vorlan Multi Bank", ".vorlan_mb")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarProgram, "Vorlan Program", ".vorlan_pr")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarProgramArrang, "Vorlan Program Arrangement", ".vorlan_prg")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarProgramBank, "Vorlan Program Bank", ".vorlan_pb")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarProgramLayer, "Vorlan Program Layer", ".vorlan_lr")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarProgramLibrary, "Vorlan Program Library", ".vorlan_prl")
DOCUMENT_TYPE(FileTypes_Vor, F_BelmarZuvProgram, "Vorlan Zuv Program", ".vorlan_zuv")

#undef DOCUMENT_TYPE

void FileTypesObj::_Initialize()
{
    // The calls are made only for their side effect of building the static, and the returned
    // references are dropped. A repeated call finds the statics built and changes nothing.
    KeyMapBankData();
    SongBankData();
    ShiftPatternBankData();
    VelocityPatternBankData();
    IntonationBankData();
    SampleBankData();
    ArpPresetBankData();
    CCSeqPresetBankData();
}

namespace FileTypes_Vor {

namespace {
// Being a function-local static, the list exists as soon as it is asked for, whatever the start-up
// order.
std::vector<const DocumentType*>& allTypes()
{
    static std::vector<const DocumentType*> list;
    return list;
}
} // namespace

// This hands out the live list: a reference taken before _Initialize shows the entries once it has
// run.
const std::vector<const DocumentType*>& pAllFileTypes() { return allTypes(); }

void _Initialize()
{
    // A filled list is left alone, so iterators held by callers stay valid.
    if (!allTypes().empty())
        return;
    // The order here is the index order callers see. The pointers stay good because each getter
    // returns a static, not a temporary.
    allTypes() = {&F_BelmarAllData(),       &F_BelmarProgramBank(),    &F_BelmarProgram(),
                  &F_BelmarAlgBank(),       &F_BelmarFXChainBank(),    &F_BelmarFXChain(),
                  &F_BelmarMultiBank(),     &F_BelmarMulti(),          &F_BelmarAlg(),
                  &F_BelmarFXPresetBank(),  &F_BelmarZuvProgram(),     &F_BelmarProgramLayer(),
                  &F_BelmarProgramLibrary(), &F_BelmarMixerLibrary(),  &F_BelmarMultiArrang(),
                  &F_BelmarProgramArrang()};
}

} // namespace FileTypes_Vor
