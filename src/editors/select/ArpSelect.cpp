#include "editors/select/ArpSelect.h"

#include "controls/Button_Class.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/patterns/PattShiftControl.h"
#include "midi/IncomingViews.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObjectLists.h"
#include "model/ViewHub.h"
#include "platform/Exceptions.h"

#include <QCloseEvent>

namespace D = Declaration_Module;
using Int = ArpSelect::Int;

ArpSelect::ArpSelect() : ObjectSelector(ObjArpClass::kKind.typeCode, "All Presets:", QColor(0x32, 0x34, 0x38))
{
    setWindowTitle("Arp Preset Select");
    followsWrites = true;
    setMinimumSize(360, 428);
    setMaximumSize(2000, 2000);
    resize(360, 472);
    attachWindow(this, {.openFlag = &D::ArpSelect_win, .openCount = nullptr, .closesOnModeChange = true, .modeCloseOrder = 7,
                        .frontEditorCode = 0, .editCommands = {}});
    Grid->setGeometry(0, 22, 290, 440);
    Grid->Initialize(40, 124, 100, 3, QColor(0x14, 0x16, 0x18));
    Grid->SetCustomColors(9, false);
    Grid->ColorForeCatM = QColor(0xC1, 0x61, 0x00);
    ButView->setGeometry(131, 2, 62, 18);
    // The view button shows the next view at each click.
    ButView->Click = [this] { GridShow_Type(GridMode % 4 + 1); };
    ExitC->setGeometry(300, 434, 52, 18);
    PSC = new PattShiftControl(this);
    PSC->setGeometry(390, 2, 1039, 390);
    PSC->hide();
    keyViews_ = std::make_unique<IncomingViews::Views>();
    keyViews_->arpPresetKey = [this](Int note) {
        if (PSC->acceptArpKey())
            PSC->SetByKey(note);
    };
    keyRegistration_ = std::make_unique<ViewRegistration<IncomingViews::Views>>(keyViews_.get());
    ButLib->raise();
    GridShow_Type(kFound);
}

ArpSelect::~ArpSelect() = default;

void ArpSelect::ShowArpSelect(Int domain, QvrVirPRGCont* control)
{
    DomX = domain;
    APR_PST = control;
    Grid->PaintMe();
    show();
    raise();
    activateWindow();
    Grid->setFocus();
}

std::string ArpSelect::viewHeading(Int view) const
{
    return ObjectSelector::viewHeading(view == kUser ? kFound : view);
}

std::string ArpSelect::rowCaption(Int id, Int column) const
{
    if (column == 2 && D::MtnOBJ && id >= 1 && id <= StoredObjectLists::kLastId)
        return D::MtnOBJ->Arp_Obj[id].getMode();
    return ObjectSelector::rowCaption(id, column);
}

void ArpSelect::SelectObject(Int id)
{
    Cur_Obj = id;
    // The control takes IDs within its range; the editor shows the chosen preset whatever the
    // control did (a slot without a preset shows an empty name). A window opened with no
    // control is the nil-object failure, an ID past the store the out-of-bounds one.
    if (!APR_PST)
        throw platform::NilObjectException("the preset selector has no preset control");
    if (id >= APR_PST->Min && id <= APR_PST->Max)
        APR_PST->PutValue(0, D::CUR_CHANNEL, id);
    if (!D::MtnOBJ)
        return;
    if (id < 0 || id > StoredObjectLists::kLastId)
        throw platform::OutOfBoundsException("no stored preset " + std::to_string(id));
    try {
        D::MtnOBJ->Arp_Obj[id].DisplayPreset();
    } catch (const platform::RuntimeException&) {
        // A damaged preset is not shown.
    }
}

void ArpSelect::closeEvent(QCloseEvent* e)
{
    APR_PST = nullptr;
    keyRegistration_.reset();
    forgetInstance();
    ObjectSelector::closeEvent(e);
}
