#include "files/ROM_Obj_Module.h"

#include "files/BankLoad.h"
#include "platform/BundleTexts.h"
#include "files/Load_Obj_from_File_Module.h"
#include "tables/Mtn_File_Module.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <QtGlobal>

namespace ROM_Obj_Module {

std::unique_ptr<MtnClass> rom_OBJECT;
bool rom_OBJECT_intialized = false;

namespace {

std::string g_report;

void fill(const char* file, bool (*reader)(MtnClass&))
{
    const std::string& text = BundleTexts::text(file);
    // The loader's input is the file's text, the empty text of a missing file too (a reader of
    // the empty text finds no chunk). Each reader works on its own copy; the kept bundle text
    // stays whole.
    Load_Obj_from_File_Module::LoadedDATA = text;
    if (text.empty()) {
        g_report += std::string("The factory file \"") + file + "\" is missing or empty.\n";
        return;
    }
    if (!reader(*rom_OBJECT))
        g_report += std::string("The factory file \"") + file + "\" was refused: " + Mtn_File_Module::LastLoadError +
                    ".\n";
}

bool readFXChains(MtnClass& s) { return Load_Obj_from_File_Module::LoadTo_FXChain_All(s, false); }

} // namespace

void Initialize_ROM_Obj()
{
    if (rom_OBJECT_intialized)
        return;
    rom_OBJECT = std::make_unique<MtnClass>();
    rom_OBJECT_intialized = true;
    g_report.clear();
    fill("Vorlan_Alg Data.dat", Load_Obj_from_File_Module::LoadTo_Alg_All);
    fill("Vorlan_FX Chain Data.dat", readFXChains);
    if (!g_report.empty())
        qWarning("built-in objects: %s", g_report.c_str());
}

const MtnClass& store()
{
    if (!rom_OBJECT)
        throw platform::NilObjectException("the built-in store has not been built");
    return *rom_OBJECT;
}

const std::string& LoadReport() { return g_report; }

void resetForTests()
{
    rom_OBJECT.reset();
    rom_OBJECT_intialized = false;
    g_report.clear();
}

} // namespace ROM_Obj_Module
