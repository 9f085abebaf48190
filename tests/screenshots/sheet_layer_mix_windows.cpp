// The layer mix window, the layer arrangement window on both pages (a program of twelve named
// layers, one of them stereo, one muted, one soloed; the controls page on the level and on the
// layer FX mode) and the favourites organiser with three favourites.
#include "ScreenshotRegistry.h"

#include "app/CommandModule.h"
#include "app/mainwin/MainFunctions.h"
#include "controls/Button_Class.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LFAVORG.h"
#include "editors/layer/LRARR.h"
#include "editors/layer/LRMAKE.h"
#include "editors/layer/Layer_Module.h"
#include "editors/midi/M_REC_SM.h"
#include "files/LayerFavouritesFile.h"
#include "model/Declaration_Module.h"
#include "model/LayerIntClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"

#include <QListWidget>

namespace {

namespace D = Declaration_Module;
constexpr int kChannel = 0;

const char* kNames[] = {"Violins Hi", "Violins Lo", "Violas",  "Celli",  "Basses", "French Horns",
                        "Trumpets",   "Trombones",  "Timpani", "Flutes", "Oboes",  "Harp"};

// Builds the image by growing the initial program to the wanted number of layers, then overwriting
// each layer with a copy of the first one that carries its own name and values. A count below what
// the initial program already holds removes nothing.
platform::ByteBuffer program(int layers)
{
    ObjProgramClass p;
    p.DATA = ObjProgramClass::InitialImage();
    p.ReName(platform::ByteBuffer::fromString("Chamber Orchestra"));
    // Taken before any insert, so that all layers start from the same untouched image.
    const platform::ByteBuffer base = p.DATA.mid(std::size_t(ObjProgramClass::OF_Layer(0)), ObjProgramClass::kLayerSize);
    for (int n = p.FUN_Layer_Count(); n < layers; ++n)
        p.Layer_Insert(n);
    for (int n = 0; n < layers; ++n) {
        LayerIntClass l;
        l.MLbL = base;
        l.RenameLayer(kNames[n % 12]);
        // The minus applies before the remainder, which keeps its sign in C++: layer 7 gives -35 %
        // 30 = -5, and the values stay between -25 and 0.
        l.SetParameter(76, -(n * 5) % 30);
        l.SetParameter(280, n % 3);
        // Only layer index 3, "Celli", gets a 1 here; it is the one stereo layer of the shots.
        l.SetParameter(6, n == 3 ? 1 : 0);
        l.SetParameter(0, 10 + n * 7);
        l.SetParameter(1, 40 + n);
        p.SET_Layer(n, l.MLbL);
    }
    return p.DATA;
}

} // namespace

static screenshots::Sheet sheet("layer-mix-windows", [](const screenshots::Output& out) {
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    D::CUR_CHANNEL = kChannel;
    Win_Manage_Module::Mtn_Mode = 1;
    const platform::ByteBuffer image = program(12);
    // The simulator and the editor's own edit program get the same image, so both sides agree on
    // the layers when the windows open.
    editor.sim().editPrograms[kChannel] = image;
    ObjProgramClass p;
    p.CopyFrom(image);
    Program_Banks_Module::MtnEDIT[kChannel]().CopyFrom_Obj(p);
    CommandModule::Loaded_PN = true;
    CommandModule::Select_ProgramChannel(kChannel);
    Layer_Module::MuteLayer(kChannel, 4, 2);
    Layer_Module::SoloLayer(kChannel, 2, 1);

    TMAIN_Module::open("layer-mix", 0, 0);
    // The exists() test comes first so that instance() is asked only for a window that is already
    // there. The shot has to wait until that window is gone.
    testsupport::pumpUntil([] { return !(M_REC_SM::exists() && M_REC_SM::instance().isVisible()); });
    testsupport::settle();
    LRMAKE* mix = LRMAKE::existing();
    if (!mix)
        return;
    out.saveWidget("layer-mix.png", *mix);
    mix->ButC_Click(2);
    // The arrangement window is looked up only after the click on button 2 of the mix window,
    // which is what brings it up.
    LRARR* arr = LRARR::existing();
    if (!arr)
        return;
    out.saveWidget("layer-arrangement-keymaps.png", *arr);
    arr->setPage(1);
    out.saveWidget("layer-arrangement-level.png", *arr);
    // Parameter 280 was set to n % 3 in program(), so neighbouring layers show different values on
    // this page.
    arr->SetParamet(280);
    out.saveWidget("layer-arrangement-fx-mode.png", *arr);
    arr->SetParamet(21);
    out.saveWidget("layer-arrangement-opaque.png", *arr);

    ColStrClass list;
    namespace F = LayerFavouritesFile;
    // Each favourite is a list of five parameter numbers encoded into one entry.
    list.Add(F::encode({2, 3, 4, 5, 7}));
    list.Add(F::encode({76, 79, 280, 278, 277}));
    list.Add(F::encode({300, 301, 120, 112, 116}));
    LFAVORG::instance().ShowMe("LF", list);
    // Rows count from zero, so this selects the second favourite, the one starting with 76.
    LFAVORG::existing()->ListF->setCurrentRow(1);
    out.saveWidget("favourites-organiser.png", *LFAVORG::existing());
    LFAVORG::existing()->resize(250, 250);
    out.saveWidget("favourites-organiser-small.png", *LFAVORG::existing());
    testsupport::resetEditorState();
});
