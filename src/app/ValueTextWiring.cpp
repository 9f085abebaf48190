/*
 * Hands out callbacks in one call and computes no text itself: the FX text tables get their name
 * and value sources, the exception module gets two table functions in return, and the parameter
 * controls get their label provider.
 */
#include "app/ValueTextWiring.h"

#include "app/EditorLabels.h"

#include "tables/FXALGModule.h"
#include "tables/FXBoxValueTexts.h"
#include "tables/FXM_Exceptions_Module.h"
#include "tables/FXScaleTexts.h"
#include "tables/FXTextSources.h"
#include "tables/Modul_Module.h"
#include "model/VP_Module.h"

#include <memory>
#include <string>

namespace ValueTextWiring {

void install()
{
    FXTextSources::install({
        .paramName = [](int64_t algorithm, int64_t index) {
            // The catalogue pointer is tested at each call, not at installation, so the catalogue
            // may be made afterwards; while there is none, the name is empty.
            return FXALGModule::FX_Alg_Obj ? FXALGModule::FX_Alg_Obj->get_Param_Name(algorithm, index)
                                           : std::string();
        },
        .depthText = &FXM_Exceptions_Module::Let_FX_VALUELAB_X,
        .delayBeats = &FXM_Exceptions_Module::FXF_DlyTime,
        .fxModSourceName = &Modul_Module::get_FXModControl,
        .controlSourceName = &VP_Module::get_ModControl,
        .sentValue = &FXM_Exceptions_Module::Exception_Value_FXM,
        .noteName = {},
    });
    // The way back: these two are matched by position, not by field name as above, so their order
    // matters.
    FXM_Exceptions_Module::setValueTexts({&FX_Module::Let_FX_VALUELAB, &FX_Fun_Module::FXF_5400ct});
    // The parameter controls' value texts.
    controls::setLabelProvider(std::make_shared<EditorLabels>());
}

} // namespace ValueTextWiring
