// The layer mixer on the simulated instrument: a program of eight named layers with the default
// columns, the same with level, pan, FX mode and send columns, a program of 32 layers scrolled
// half-way, and the program window's header with its "Layer Mixer" button.
#include "ScreenshotRegistry.h"

#include "app/CommandModule.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/Button_Class.h"
#include "controls/ParameterLAY.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LayMix.h"
#include "editors/program/PrgCOMM.h"
#include "editors/midi/M_REC_SM.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "support/EditorOnSimulator.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

namespace D = Declaration_Module;
using Int = int64_t;
constexpr int kChannel = 0;

const char* kNames[] = {"Violins Hi", "Violins Lo", "Violas",  "Celli",  "Basses", "French Horns",
                        "Trumpets",   "Trombones",  "Timpani", "Flutes", "Oboes",  "Harp"};

// A program of `layers` named layers made from the initial program's layer, with levels,
// pans and transpositions that differ from layer to layer.
platform::ByteBuffer program(int layers)
{
    ObjProgramClass p;
    p.DATA = ObjProgramClass::InitialImage();
    p.ReName(platform::ByteBuffer::fromString(layers > 8 ? "Big Ensemble" : "Chamber Strings"));
    const platform::ByteBuffer base = p.DATA.mid(std::size_t(ObjProgramClass::OF_Layer(0)), ObjProgramClass::kLayerSize);
    for (int n = p.FUN_Layer_Count(); n < layers; ++n)
        p.Layer_Insert(n);
    for (int n = 0; n < layers; ++n) {
        LayerIntClass l;
        l.MLbL = base;
        std::string name = kNames[n % 12];
        // From the thirteenth layer on the twelve names repeat with a number: n = 14 gives "Violas
        // 2" and n = 31 gives "Trombones 3".
        if (n >= 12)
            name += " " + std::to_string(n / 12 + 1);
        l.RenameLayer(name);
        // The sign survives the remainder, so the values run 0, -3 ... -21 and start again at
        // layer 8.
        l.SetParameter(76, -(n * 3) % 24);
        // Five steps of 16 from -32 to 32, with the middle value 0 at n = 2.
        l.SetParameter(79, (n % 5) * 16 - 32);
        l.SetParameter(2, (n % 3) * 12 - 12);
        l.SetParameter(280, n % 3);
        l.SetParameter(278, 40 + n * 2);
        p.SET_Layer(n, l.MLbL);
    }
    return p.DATA;
}

// Sends a left press and release straight to the widget, without going through the window system.
// sendEvent returns only after the widget has handled the event, so the event can live on the
// stack.
void click(QWidget& w, QPoint at)
{
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt reports the buttons held after the event, so the release carries none.
        QMouseEvent e(type, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

// Puts a fresh program on the channel, opens the program window on it and clicks through to the
// mixer. The result is null when either window did not come up, so callers test it before use.
LayMix* openOn(testsupport::EditorOnSimulator& editor, int layers)
{
    const platform::ByteBuffer image = program(layers);
    // The simulated instrument and the edit program must hold the same image before Edit_Program
    // runs.
    editor.sim().editPrograms[kChannel] = image;
    ObjProgramClass p;
    p.CopyFrom(image);
    Program_Banks_Module::MtnEDIT[kChannel]().CopyFrom_Obj(p);
    CommandModule::Loaded_PN = true;
    CommandModule::Edit_Program(kChannel, true);
    testsupport::settle();
    if (!PrgCOMM::isOpen())
        return nullptr;
    // The mixer is opened through the button in the program window's header, the way a user
    // reaches it, and the click lands in the middle of the button.
    Button_Class* b = PrgCOMM::instance().ButC(8);
    click(*b, QPoint(b->width() / 2, b->height() / 2));
    // Waits until the M_REC_SM window is no longer visible, then lets the remaining events settle
    // before looking for the mixer.
    testsupport::pumpUntil([] { return !(M_REC_SM::exists() && M_REC_SM::instance().isVisible()); });
    testsupport::settle();
    return LayMix::existing();
}

} // namespace

static screenshots::Sheet sheet("layer-mixer", [](const screenshots::Output& out) {
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    D::CUR_CHANNEL = kChannel;
    Win_Manage_Module::Mtn_Mode = 1;
    // Cleared before the mixer first opens, so that its first shot shows the default columns
    // whatever an earlier sheet chose.
    GEN_StrLayer_Module::PARAMLAY = {0, 0, 0, 0, 0};

    LayMix* w = openOn(editor, 8);
    if (!w)
        return;
    out.saveWidget("program-common-header.png", PrgCOMM::instance());
    w->resize(LayMix::kWidth, 760);
    out.saveWidget("layer-mixer-8.png", *w);
    w->ApplyARR(GEN_StrLayer_Module::Favourite{76, 79, 280, 278, 277});
    out.saveWidget("layer-mixer-8-fx.png", *w);
    // Both windows are closed and the events settled before openOn runs again, so the 32-layer
    // program is not shown in windows left from the first one.
    w->close();
    PrgCOMM::instance().close();
    testsupport::settle();

    w = openOn(editor, 32);
    if (!w)
        return;
    w->ApplyARR(GEN_StrLayer_Module::Favourite{76, 79, 2, 99, 300});
    w->resize(LayMix::kWidth, 555);
    out.saveWidget("layer-mixer-32.png", *w);
    // The scroll bar limits the value to its own range, so 26 cannot run past the end of the list.
    w->ScrollB->setValue(26);
    out.saveWidget("layer-mixer-32-scrolled.png", *w);
    w->close();
    testsupport::resetEditorState();
});
