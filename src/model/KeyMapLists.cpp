/*
 * Builds the key map lists that belong to a caption: fixed factory categories, plus All, Found and
 * User, which are worked out from the store. These meet in rows(), which turns a caption into IDs
 * and pairs each ID with its stored name. The category and built-in tables are created on first
 * use and stay unchanged after that, so no set-up call is needed. The clipboard functions at the
 * end pass key maps on to ObjectClipboards under one type code.
 */
#include "model/KeyMapLists.h"
#include "model/ObjectClipboards.h"

#include "model/MtnClass.h"
#include "platform/EventLoop.h"

#include <array>
#include <bitset>

namespace KeyMapLists {

namespace {

// A run of IDs first..last (a single ID has first == last).
struct Span {
    Int first;
    // Inclusive: the loops run while id <= last, so {50, 53} gives the four IDs 50 to 53.
    Int last;
};

struct Category {
    // Both the text handed out by categoryCaptions() and the key factoryList() looks up, so a
    // reworded caption no longer matches callers that pass the old one.
    const char* caption;
    std::vector<Span> spans;
};

// Span order becomes row order in rows() and need not ascend: Electric Piano gives 835 before 826.
// An ID may sit in several categories, as 825 does in Classic Key Misc and Synth Waveforms, but
// repeated within one category it would show twice, because nothing removes duplicates.
const std::vector<Category>& categories()
{
    static const std::vector<Category> table = {
        {"Piano", {{1, 42}, {1000, 1005}, {1033, 1033}, {1409, 1424}, {1793, 1796}, {1808, 1808}}},
        {"Electric Piano", {{50, 53}, {57, 63}, {800, 802}, {835, 835}, {826, 826}, {840, 841}, {845, 848},
                            {850, 852}, {2070, 2074}, {1425, 1456}, {2000, 2007}, {3223, 3225}, {3245, 3245},
                            {3256, 3256}}},
        {"Clavier", {{64, 67}, {830, 830}, {833, 834}, {68, 69}, {72, 74}, {2024, 2049}, {3203, 3203}, {3255, 3255}}},
        {"Classic Key Misc", {{810, 810}, {815, 815}, {820, 820}, {825, 825}}},
        {"Vox", {{120, 127}, {129, 141}, {186, 186}, {337, 337}, {1025, 1025}, {3226, 3226}, {3275, 3276},
                 {3279, 3281}}},
        {"Brass", {{90, 95}, {311, 326}, {1049, 1049}, {3211, 3216}, {3221, 3222}, {3231, 3232}, {3246, 3246},
                   {3297, 3297}}},
        {"Saxes", {{96, 102}}},
        {"Winds", {{187, 190}, {300, 310}, {898, 898}, {3254, 3254}}},
        {"Guitar", {{200, 208}, {333, 333}, {416, 420}, {423, 423}, {197, 199}, {209, 209}, {3201, 3202},
                    {3217, 3220}, {3248, 3249}, {3278, 3278}, {3301, 3301}}},
        {"Bass", {{210, 210}, {212, 220}, {3206, 3207}, {3227, 3230}, {3277, 3277}, {3286, 3286}, {3298, 3299}}},
        {"Synth Waveforms", {{150, 150}, {899, 899}, {909, 909}, {185, 185}, {435, 435}, {174, 184}, {825, 825},
                             {2069, 2069}, {3205, 3205}, {3208, 3210}, {3255, 3258}, {3269, 3271}, {3274, 3274},
                             {3279, 3280}, {3288, 3290}, {3293, 3300}, {3307, 3309}, {3311, 3314}}},
        {"Partials", {{151, 173}, {3266, 3268}, {3272, 3273}}},
        {"Organs", {{70, 70}, {75, 75}, {80, 89}, {341, 342}, {535, 535}, {3259, 3265}, {3282, 3285}, {3310, 3310}}},
        {"Drums", {{230, 249}, {372, 373}, {433, 433}, {457, 466}, {469, 469}, {536, 536}, {497, 521}, {529, 530},
                   {537, 542}, {548, 559}, {3456, 3459}, {3464, 3472}, {3477, 3530}}},
        {"Percussion", {{260, 275}, {280, 280}, {276, 278}, {369, 369}, {279, 279}, {346, 346}, {351, 359},
                        {370, 371}, {374, 382}, {425, 425}, {450, 456}, {485, 486}, {488, 488}, {490, 490},
                        {494, 494}, {496, 496}, {520, 520}, {522, 530}, {536, 536}, {538, 542}, {561, 583},
                        {585, 587}, {3233, 3233}, {3236, 3244}, {3250, 3252}, {3291, 3291}, {3302, 3306},
                        {3460, 3463}, {3473, 3476}, {3501, 3506}, {3531, 3651}}},
        {"Orch Percussion", {{71, 71}, {343, 344}, {347, 347}, {350, 350}, {352, 352}, {354, 356}, {358, 359},
                             {363, 383}, {488, 488}}},
        {"Mallets/Tuned Percussion",
         {{71, 71}, {274, 280}, {360, 362}, {384, 384}, {424, 424}, {520, 520}, {522, 522}, {528, 530}, {560, 560},
          {584, 584}, {1034, 1047}, {1200, 1200}, {2050, 2060}, {2072, 2072}, {3200, 3200}, {3204, 3204},
          {3236, 3236}, {3253, 3253}, {3302, 3305}, {3532, 3551}, {3556, 3556}, {3587, 3609}, {3615, 3616},
          {3619, 3628}, {3647, 3648}, {3650, 3651}}},
        {"GM Drums", {{470, 482}}},
        {"GM Percussion/SFX", {{414, 415}, {425, 425}, {64, 67}, {428, 434}, {538, 542}, {450, 455}, {483, 483},
                               {3562, 3562}}},
        {"Simple Strings", {{110, 113}, {327, 329}, {385, 387}, {394, 397}, {114, 117}, {3247, 3247}}},
        {"Solo Strings", {{400, 402}, {404, 406}, {408, 412}, {531, 532}, {357, 357}, {533, 534}}},
        {"String Sections - Full, Single Inst.", {{700, 701}, {705, 706}, {710, 711}, {715, 716}, {720, 721}}},
        {"String Sections - Divisi, Single Inst.", {{725, 726}, {730, 731}, {735, 736}, {740, 741}}},
        {"String Sections - Full, Multiple Inst.", {{744, 759}}},
        {"String Sections - Divisi, Multiple Inst.", {{764, 777}}},
        {"Ethnic/GM Misc", {{70, 70}, {187, 188}, {413, 415}, {423, 423}, {434, 434}, {538, 547}}},
        {"Silence", {{999, 999}, {1027, 1027}}},
        {"Other...", {{327, 329}, {592, 599}, {3235, 3235}, {3290, 3290}, {3292, 3293}, {3531, 3531},
                      {3553, 3555}, {3557, 3557}, {3562, 3562}}},
    };
    return table;
}

// The built-in factory set of the older user list (416 IDs).
constexpr Span kBuiltInFactory[] = {
    {1, 40}, {50, 53}, {57, 71}, {80, 88}, {90, 101}, {110, 113}, {120, 127}, {129, 138}, {150, 188},
    {200, 203}, {210, 210}, {212, 218}, {230, 249}, {260, 280}, {300, 308}, {311, 324}, {333, 333},
    {337, 337}, {341, 344}, {346, 347}, {350, 353}, {357, 387}, {394, 396}, {400, 402}, {404, 420},
    {423, 425}, {428, 435}, {450, 466}, {469, 483}, {485, 486}, {488, 488}, {490, 490}, {494, 494},
    {496, 496}, {520, 520}, {522, 536}, {700, 701}, {705, 706}, {710, 711}, {715, 716}, {720, 721},
    {725, 726}, {730, 731}, {735, 736}, {740, 741}, {744, 759}, {764, 777}, {800, 802}, {810, 810},
    {815, 815}, {820, 820}, {825, 825}, {830, 830}, {833, 834}, {840, 841}, {845, 848}, {850, 852},
    {899, 899},
};

// Expands the spans once into one bit per ID, so a membership test is a single lookup instead of a
// walk over the spans.
const std::bitset<kLastId + 1>& builtInSet()
{
    // One bit more than the last ID, so an ID is its own index; bit 0 stays clear because the
    // spans start at 1.
    static const std::bitset<kLastId + 1> set = [] {
        std::bitset<kLastId + 1> s;
        // bitset::set throws std::out_of_range past the last bit, so a span added to the table
        // must end at kLastId or below.
        for (const Span& r : kBuiltInFactory)
            for (Int id = r.first; id <= r.last; ++id)
                s.set(static_cast<std::size_t>(id));
        return s;
    }();
    return set;
}

// Neither this nor stored() checks the ID; callers must keep it within kFirstId to kLastId.
std::string storedName(const MtnClass& store, Int id) { return store.KeyMap[static_cast<std::size_t>(id)].Name(); }
bool stored(const MtnClass& store, Int id) { return store.KeyMap[static_cast<std::size_t>(id)].OK(); }

} // namespace

// Captions come in table order. All, Found and User are not among them, since rows() handles those
// itself.
const std::vector<std::string>& categoryCaptions()
{
    static const std::vector<std::string> captions = [] {
        std::vector<std::string> c;
        for (const Category& k : categories())
            c.emplace_back(k.caption);
        return c;
    }();
    return captions;
}

// The match is exact and case-sensitive: "Saxes" gives the seven IDs 96 to 102, "saxes" gives
// nullopt, which means no such category.
std::optional<IdList> factoryList(std::string_view caption)
{
    for (const Category& k : categories()) {
        if (caption != k.caption)
            continue;
        IdList ids;
        for (const Span& r : k.spans)
            for (Int id = r.first; id <= r.last; ++id)
                ids.push_back(id);
        return ids;
    }
    return std::nullopt;
}

// Goes by OK() alone, in ascending ID order; the name is not looked at here.
IdList found(const MtnClass& store)
{
    IdList ids;
    for (Int id = kFirstId; id <= kLastId; ++id)
        if (stored(store, id))
            ids.push_back(id);
    return ids;
}

IdList user(const MtnClass& store, const std::vector<bool>& factoryFilled)
{
    IdList ids;
    for (Int id = kFirstId; id <= kLastId; ++id) {
        const auto i = static_cast<std::size_t>(id);
        // The vector is indexed by ID. IDs past its end count as not factory, so an empty vector
        // makes every stored key map a user one.
        const bool factory = i < factoryFilled.size() && factoryFilled[i];
        if (stored(store, id) && !factory)
            ids.push_back(id);
    }
    return ids;
}

// The range is checked first because bitset::test throws std::out_of_range past its size, and a
// negative ID would convert to a huge index.
bool inBuiltInFactorySet(Int id) { return id >= 0 && id <= kLastId && builtInSet().test(static_cast<std::size_t>(id)); }

// Judges by the name, not by OK() as user() does. The built-in set holds 1 to 40 and goes on at
// 50, so a named key map at ID 41 is listed and one at ID 40 is not.
IdList builtInUser(const MtnClass& store)
{
    IdList ids;
    for (Int id = kFirstId; id <= kLastId; ++id)
        if (!inBuiltInFactorySet(id) && !storedName(store, id).empty())
            ids.push_back(id);
    return ids;
}

// The three computed captions are tried before the category table, and an unknown caption gives an
// empty result. All and Found keep rows with an empty name, while User and the categories drop
// them. With turns null the rows are the same, only without yielding.
std::vector<Row> rows(std::string_view caption, const MtnClass& store, const std::vector<bool>& factoryFilled,
                      platform::LongLoop* turns)
{
    std::vector<Row> out;
    auto turn = [turns] {
        if (turns)
            turns->yield();
    };
    // Hands over the ID count of a whole scan in one call, since found() and user() do not yield
    // while they run.
    auto passed = [turns](Int ids) {
        if (turns)
            turns->yield(ids);
    };
    auto named = [&](const IdList& ids) {
        for (Int id : ids) {
            // Comes before the checks, so IDs that end up without a row are counted too.
            turn();
            // An ID outside 1-8191 names no slot of the store: looking it up would run past it.
            if (id < kFirstId || id > kLastId)
                continue;
            std::string name = storedName(store, id);
            if (!name.empty())
                out.push_back({id, std::move(name)});
        }
    };
    if (caption == "All") {
        out.reserve(static_cast<std::size_t>(kLastId));
        for (Int id = kFirstId; id <= kLastId; ++id) {
            // A slot that is not stored keeps its row with an empty name, so row index 0 holds ID
            // 1 and index n holds ID n + 1.
            out.push_back({id, stored(store, id) ? storedName(store, id) : std::string()});
            turn();
        }
    } else if (caption == "Found") {
        for (Int id : found(store))
            out.push_back({id, storedName(store, id)});
        passed(kLastId - kFirstId + 1);
    } else if (caption == "User") {
        // The ID list is complete before named() starts yielding; names are read after that, one
        // ID at a time.
        const IdList ids = user(store, factoryFilled);
        passed(kLastId - kFirstId + 1);
        named(ids);
    } else if (auto list = factoryList(caption)) {
        named(*list);
    }
    return out;
}

} // namespace KeyMapLists

namespace KeyMapClipboard {

// The key map clipboard is the key map kind's clipboard of every object list.
void copy(const ObjKeyMapClass& keyMap) { ObjectClipboards::copy(ObjKeyMapClass::kKind.typeCode, keyMap); }
const ObjKeyMapClass* held()
{
    // The pointer form of dynamic_cast gives null for a null pointer or an object of another type,
    // so callers must test the result.
    return dynamic_cast<const ObjKeyMapClass*>(ObjectClipboards::held(ObjKeyMapClass::kKind.typeCode));
}
// Must use the same type code as copy() and held(), or it would act on another kind's clipboard.
void clear() { ObjectClipboards::clear(ObjKeyMapClass::kKind.typeCode); }

} // namespace KeyMapClipboard
