// The object selectors as their callers open them: the FX chain selector on a program's insert
// chain with a chain chosen (its boxes beside the list), on a category and with the usage panel;
// the song selector; the FX preset selector; the program chooser for the pads' program.
#include "ScreenshotRegistry.h"

#include "controls/FX_Xat_selector.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/select/FXSelect.h"
#include "editors/select/FXSelectPstID.h"
#include "editors/select/ProgSelect.h"
#include "editors/select/SongSelect.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/Program_Banks_Module.h"
#include "tables/FXALGModule.h"

#include <QApplication>

#include <map>
#include <memory>

namespace {

using Int = int64_t;

// Fills the shared object store with made-up presets, chains, songs and programs, then opens one
// selector after another on them and saves its picture. The image builders lay out raw bytes
// behind a 20-byte name, and fillStore copies the results into fixed slots. Presets have to be
// registered before chains are built, because chain() looks up each box's preset through
// presetOf(). The sheet fills the store first, since the ids it then selects, such as chain 4099
// or song 4097, are the slots written there.
platform::ByteBuffer named(const std::string& name, std::size_t body)
{
    std::string n = name;
    // Pads or cuts the name to its fixed field: "Big Hall" becomes 8 characters and 12 zero bytes,
    // so the body starts at offset 20 whatever the name.
    n.resize(20, '\0');
    platform::ByteBuffer image = platform::ByteBuffer::fromString(n);
    image.append(platform::ByteBuffer(body));
    return image;
}

// The stored FX preset of each algorithm used below.
std::map<Int, Int>& presetOf()
{
    static std::map<Int, Int> m;
    return m;
}

// The first box starts at offset 374: 20 bytes of name, 5 of header and 349 of base. Each box adds
// 10 bytes, so the five-box "Vocal Chain" is 424 bytes long.
platform::ByteBuffer chain(const std::string& name, const std::vector<Int>& algorithms)
{
    platform::ByteBuffer image = named(name, 0);
    image.append(platform::ByteBuffer::fromBytes({5, 6, 0, 0, 20}));
    platform::ByteBuffer base(349);
    // The box count lands at offset 373, the byte just before the first box, and has to match the
    // boxes appended below.
    base.setByte(348, static_cast<int>(algorithms.size()));
    image.append(base);
    int k = 0;
    for (Int alg : algorithms) {
        platform::ByteBuffer box(8);
        // operator[] adds a 0 for an algorithm without an entry, so a chain built before the
        // presets would point its boxes at preset 0.
        box.setUInt16(0, unsigned(presetOf()[alg]));
        ++k;
        box.setUInt16(4, unsigned(alg));
        box.setUInt16(6, 1);
        box.append(platform::ByteBuffer::fromBytes({0, 1}));
        image.append(box);
    }
    return image;
}

// Gives the first algorithm of the category, or 1 when none has it. Codes are compared whole, so
// the padding space in "DLY " and "EQ  " counts.
Int algorithmOf(const std::string& code)
{
    for (Int a = 1; a <= FX_Alg_Class::kLastBlock; ++a)
        if (FXALGModule::FX_Alg_Obj->algCategory(a) == code)
            return a;
    return 1;
}

void fillStore(MtnClass& store)
{
    // algorithmOf() dereferences this table, so it has to exist before the first lookup; one that
    // is already there is kept.
    if (!FXALGModule::FX_Alg_Obj) {
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
        FXALGModule::FX_Alg_Obj->Constructor();
    }
    const Int rvrb = algorithmOf("RVRB"), chor = algorithmOf("CHOR"), dly = algorithmOf("DLY "),
              eq = algorithmOf("EQ  "), cmpr = algorithmOf("CMPR");
    const char* const presets[] = {"Warm Hall", "Wide Chorus", "Tape Echo", "Vocal EQ", "Glue Comp", "Plate"};
    for (int i = 0; i < 6; ++i) {
        platform::ByteBuffer p = named(presets[i], 40);
        p.setUInt16(22, unsigned(std::vector<Int>{rvrb, chor, dly, eq, cmpr, rvrb}[std::size_t(i)]));
        store.FX_Box[4500 + i].CopyFrom(p);
        // emplace keeps the first entry for a key: the reverb algorithm stays with 4500, "Warm
        // Hall", and "Plate" at 4505 does not replace it.
        presetOf().emplace(std::vector<Int>{rvrb, chor, dly, eq, cmpr, rvrb}[std::size_t(i)], 4500 + i);
    }
    const char* const chains[] = {"Big Hall", "Chorus Room", "Slap Delay", "Vocal Chain", "Drum Bus", "Dark Plate",
                                  "Space Echo", "Clean Amp", "Stadium", "Wide Keys"};
    for (int i = 0; i < 10; ++i) {
        std::vector<Int> boxes{rvrb};
        if (i % 2)
            boxes = {chor, dly, rvrb};
        // Comes after the odd-number test because 3 is odd too and would otherwise get the
        // three-box list. Slot 4099 thus holds the longest chain, the one the chain selector opens
        // on.
        if (i == 3)
            boxes = {eq, cmpr, chor, dly, rvrb};
        store.FXXChain[4096 + i].CopyFrom(chain(chains[i], boxes));
    }
    const char* const songs[] = {"Funk Groove", "Slow Ballad", "Latin 2", "Shuffle", "Drum & Bass"};
    for (int i = 0; i < 5; ++i)
        store.Song[4096 + i].CopyFrom(named(songs[i], 300 + 40 * i));
    // The category names the data files give at start-up.
    const char* const categories[] = {"Piano", "Keys", "Organ", "Strings", "Brass", "Winds", "Lead",
                                      "Pad", "Bass", "Guitar", "Drums", "Effects", "Vocal"};
    // Fills only empty names, so names already loaded stay. Categories count from 1, hence the
    // shift by one.
    for (int i = 0; i < 13; ++i)
        if (Program_Banks_Module::CategoryPrg_M[std::size_t(i + 1)].empty())
            Program_Banks_Module::CategoryPrg_M[std::size_t(i + 1)] = categories[i];
    const char* const programs[] = {"Grand Piano", "Warm Pad", "Brass Section", "Fretless", "Glass Bells",
                                    "Strings", "Organ Full", "Lead Saw"};
    for (int i = 0; i < 8; ++i) {
        ObjProgramClass& p = store.Program[1 + i];
        // The initial image goes in first, because the new name and category are changes to it.
        p.CopyFrom(ObjProgramClass::InitialImage());
        p.ReName(platform::ByteBuffer::fromString(programs[i]));
        // Categories run from 1 to 6 and then start again, so programs 7 and 8 share categories 1
        // and 2 with programs 1 and 2.
        p.ReCatM(1 + i % 6);
    }
    // Two programs play the vocal chain, so its usage lists them.
    store.Program[2].Change_Insert(4099);
    store.Program[5].Change_Insert(4099);
}

screenshots::Sheet sheet("selectors", [](const screenshots::Output& out) {
    // An existing store is reused, but fillStore still overwrites the slots it uses.
    if (!Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    fillStore(Declaration_Module::MtnOBJ());

    FXSelect& fx = FXSelect::instance();
    fx.ShowMe(503, 1, 0, 4099);
    fx.Grid->SetValue(4099, true);
    // Lets pending events, such as layout and repaint, run before the picture is taken.
    QApplication::processEvents();
    out.saveWidget("fx-chain-selector.png", fx);
    fx.FXCatSel_Action("Reverb");
    QApplication::processEvents();
    out.saveWidget("fx-chain-selector-category.png", fx);
    fx.SetUsage(true);
    QApplication::processEvents();
    out.saveWidget("fx-chain-selector-usage.png", fx);
    fx.close();
    QApplication::processEvents();

    // An aux chain: the program's send level stands beside the list.
    screenshots::buildProgramPages();
    FXSelect& aux = FXSelect::instance();
    // Differs from the first call only in 501 for 503, which picks the aux chain instead of the
    // insert chain.
    aux.ShowMe(501, 1, 0, 4099);
    QApplication::processEvents();
    out.saveWidget("fx-chain-selector-aux.png", aux);
    aux.close();

    SongSelect& song = SongSelect::instance();
    song.ShowMe("SSSR", 0, 2, 0, 0);
    song.Grid->SetValue(4097, false);
    QApplication::processEvents();
    out.saveWidget("song-selector.png", song);
    song.close();

    FXSelectPstID& preset = FXSelectPstID::instance();
    preset.ShowMe(35, 0);
    preset.Grid->SetValue(4501, false);
    QApplication::processEvents();
    out.saveWidget("fx-preset-selector.png", preset);
    preset.close();

    ProgSelect& prog = ProgSelect::instance();
    prog.ShowMe("Szone", 0, 0);
    prog.PRGSGrid->SetValue(2, false);
    QApplication::processEvents();
    out.saveWidget("program-chooser.png", prog);
    prog.close();
});

} // namespace
