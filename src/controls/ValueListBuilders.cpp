/*
 * Turns one parameter into the list of values it can take, each paired with its display text. The
 * usual path is fromControl, which copies a control's fields into a ListSource, then
 * buildForDomain, which picks the builder by domain code, then a builder, which mostly picks a
 * text function and hands it to walk. The layer, key map, song and program choices loop over
 * layers or stored objects instead, and some controls call builders such as MakeLMX or MakeMAFX
 * directly. A false result means that no list exists for the request, while a missing object store
 * or edit buffer is reported by an exception.
 */
#include "controls/ValueListBuilders.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "controls/QvrVirPRGCont.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace ValueListBuilders {

using controls::labels;

namespace {

// The value walk: MinX..MaxX rising; a value whose text is empty gets no entry.
template <typename TextOf>
bool walk(ValueList& list, const ListSource& src, TextOf textOf)
{
    // Only this local end is cut; src keeps its full range. When MaxX lies below MinX the loop
    // does not run, and the result is an empty list that still counts as built.
    Int last = src.MaxX;
    if (src.MaxX >= src.MinX && src.MaxX - src.MinX >= kMaxWalk) {
        controls::logLine("value list: range " + std::to_string(src.MinX) + ".." + std::to_string(src.MaxX) +
                          " cut to " + std::to_string(kMaxWalk) + " values");
        // The cut keeps exactly kMaxWalk values, counted from MinX: for 0..2000000 the last value
        // walked is 1048575.
        last = src.MinX + kMaxWalk - 1;
    }
    platform::LongLoop loop;
    for (Int v = src.MinX; v <= last; ++v) {
        list.add(textOf(v), v);
        loop.yield();
    }
    // Always true, so a builder can return the walk's result directly as "this parameter has a
    // list", even if every text was empty.
    return true;
}

std::string num(Int v) { return std::to_string(v); }

} // namespace

// Three runs of seven numbers, each 16 above the one before (28-34, 44-50, 60-66), plus 88-90 and
// 93-95. No number here is also in isPercent, so the order in which Make_LAY asks the two makes no
// difference.
bool isEnvelopeTime(Int n)
{
    return (n >= 28 && n <= 34) || (n >= 44 && n <= 50) || (n >= 60 && n <= 66) || n == 88 || n == 89 || n == 90 ||
           n == 93 || n == 94 || n == 95;
}

bool isPercent(Int n) { return (n >= 35 && n <= 40) || (n >= 51 && n <= 57) || (n >= 67 && n <= 73) || n == 144; }

// Overwrites all four editor fields at each call, so a ListSource used again cannot keep the layer
// count of an earlier channel.
void readCurrent(ListSource& src)
{
    src.currentChannel = Declaration_Module::CUR_CHANNEL;
    src.currentLayer = Declaration_Module::CUR_LAYER;
    src.programLayers = 0;
    // Missing is assumed first and withdrawn only once a buffer is found, so a channel number out
    // of range and an empty slot both end with 0 layers and the flag set.
    src.programMissing = true;
    const Int ch = src.currentChannel;
    // The lower bound has to be tested before the cast below, which would turn a negative channel
    // into a huge index.
    if (ch >= 0 && ch < static_cast<Int>(Program_Banks_Module::MtnEDIT.size())) {
        auto& edit = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(ch)];
        if (edit) {
            src.programLayers = edit->ProgramLayerNo;
            src.programMissing = false;
        }
    }
}

// Takes a snapshot: later changes to the control do not reach the ListSource. DomainType is not
// copied, so the caller passes it to buildForDomain separately. The given channel goes to xChan,
// which Make_COM reads, while Make_Zuv uses the editor's currentChannel from readCurrent; the two
// may differ.
ListSource fromControl(QvrVirPRGCont& c, Int channel)
{
    ListSource s;
    s.MinX = c.Min;
    s.MaxX = c.Max;
    s.xIndex = c.xIndex;
    s.xChan = channel;
    s.Domain = c.Domain;
    s.Param = c.Param;
    s.MixP = c.MixP;
    s.Group = c.Group;
    s.Display_Type = c.Display_Type;
    s.Unit_type = c.Unit_type;
    s.DB_ON = c.DB_ON;
    s.OldValue = c.mValue;
    s.Caption = c.ValueLabel;
    // Only FX modulation cells of group 7 need these two extra values, which pMakeFX_MOD hands to
    // its text function. For other controls both stay 0.
    if (c.DomainType == controls::kFxModulation && c.Group == 7) {
        s.exceptionCode = c.FXM_Exceptions();
        controls::ValueQuery q;
        q.source = controls::Source::MOD_BoxFXID;
        q.index = c.xIndex;
        controls::ParameterDomain* page = controls::domain(c.DomainType);
        // A domain without a page and a page without an answer both give nullopt. That is only
        // logged: fxAlgorithm stays 0 and the list is then built with algorithm 0.
        auto a = page ? page->readValue(c, q) : std::nullopt;
        if (a)
            s.fxAlgorithm = *a;
        else
            controls::logLine("value list: the algorithm of FX modulation row " + std::to_string(c.xIndex) +
                              " is not known");
    }
    readCurrent(s);
    return s;
}

// The list is left untouched when this returns false for an unknown domain. Make_FXF and Make_MST
// can also return false, for a group they have no builder for.
bool buildForDomain(Int domainType, ValueList& list, ListSource& src)
{
    switch (domainType) {
    case controls::kCommon: return Make_COM(list, src);
    case controls::kFxModulation: return Make_FXF(list, src);
    case controls::kFxBox: return Make_FXR(list, src);
    case controls::kOrganLayer: return Make_Zuv(list, src);
    case controls::kLayer: return Make_LAY(list, src);
    case controls::kMaster: return Make_MST(list, src);
    case controls::kSetup: return Make_STP(list, src);
    default: return false;
    }
}

// ---- program common, organ, layer, setup ----------------------------------------------------

bool Make_COM(ValueList& list, ListSource& src)
{
    // This kind is a plain number whose negative values all read "NONE": -1 gives "NONE", 0 gives
    // "0". It is tested before the parameter number and so overrides it.
    if (src.Domain == 99)
        return walk(list, src, [](Int v) { return v < 0 ? std::string("NONE") : num(v); });
    const Int x = src.xIndex;
    // The FX chain and song choices use the list form of their texts: empty for an unnamed object.
    const Int code = (x == 84 || x == 96 || x == 108 || x == 8) ? x + 1000 : x;
    return walk(list, src, [&](Int v) { return labels().Let_PrgCommon_Label(src.xChan, code, v); });
}

bool Make_Zuv(ValueList& list, ListSource& src)
{
    switch (src.Param) {
    // The shown number runs against the stored one: with MaxX 127, value 0 reads "127" and value
    // 127 reads "0".
    case 25: return walk(list, src, [&](Int v) { return num(src.MaxX - v); });
    case 18:
        // The number comes before the label, so the text is never empty and every value in the
        // range gets an entry.
        return walk(list, src, [&](Int v) { return num(v) + labels().Let_Zuv_Label(src.currentChannel, 18, v); });
    default:
        return walk(list, src, [&](Int v) { return labels().Let_Zuv_Label(src.currentChannel, src.Param, v); });
    }
}

// The order of the tests matters: a DSP function field (Domain 5) is recognised first, whatever
// its number, and only then do the special parameter numbers count. The layer and key map choices
// ignore MinX..MaxX; the remaining cases walk it.
bool Make_LAY(ValueList& list, ListSource& src)
{
    const Int x = src.xIndex;
    if (src.Domain == 5) {
        const Int block = src.MixP;
        // The parameter number holds the block and the field together, 100 numbers to a block from
        // 400 on: x = 523 with block 1 gives field 23. MakeLMX gets the field number itself and
        // skips this step.
        const Int field = x - 400 - 100 * block;
        return walk(list, src, [&](Int v) { return labels().Let_AlgMod_Label(block, field, v); });
    }
    if (x == 301) {
        // 127 is the stored value for no layer. It lies outside the rising order of the entries
        // that follow.
        list.add("NONE", 127);
        // The layers come from the current channel's edit buffer: without one the list fails
        // here, after its "NONE" entry.
        if (src.programMissing)
            throw platform::NilObjectException("value list: no program edit buffer for the current channel");
        platform::LongLoop loop;
        for (Int m = 0; m < src.programLayers; ++m) {
            // The current layer is left out of its own choice. Texts count from 1 and values from
            // 0: with three layers and layer 1 current, the entries are "1" for 0 and "3" for 2.
            if (m != src.currentLayer)
                list.add(num(m + 1), m);
            loop.yield();
        }
        return true;
    }
    if (x == 0 || x == 1) {
        if (!Declaration_Module::MtnOBJ)
            throw platform::NilObjectException("value list: no object store for the key maps");
        const MtnClass& store = *Declaration_Module::MtnOBJ;
        // By name first, so typing a name finds it; then by number and name. Every key map that
        // holds data has both entries, an unnamed one too.
        platform::LongLoop loop;
        for (Int id = 0; id <= 999; ++id) {
            if (store.KeyMap[id].OK())
                list.addAlways(store.KeyMap[id].Name(), id);
            loop.yield();
        }
        // The second pass gives the same ids again under a different text, so one value has two
        // entries and the number of entries is twice the number of key maps found.
        for (Int id = 0; id <= 999; ++id) {
            if (store.KeyMap[id].OK())
                list.addAlways(num(id) + "  " + store.KeyMap[id].Name(), id);
            loop.yield();
        }
        return true;
    }
    if (isEnvelopeTime(x))
        return walk(list, src, [](Int v) { return labels().PEPASR(v); });
    if (isPercent(x))
        return walk(list, src, [](Int v) { return labels().PEPPERCENT(v); });
    // 1277 asks for the list form of the text of 277. MakeLMX handles 277 before it comes here,
    // because it wants the plain form.
    const Int code = x == 277 ? 1277 : x;
    return walk(list, src, [&](Int v) { return labels().Let_Layer_Label(0, 0, code, v); });
}

// Numbering starts at 1 whatever MinX is, since 0 is shown by the first entry, whose stored value
// is 65535. A song whose text comes back empty is skipped, and a MaxX below 1 leaves "0 NONE"
// alone.
bool songList(ValueList& list, ListSource& src)
{
    list.add("0 NONE", 65535);
    platform::LongLoop loop;
    for (Int id = 1; id <= std::min<Int>(src.MaxX, kMaxWalk); ++id) {
        list.add(labels().PEPSONGNAMEclean(id), id);
        loop.yield();
    }
    return true;
}

bool Make_STP(ValueList& list, ListSource& src)
{
    switch (src.xIndex) {
    // The program list ignores the range in src and overwrites it, along with the current value
    // and caption.
    case 93: return MakePrgNo(list, src);
    case 472:
        // This parameter gets two runs: first the label texts over MinX..MaxX, then the bare
        // numbers 1..MaxX. A value with a label can therefore be found by either text.
        walk(list, src, [&](Int v) { return labels().Let_Setup_Label(src.Param, v); });
        {
            platform::LongLoop loop;
            for (Int k = 1; k <= std::min<Int>(src.MaxX, kMaxWalk); ++k) {
                list.addAlways(num(k), k);
                loop.yield();
            }
        }
        return true;
    case 460: return songList(list, src);
    default: return walk(list, src, [&](Int v) { return labels().Let_Setup_Label(src.Param, v); });
    }
}

// Differs from Make_LAY in three cases: DSP fields, the two mix levels 290 and 291, and 277.
// Everything else is delegated. For the layer choice 301, src must have been through readCurrent:
// a fresh ListSource has 0 layers and no missing flag, so its list would hold just "NONE".
bool MakeLMX(ValueList& list, ListSource& src)
{
    const Int n = src.xIndex;
    if (src.Domain == 5) {
        const Int block = src.MixP;
        return walk(list, src, [&](Int v) { return labels().Let_AlgMod_Label(block, n, v); });
    }
    if (n == 290 || n == 291) {
        const bool db = src.DB_ON;
        // In dB the stored value is offset by 96, so 96 reads "0 dB" and 90 reads "-6 dB";
        // otherwise 96 reads "96 %".
        return walk(list, src, [db](Int v) { return db ? num(v - 96) + " dB" : num(v) + " %"; });
    }
    // The layer choice, key maps, envelope times, percentages and layer texts as in the layer list
    // (n is the parameter itself, so no FX chain list form is asked for).
    if (n == 277)
        return walk(list, src, [&](Int v) { return labels().Let_Layer_Label(0, 0, n, v); });
    // Works on a copy, so the caller's Domain stays as it was.
    ListSource s = src;
    s.Domain = 0;
    const bool built = Make_LAY(list, s);
    return built;
}

// Only the song choice differs from Make_STP: songList drops unnamed songs, this one keeps them.
bool MakeSTP(ValueList& list, ListSource& src)
{
    if (src.xIndex != 460)
        return Make_STP(list, src);
    // Every song number has its entry, named or not: the number, one blank and the stored name.
    // A number past the store's song slots (0-8191) is the out-of-bounds failure.
    if (!Declaration_Module::MtnOBJ)
        throw platform::NilObjectException("value list: no object store for the songs");
    const MtnClass& store = Declaration_Module::MtnOBJ();
    list.add("0 NONE", 65535);
    platform::LongLoop loop;
    for (Int id = 1; id <= src.MaxX; ++id) {
        list.addAlways(num(id) + " " + store.Song[id].Name(), id);
        loop.yield();
    }
    return true;
}

// ---- master ----------------------------------------------------------------------------------

bool Make_MST(ValueList& list, ListSource& src)
{
    switch (src.Group) {
    case 31: case 32: case 33: case 34: case 35: return pMakeMST_TABMID(list, src);
    case 1: case 3: case 5: return pMakeMST_EQCOMP(list, src);
    case 7: case 11: case 13: case 19: case 21: case 23: case 25: case 27: case 29: return pMakeMST_FXOVER(list, src);
    default: return false;
    }
}

bool pMakeMST_TABMID(ValueList& list, ListSource& src)
{
    // Setups and songs by their list form: only named ones.
    const Int code = src.Param == 200 ? 1200 : src.Param == 220 ? 1220 : src.Param;
    return walk(list, src, [&](Int v) { return labels().Let_MASTER_Label(code, v); });
}

bool pMakeMST_EQCOMP(ValueList& list, ListSource& src)
{
    return walk(list, src, [&](Int v) { return labels().Let_Setup_Label(src.Param, v); });
}

// Master FX controls share the setup label function; only 101 is asked for under another code,
// 1101.
bool pMakeMST_FXOVER(ValueList& list, ListSource& src)
{
    const Int code = src.Param == 101 ? 1101 : src.Param;
    return walk(list, src, [&](Int v) { return labels().Let_Setup_Label(code, v); });
}

// ---- FX ----------------------------------------------------------------------------------------

bool Make_FXF(ValueList& list, ListSource& src)
{
    switch (src.Group) {
    case 3: return pMakeFX_FUN(list, src);
    case 5: return pMakeFX_LFO(list, src);
    case 7: return pMakeFX_MOD(list, src);
    default: return false;
    }
}

bool pMakeFX_FUN(ValueList& list, ListSource& src)
{
    // Keyed by the parameter number: the FX functions are numbered like the layer functions.
    return walk(list, src, [&](Int v) { return labels().Let_Layer_Label(0, 0, src.xIndex, v); });
}

// Keyed by Param, unlike pMakeFX_FUN above, which uses xIndex with the same text function.
bool pMakeFX_LFO(ValueList& list, ListSource& src)
{
    return walk(list, src, [&](Int v) { return labels().Let_Layer_Label(0, 0, src.Param, v); });
}

// Relies on fxAlgorithm and exceptionCode, which fromControl fills in; a ListSource made another
// way must set them itself.
bool pMakeFX_MOD(ValueList& list, ListSource& src)
{
    return walk(list, src, [&](Int v) {
        return labels().Let_FXMOD_VALUELAB(src.fxAlgorithm, src.Param, src.Display_Type, src.Unit_type, v,
                                           src.exceptionCode);
    });
}

bool Make_FXR(ValueList& list, ListSource& src)
{
    return walk(list, src, [&](Int v) { return labels().Let_FX_VALUELAB(src.Display_Type, src.Unit_type, v); });
}

// ---- programs, plain numbers, send knobs, routing buttons ------------------------------------

bool MakePrgNo(ValueList& list, ListSource& src)
{
    if (!Declaration_Module::MtnOBJ)
        throw platform::NilObjectException("value list: no object store for the programs");
    const MtnClass& store = *Declaration_Module::MtnOBJ;
    platform::LongLoop loop;
    for (Int n = 1; n <= 8191; ++n) {
        if (store.Program[n].OK())
            list.addAlways(num(n) + " " + store.Program[n].Name(), n);
        loop.yield();
    }
    // The served object's state is reset to match the new list: value 1 and no caption.
    src.MinX = 1;
    src.MaxX = list.Count();
    src.OldValue = 1;
    src.Caption.clear();
    return true;
}

bool MakeFXC(ValueList& list, ListSource& src)
{
    // The FX common text of code 0 is the plain number.
    return walk(list, src, [](Int v) { return num(v); });
}

bool MakeMAFX(ValueList& list, ListSource& src, const controls::KnobRow& row, Int k)
{
    // Range and index are written before the table lookups, so they are already changed if a
    // lookup throws.
    src.IndexX = k;
    src.MinX = row.Min;
    src.MaxX = row.Max;
    // Knob k's entry of one of the row's tables: a knob the row lacks fails out of bounds there.
    const auto at = [k](const auto& v, const char* table) {
        if (k < 0 || static_cast<std::size_t>(k) >= v.size())
            throw platform::OutOfBoundsException("knob " + std::to_string(k) + " of a send knob row's " + table);
        return v[static_cast<std::size_t>(k)];
    };
    src.OldValue = at(row.mValue, "values");
    src.Caption = at(row.ValueLabel, "value texts");
    switch (row.ParamType) {
    case 0: return walk(list, src, [](Int v) { return num(v); });
    case 1: return walk(list, src, [](Int v) { return num(v) + " dB"; });
    case 2:
        return walk(list, src, [&](Int v) {
            // The flag is looked up only for this type, so a row of another type may have a
            // shorter flag table without failing.
            if (at(row.dBt, "percent flags") != 0)
                return num(v) + " %";
            // Without the percent flag 0 means off and other values are offset by 96: 1 reads "-95
            // dB", 96 reads "0 dB". In type 3 below, 0 is an ordinary level, "-96 dB", and only -1
            // is special.
            return v == 0 ? std::string("OFF") : num(v - 96) + " dB";
        });
    case 3: return walk(list, src, [](Int v) { return v == -1 ? std::string("PRG") : num(v - 96) + " dB"; });
    // An unknown type gives an empty list but still reports success, with range, value and caption
    // already taken from the row.
    default: return true;
    }
}

bool MakeFXMST(ValueList& list, ListSource& src, const controls::RoutingButton& button)
{
    src.MinX = 0;
    src.OldValue = button.Value;
    src.Caption = button.ValueLabel;
    // The row is the button's type and the column is the stored value, so one word can stand for
    // different values: "Post" is 0 in row 1 and 1 in row 3. A nullptr marks a column without a
    // choice.
    static const char* const kRows[4][3] = {
        {"Main", "Sub", nullptr},
        {"Post", "Pre", nullptr},
        {"Auto", "Main", "Sub"},
        {"Prg", "Post", "Pre"},
    };
    // An unknown type gets the empty range 0..-1 and no entries. The check also guards the table
    // index below.
    if (button.TypeX < 0 || button.TypeX > 3) {
        src.MaxX = -1;
        return true;
    }
    platform::LongLoop loop;
    for (Int i = 0; i < 3; ++i) {
        if (const char* t = kRows[button.TypeX][i])
            list.add(t, i);
        loop.yield();
    }
    src.MaxX = list.Count();
    return true;
}

} // namespace ValueListBuilders
