// The preset selector and the library list of the CC step sequencer.
#include "editors/ccseq/CCSLib.h"
#include "editors/ccseq/CCSSelect.h"

#include "controls/Button_Class.h"
#include "controls/LibControl.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrVirCCSCont.h"
#include "midi/NRPN_Module.h"
#include "model/CCS_Class.h"
#include "model/CCS_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObjectLists.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"
#include "platform/Exceptions.h"
#include "tables/CCSControlRows.h"

#include <QCloseEvent>
#include <QEvent>

namespace D = Declaration_Module;
using Int = ObjectSelector::Int;

namespace {

const QColor kBackground(0x32, 0x34, 0x38);

bool presetThere(Int id)
{
    return D::MtnOBJ && id >= 1 && id <= StoredObjectLists::kLastId && D::MtnOBJ->CCS_Obj[id].OK();
}

std::string modeCaption(Int id, Int column)
{
    if (column == 2 && D::MtnOBJ && id >= 1 && id <= StoredObjectLists::kLastId)
        return D::MtnOBJ->CCS_Obj[id].getMode();
    return {};
}

template <class W>
void layOut(W& w, const char* title, QColor gridBackground)
{
    w.setWindowTitle(title);
    w.setMinimumSize(360, 428);
    w.setMaximumSize(2000, 2000);
    w.resize(360, 472);
    w.Grid->setGeometry(0, 22, 290, 440);
    w.Grid->Initialize(40, 124, 100, 3, gridBackground);
    w.Grid->SetCustomColors(9, false);
    w.Grid->ColorForeCatM = QColor(0xC1, 0x61, 0x00);
    w.ButView->setGeometry(131, 2, 62, 18);
    // Three views: the presets found, the same by name, every ID.
    w.ButView->Click = [&w] { w.GridShow_Type(w.GridMode % 3 + 1); };
    w.ExitC->setGeometry(300, 434, 52, 18);
    w.ButLib->raise();
    w.GridShow_Type(ObjectSelector::kFound);
}

} // namespace

// ---- CCSSelect ----------------------------------------------------------------------------------

CCSSelect::CCSSelect() : ObjectSelector(ObjCCSClass::kKind.typeCode, "All Presets:", kBackground)
{
    attachWindow(this, {.openFlag = &CCS_Module::CCSSelect_win, .openCount = nullptr,
                        .closesOnModeChange = false, .frontEditorCode = 0, .editCommands = {}});
    layOut(*this, "CC Seq Preset Select", QColor(0x14, 0x16, 0x18));
    followsWrites = true;
    setWindowModality(Qt::ApplicationModal);
}

void CCSSelect::ShowCCSSelect(Int mode, QvrVirCCSCont* control)
{
    DomX = mode;
    CCS_PST = control;
    Grid->PaintMe();
    show();
    raise();
    activateWindow();
    Grid->setFocus();
}

void CCSSelect::ResizeMe()
{
    if (libraryOpen()) {
        ObjectSelector::ResizeMe();
        return;
    }
    Grid->ResizeMe(height() - Grid->y(), Grid->width());
    ExitC->move(width() - 60, height() - 40);
}

std::string CCSSelect::rowCaption(Int id, Int column) const
{
    if (column == 2)
        return modeCaption(id, column);
    return ObjectSelector::rowCaption(id, column);
}

void CCSSelect::SelectObject(Int id)
{
    Cur_Obj = id;
    if (!CCS_PST || !D::MtnOBJ)
        return;
    // The preset's settings and steps become the channel's (a slot without data shows an empty
    // name and leaves them); a damaged preset is not taken.
    try {
        D::MtnOBJ->CCS_Obj[id].DisplayCCSPreset();
    } catch (const platform::RuntimeException&) {
        return;
    }
    // Then the preset control takes the number (within its range): stored over the preset's
    // block and sent, so the instrument loads the same preset. Taking the number first would let
    // the preset's block overwrite it, leaving the buffer without the number just sent.
    if (id >= CCS_PST->Min && id <= CCS_PST->Max)
        CCS_PST->PutValue(D::CUR_CHANNEL, D::CUR_LAYER, id);
}

void CCSSelect::changeEvent(QEvent* e)
{
    ObjectSelector::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        NRPN_Module::NRPN_1 = 0;
}

void CCSSelect::closeEvent(QCloseEvent* e)
{
    CCS_PST = nullptr;
    forgetInstance();
    ObjectSelector::closeEvent(e);
}

// ---- CCSLib -------------------------------------------------------------------------------------

CCSLib::CCSLib() : ObjectSelector(ObjCCSClass::kKind.typeCode, "All Presets:", kBackground)
{
    attachWindow(this, {.openFlag = &CCS_Module::CCSLib_on, .openCount = nullptr, .closesOnModeChange = true, .modeCloseOrder = 9,
                        .frontEditorCode = 0, .editCommands = {}});
    layOut(*this, "CC Sequencer", kBackground);
    // It floats beside the sequencer window, which stays usable.
    setWindowModality(Qt::NonModal);
    setWindowFlag(Qt::Tool, true);
    // The list has no library panel: its manager button does nothing.
    ButLib->Click = [] {};
    // A preset is taken when it is chosen in the list; "OK" and a double click only close.
    ExitC->Click = [this] { close(); };
    Grid->Double_Click = [this] { close(); };
}

void CCSLib::showLib()
{
    show();
    raise();
    activateWindow();
}

std::string CCSLib::rowCaption(Int id, Int column) const
{
    if (column == 2)
        return modeCaption(id, column);
    return ObjectSelector::rowCaption(id, column);
}

void CCSLib::SelectObject(Int id)
{
    Cur_Obj = id;
    CopySelected();
}

bool CCSLib::CopySelected()
{
    const Int id = Cur_Obj, channel = D::CUR_CHANNEL;
    if (!presetThere(id))
        return false;
    CCS_Class* target = QvrVirCCSCont::dataOf(channel);
    if (!target)
        return false;
    // The preset's block, read by the same rules as a dump: a damaged preset copies nothing.
    const platform::ByteBuffer image = D::MtnOBJ->CCS_Obj[id].DATA;
    if (image.size() < 16)
        return false;
    CCS_Class source;
    if (!source.ApplyCCSData(image.mid(16, image.size() - 16), -1, false))
        return false;
    // The step count first, so that the lanes lie where their settings and steps go.
    target->Set_CCS_Parameter(channel, 27, CCSControlRows::kSharedLane, source.get_StepNo() - 1, true);
    for (const auto& r : CCSControlRows::kShared)
        if (r.parameter != 0 && r.parameter != 27)
            target->Set_CCS_Parameter(channel, r.parameter, CCSControlRows::kSharedLane,
                                      source.CCS_Value_get(r.parameter, CCSControlRows::kSharedLane), true);
    platform::ByteBuffer steps(65);
    for (Int lane = 0; lane < 4; ++lane) {
        for (const auto& r : CCSControlRows::kLane)
            target->Set_CCS_Parameter(channel, r.parameter, lane, source.CCS_Value_get(r.parameter, lane), true);
        source.get_ccSequencer(lane, steps);
        for (Int s = 0; s < source.get_StepNo(); ++s) {
            const Int v = steps.byte(std::size_t(s));
            target->Set_CCS_Sequencer(channel, lane, s, v == CCS_Class::kSkip ? -1 : std::min<Int>(v, 127), true);
        }
    }
    if (CCS_Module::ccsWin_ON)
        tellAll(&StoredObjectViews::Views::ccsDisplay);
    return true;
}

void CCSLib::changeEvent(QEvent* e)
{
    ObjectSelector::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        NRPN_Module::NRPN_1 = 0;
}

void CCSLib::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    ObjectSelector::closeEvent(e);
}
