// The info page window on the simulated instrument: a program of two layers whose page has
// seven table rows (values, controllers, descriptions from the program and its insert chain)
// and one description beyond the table; the same with the rename, add-entry and modulation
// panels open.
#include "ScreenshotRegistry.h"

#include "controls/QvrGridControl.h"
#include "controls/RenameContainer.h"
#include "controls/VptGridControl.h"
#include "midi/MIDI_codec_Module.h"
#include "editors/info/ModEditCont.h"
#include "editors/info/VPaddCont.h"
#include "editors/info/VinfoP.h"
#include "app/mainwin/MainFunctions.h"
#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

namespace D = Declaration_Module;
using platform::ByteBuffer;
constexpr int kProgram = 1100;

ByteBuffer infoBlock(const std::vector<std::pair<int, std::string>>& entries)
{
    ByteBuffer b = ByteBuffer::fromBytes({1, 2, 0, int(entries.size())});
    for (const auto& [control, text] : entries) {
        b.append(ByteBuffer::fromBytes({0, 0, 0, control, 0, 0, 0, int(text.size())}));
        b.append(ByteBuffer::fromString(text));
    }
    return b;
}

ByteBuffer tableBlock()
{
    // subsystem, control, value (255 none), MIDI controller (255 none)
    const int rows[][4] = {{1, 12, 96, 1},  {1, 13, 40, 74}, {4, 22, 64, 255}, {1, 14, 255, 255},
                           {2, 23, 110, 91}, {1, 70, 20, 71}, {5, 30, 0, 255}};
    ByteBuffer b = ByteBuffer::fromBytes({0, 3, 0, int(std::size(rows))});
    for (const auto& r : rows)
        b.append(ByteBuffer::fromBytes({r[0], r[1], r[2], r[3]}));
    return b;
}

void click(QWidget& w, QPoint at)
{
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

} // namespace

static screenshots::Sheet sheet("info-page", [](const screenshots::Output& out) {
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    D::CUR_CHANNEL = 0;
    ObjProgramClass p;
    p.CopyFrom(ObjProgramClass::InitialImage());
    p.ReName(ByteBuffer::fromString("Velvet Keys"));
    p.Layer_Insert(1);
    p.SET_Info(infoBlock({{12, "Filter Cutoff"}, {13, "Resonance"}, {14, "Tremolo Depth"}, {70, "Release Time"},
                          {30, "Drive"}, {90, "Leslie Speed (not in the table)"}}));
    p.IMPORT_VirPar([] {
        const ByteBuffer t = tableBlock();
        ByteBuffer whole = ByteBuffer::fromBytes({0, 0, 0, int(t.size())});
        whole.append(t);
        return MIDI_codec_Module::Data_Pack(whole);
    }());
    D::MtnOBJ->Program[kProgram].CopyFrom(p.DATA);
    editor.sim().editPrograms[0] = p.DATA;
    D::CUR_Prg[0] = kProgram;
    D::MtnOBJ->Program[kProgram].Bring_Program_Obj(0, 0);
    // The layers' Alt Control and LFO rate take the mod wheel and slider 1.
    ModToVP_module::Mod_L_Src[0][9] = 1;
    ModToVP_module::Mod_L_Src[1][98] = 1;
    ModToVP_module::Mod_L_Src[1][9] = 12;

    TMAIN_Module::open("info");
    VinfoP* w = VinfoP::existing();
    if (!w)
        return;
    testsupport::pumpUntil([] { return VP_Module::INFOVP[0]->PVP.Item_Count_VP == 7; });
    w->grid()->SetValue(1, false);
    out.saveWidget("info-page.png", *w);

    w->IPT_PopCell(1, 2, 36);
    out.saveWidget("info-page-rename.png", *w);
    w->renamePanel()->HideMe();

    w->Function_Add();
    click(*w->addPanel()->controlGrid(), QPoint(100, 10));
    w->addPanel()->field()->setText("Mod Wheel Vibrato");
    out.saveWidget("info-page-add.png", *w);
    w->addPanel()->HideMe();

    w->Function_EditMods();
    click(*w->modulationPanel()->slotGrid(), QPoint(100, 30));
    out.saveWidget("info-page-modulations.png", *w);
    w->modulationPanel()->HideMe();

    w->resize(780, 360);
    out.saveWidget("info-page-smallest.png", *w);
    w->closeWithoutAsking();
    testsupport::pumpUntil([] { return !VinfoP::existing(); });

    // "Params" on a channel without a program: the window as it was made, titled "0.".
    D::CUR_Prg[0] = 0;
    TMAIN_Module::open("program-params");
    if (VinfoP* bare = VinfoP::existing()) {
        out.saveWidget("info-page-no-program.png", *bare);
    }
    // The organ window's "Params" over it: the open window closes and a new one opens in its place.
    TMAIN_Module::open("program-params-afresh");
    if (VinfoP* afresh = VinfoP::existing()) {
        out.saveWidget("info-page-no-program-afresh.png", *afresh);
        afresh->closeWithoutAsking();
    }
    testsupport::resetEditorState();
});
