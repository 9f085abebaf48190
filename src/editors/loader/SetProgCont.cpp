#include "editors/loader/SetProgCont.h"

#include "controls/DependencyTable.h"
#include "controls/LCDClass.h"
#include "editors/write/WriteSTP.h"
#include "files/ArrangementFiles.h"
#include "files/ROM_Obj_Module.h"
#include "files/Xel_FileM_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/Notice.h"
#include "model/MultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "platform/Dialogs.h"

#include "controls/ZoneSumClass.h"
#include "platform/Exceptions.h"
#include "midi/Write_Module.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>


namespace D = Declaration_Module;
namespace X = Xel_FileM_Module;
using Int = SetProgCont::Int;

namespace {

// The zone column's scroll bar, narrow enough to fit between the strips and the list.
class NarrowScrollBar : public QScrollBar {
public:
    static constexpr int kWidth = 12;
    NarrowScrollBar() : QScrollBar(Qt::Vertical) {}
    QSize sizeHint() const override { return {kWidth, QScrollBar::sizeHint().height()}; }
};

} // namespace

SetProgCont::SetProgCont(QWidget* parent) : ArrangementPanel(parent, {63, 0, 220, 20}, {353, 1, 538, 329})
{
    ROM_Obj_Module::Initialize_ROM_Obj(); // the factory objects the arrangements compare with
    resize(890, 351);
    LCD->Add_Label(0, 0, 220, 20, false, 13, true, Qt::white);
    // Thin dotted lines between the rows, thin solid ones between the columns.
    DepList->setGridLines(Qt::DotLine, Qt::SolidLine);

    // The zone column beside the list: the strips stand at 5, 26 + 40 i inside the panel while it
    // is not scrolled, and its scroll bar fills the gap up to the list.
    ZoneArea = new QScrollArea(this);
    ZoneArea->setVerticalScrollBar(new NarrowScrollBar);
    ZoneArea->setFrameShape(QFrame::NoFrame);
    ZoneArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ZoneArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ZoneArea->setFocusPolicy(Qt::NoFocus);
    ZoneArea->setWidgetResizable(false);
    ZoneArea->viewport()->setAutoFillBackground(false);
    auto* strips = new QWidget;
    strips->setAutoFillBackground(false);
    strips->resize(ZoneSumClass::kWidth, 0);
    for (int i = 0; i < kZoneStrips; ++i) {
        zoneSum_[std::size_t(i)] = new ZoneSumClass(strips);
        zoneSum_[std::size_t(i)]->move(0, i * kZonePitch);
        zoneSum_[std::size_t(i)]->hide();
    }
    ZoneArea->setWidget(strips);
    ZoneArea->setGeometry(5, 26, ZoneSumClass::kWidth + NarrowScrollBar::kWidth, 351 - 26 - 5);
    ZTop = ZoneArea->y() + zoneSum_[0]->y();
    ZoneArea->hide();
}

ZoneSumClass* SetProgCont::ZoneSum(Int index) const
{
    return index >= 0 && index < kZoneStrips ? zoneSum_[std::size_t(index)] : nullptr;
}

void SetProgCont::resizeEvent(QResizeEvent* e)
{
    ArrangementPanel::resizeEvent(e);
    ZoneArea->resize(ZoneArea->width(), std::max(0, height() - ZoneArea->y() - 5));
}

void SetProgCont::hideZones()
{
    for (ZoneSumClass* strip : zoneSum_)
        strip->hide();
    ZoneArea->widget()->resize(ZoneSumClass::kWidth, 0);
    ZoneArea->hide();
}

void SetProgCont::showZones()
{
    hideZones();
    if (!sa_ || !sa_->ObjSet().OK())
        return;
    const ObjMultiClass& multi = sa_->ObjSet();
    // A multi of more than 16 zones shows its first 16.
    const Int zones = std::clamp<Int>(multi.FUN_Zone_Count(), 0, kZoneStrips);
    for (Int z = 0; z < zones; ++z) {
        ZoneSumClass* strip = ZoneSum(z);
        strip->SetZone(multi.ZoneSumValues(z));
        strip->show();
    }
    ZoneArea->widget()->resize(ZoneSumClass::kWidth, int(zones) * kZonePitch);
    ZoneArea->verticalScrollBar()->setValue(0);
    ZoneArea->show();
}

void SetProgCont::Internal_Load_Set_Arr(bool ask)
{
    // A multi ID past the store is the out-of-bounds failure, raised before the instrument is
    // asked for a multi it cannot hold.
    if (mSetID < 0 || mSetID > SetupArrangeClass::kLastId)
        throw platform::OutOfBoundsException("multi ID " + std::to_string(mSetID));
    // The edit multi is the editor's own: only a stored multi is fetched.
    if (ask && mSetID > 0 && !editMulti)
        DumpReq_Module::ASK_ROM_SETUP(mSetID);
    // Every gathering starts afresh: destinations chosen before are cleared, every row is ticked.
    beginGathering();
    std::unique_ptr<SetupArrangeClass> a;
    if (mSetID > 0 && D::MtnOBJ) {
        if (!editMulti)
            a = SetupArrangeClass::ForMulti(D::MtnOBJ(), mSetID, ArrangementFiles::factoryStore());
        else if (Program_Banks_Module::MtnSET)
            a = SetupArrangeClass::ForMultiImage(D::MtnOBJ(), Program_Banks_Module::MtnSET->DATA, mSetID,
                                                 ArrangementFiles::factoryStore());
    }
    if (!a || !a->ObjSet().OK()) {
        // No data for that multi: the list stays hidden, the display and the zone strips show
        // what was shown before.
        sa_ = std::make_unique<SetupArrangeClass>(ArrangementFiles::factoryStore());
        sa_->SetID = mSetID;
        showRows(); // the hidden list holds no rows of the multi shown before
        return;
    }
    a->SetID = mSetID;
    LCD->SetCaption(0, ObjectNames::shownName(a->ObjSet().Name()), 0, 0);
    LCD->show();
    install(std::move(a), false);
    showZones();
}

std::unique_ptr<SetupArrangeClass> SetProgCont::readArrangement(bool ask, const std::string& path)
{
    std::string text = arrangementText(ArrangementFiles::kMultiArrangement.dialogType, ask, path);
    if (text.empty())
        return nullptr;
    std::string why;
    auto a = ArrangementFiles::MultiFromText(std::move(text), &why, ArrangementFiles::factoryStore());
    if (!a)
        platform::messageBox(why);
    return a;
}

void SetProgCont::External_Load_Set_Arr(std::unique_ptr<SetupArrangeClass> a)
{
    if (!a || !a->ObjSet().OK())
        return;
    beginGathering();
    LCD->SetCaption(0, ObjectNames::shownName(a->ObjSet().Name()), 0, 0);
    LCD->show();
    install(std::move(a), true);
    showZones();
}

bool SetProgCont::Load_Setup_Arrangement(bool ask, const std::string& path)
{
    auto a = readArrangement(ask, path);
    if (!a)
        return false;
    External_Load_Set_Arr(std::move(a));
    return true;
}

bool SetProgCont::Save_Setup_Arrangement(bool ask, const std::string& path)
{
    // The file holds the multi under the ID the window was opened for; with none (0) it keeps the
    // ID the multi came with, as ID 0 names no multi the instrument stores.
    const Int id = mSetID > 0 ? mSetID : (sa_ ? sa_->SetID : 0);
    return saveMultiArrangement(sa_.get(), id, ask, path);
}

void SetProgCont::ReloadAll(bool evenFromFile, bool fromInstrument)
{
    if (ImpType && !evenFromFile)
        return;
    if (ImpType)
        sa_.reset(); // a file arrangement gives way to the multi asked for
    if (fromInstrument) {
        Internal_Load_Set_Arr(true);
        // A program, chain or algorithm that several zones or layers use is read once.
        reloadUserObjects(true);
    }
    Internal_Load_Set_Arr(false);
}

void SetProgCont::reloadRow(int row)
{
    reloadObjectOf(row);
    Internal_Load_Set_Arr(false);
}

bool SetProgCont::Send()
{
    if (!sa_ || !sa_->ObjSet().OK())
        return false;
    // Off line nothing would take it: said at once, before the write dialog.
    if (InstrumentPresence::refuseOffLine("sending the multi arrangement"))
        return false;
    sa_->WriteON = false;
    const WriteChoice choice = WriteSTP::instance().ShowMe(sa_->SetNo, 987, sa_->ObjSet().Name(), 0);
    if (!sa_ || !choice.written || choice.id < 1 || choice.id > SetupArrangeClass::kLastId)
        return false;
    sa_->WriteON = true;
    sa_->RenameSet(platform::ByteBuffer::fromString(Write_Module::HeldNameOfWritten(choice.name))); // as the instrument will hold it
    sa_->SetNo = choice.id;
    LCD->SetCaption(0, ObjectNames::shownName(sa_->ObjSet().Name()), 0, 0);
    return sa_->SendSetupArr(false);
}

void SetProgCont::ButtFunction(Int n)
{
    switch (n) {
    case 0:
        // "Import" fetches the stored multi from the instrument; off line nothing would come, so
        // it is refused in one line and the list keeps what it shows.
        if (mSetID > 0 && !editMulti && InstrumentPresence::refuseOffLine("importing multi " + std::to_string(mSetID)))
            break;
        if (editMulti) {
            // The multi the editor works on is its own: nothing newer comes from the instrument.
            // Listed again from the windows' copy; when it was shown already, one line says so.
            const bool shownAlready = sa_ && !ImpType && sa_->SetID == mSetID && sa_->ObjSet().OK();
            Internal_Load_Set_Arr(true);
            if (shownAlready)
                platform::notice("Multi " + std::to_string(mSetID) +
                                 " is the one the editor works on, shown with its edits: there is nothing newer to import.");
            break;
        }
        Internal_Load_Set_Arr(true);
        break;
    case 1:
        Load_Setup_Arrangement(true, {});
        break;
    case 2:
        if (sa_ && sa_->ObjSet().OK())
            Save_Setup_Arrangement(true, ObjectNames::shownName(sa_->ObjSet().Name()));
        break;
    case 3:
        Send();
        break;
    default:
        break;
    }
}
