// The layer paste and import window on the factory set and the simulated instrument: paste mode
// with a program chosen and a layer taken, and import mode on a freshly appended layer, with a
// program of many layers chosen in the name-sorted list.
#include "ScreenshotRegistry.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/MainFunctions.h"
#include "controls/LayButtonClass.h"
#include "controls/QvrGridControl.h"
#include "editors/layer/WinCopyLayer.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "platform/Dialogs.h"
#include "support/EditorOnSimulator.h"
#include "support/SampleLibrary.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

namespace D = Declaration_Module;
using Int = int64_t;

// A user program of twelve named layers over the keyboard, made from program `from`'s first layer.
Int layeredProgram(Int from, Int id)
{
    ObjProgramClass& p = D::MtnOBJ->Program[std::size_t(id)];
    p.CopyFrom(D::MtnOBJ->Program[std::size_t(from)].DATA);
    p.ReName(platform::ByteBuffer::fromString("Layered Orchestra"));
    const char* names[] = {"Violins Hi", "Violins Lo", "Violas",   "Celli",     "Basses",  "French Horns",
                           "Trumpets",   "Trombones",  "Timpani",  "Flutes",    "Oboes",   "Harp"};
    const platform::ByteBuffer base = p.GET_Layer(0);
    for (int n = 1; n < 12; ++n)
        p.Layer_Insert(n);
    for (int n = 0; n < 12; ++n) {
        platform::ByteBuffer l = base;
        std::string field = names[n];
        field.resize(20, '\0');
        for (std::size_t i = 0; i < 20; ++i)
            l.setByte(290 + i, uint8_t(field[i]));
        l.setByte(131, 127);
        l.setByte(280, 0);
        p.SET_Layer(n, l);
    }
    return id;
}

// A click the way the mouse gives it.
void click(QWidget& w, QPoint at)
{
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

// Selects the row of program id in the window's list by a click, scrolled into view first.
void chooseInList(WinCopyLayer& w, Int id)
{
    QvrGridControl& g = *w.PRGGrid;
    g.SetValue(id, true);
    const Int row = g.Row;
    if (row < 0)
        return;
    const int y = int(g.HeadHeight + (row - g.IndexTop) * g.RowHeight + g.RowHeight / 2);
    click(g, QPoint(60, y));
    testsupport::settle();
}

} // namespace

static screenshots::Sheet sheet("layer-import", [](const screenshots::Output& out) {
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    testsupport::addSampleLibrary();
    D::CUR_CHANNEL = 0;
    Win_Manage_Module::Mtn_Mode = 0;
    const Int many = layeredProgram(10, 4100);
    Program_Banks_Module::MtnEDIT[0]().CopyFrom_Obj(D::MtnOBJ->Program[17]);

    // Paste mode: the found list, a program chosen, its third layer taken.
    TMAIN_Module::open("layer-paste-from", 0, 0);
    if (!WinCopyLayer::isOpen())
        return;
    WinCopyLayer* w = &WinCopyLayer::instance();
    testsupport::settle();
    out.saveWidget("layer-paste-opened.png", *w);
    chooseInList(*w, many);
    if (w->ButL[2]->isVisible())
        click(*w->ButL[2], QPoint(40, 10));
    testsupport::settle();
    out.saveWidget("layer-paste-taken.png", *w);
    w->close();
    testsupport::settle();

    // Import mode on a layer appended at the end, the names sorted A...Z.
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
    TMAIN_Module::open("layer-import", 0, std::max<Int>(edit.ProgramLayerNo - 1, 0));
    if (!WinCopyLayer::isOpen())
        return;
    w = &WinCopyLayer::instance();
    w->GridShow_Type(2);
    testsupport::settle();
    chooseInList(*w, many);
    if (w->ButL[0]->isVisible())
        click(*w->ButL[0], QPoint(40, 10));
    testsupport::settle();
    out.saveWidget("layer-import.png", *w);
    w->close();
    testsupport::resetEditorState();
});
