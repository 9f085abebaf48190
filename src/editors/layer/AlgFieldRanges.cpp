/*
 * Carries a block field's value range from the catalogue's tables to the layer control that edits
 * it. The four entry points differ only in control base.
 */
#include "editors/layer/AlgFieldRanges.h"

#include "controls/QvrVirPRGCont.h"
#include "editors/program/New_ProgramModule.h"
#include "model/Alg_Fun_Module.h"
#include "platform/Exceptions.h"

#include <string>

namespace Alg_Fun_Module {

namespace {

void setRange(int64_t controlBase, int64_t block, int64_t field)
{
    const std::optional<AlgFunctionTables::Range> range = AlgFunctionTables::Let_AlgModMinMax(Tables, block, field);
    // A field without a range leaves its control untouched, so that control need not exist.
    if (!range)
        return;
    // Base 600 with field 5 gives control 605; block plays no part here.
    QvrVirPRGCont* c = New_ProgramModule::QVRLAY(controlBase + field);
    if (!c)
        throw platform::NilObjectException("no layer control " + std::to_string(controlBase + field));
    c->SetMinMax(range->min, range->max);
}

} // namespace

void Let_AlgModMinMax0(int64_t block, int64_t field) { setRange(400, block, field); }
void Let_AlgModMinMax1(int64_t block, int64_t field) { setRange(500, block, field); }
void Let_AlgModMinMax2(int64_t block, int64_t field) { setRange(600, block, field); }
void Let_AlgModMinMax3(int64_t block, int64_t field) { setRange(700, block, field); }

} // namespace Alg_Fun_Module
