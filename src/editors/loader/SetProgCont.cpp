#include "editors/loader/SetProgCont.h"

#include "controls/DependencyTable.h"
#include "controls/LCDClass.h"
#include "editors/write/WriteSTP.h"
#include "files/ArrangementFiles.h"
#include "files/Xel_FileM_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "platform/Dialogs.h"

#include <QHeaderView>
#include <QTableWidget>


namespace D = Declaration_Module;
namespace X = Xel_FileM_Module;
using Int = SetProgCont::Int;

namespace {

QString bytesText(const std::string& s) { return QString::fromLatin1(s.data(), int(s.size())); }

} // namespace

SetProgCont::SetProgCont(QWidget* parent) : ArrangementPanel(parent, {63, 0, 220, 20}, {353, 1, 538, 329})
{
    resize(890, 351);
    LCD->Add_Label(0, 0, 220, 20, false, 13, true, Qt::white);
    // Thin dotted lines between the rows, thin solid ones between the columns.
    DepList->setGridLines(Qt::DotLine, Qt::SolidLine);

    ZoneList = new QTableWidget(0, 4, this);
    ZoneList->setGeometry(5, 26, 336, 304);
    ZoneList->setHorizontalHeaderLabels({"Zone", "Prog", "Name", "Ch"});
    ZoneList->verticalHeader()->hide();
    ZoneList->verticalHeader()->setDefaultSectionSize(DependencyList::kRowHeight);
    ZoneList->horizontalHeader()->setSectionsClickable(false);
    ZoneList->setColumnWidth(0, 44);
    ZoneList->setColumnWidth(1, 48);
    ZoneList->setColumnWidth(3, 36);
    ZoneList->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    ZoneList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ZoneList->setSelectionMode(QAbstractItemView::NoSelection);
    ZoneList->setFocusPolicy(Qt::NoFocus);
    ZoneList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ZoneList->setStyleSheet("QTableWidget { background: #1B2630; color: #E6E6E6; gridline-color: #2C3A46; }"
                            "QHeaderView::section { background: #26333E; color: #E6E6E6; border: none; }");
    ZoneList->hide();
}

void SetProgCont::showZones()
{
    ZoneList->setRowCount(0);
    if (!sa_ || !sa_->ObjSet().OK()) {
        ZoneList->hide();
        return;
    }
    const ObjMultiClass& multi = sa_->ObjSet();
    const Int zones = std::min<Int>(multi.FUN_Zone_Count(), SetupArrangeClass::kZones);
    ZoneList->setRowCount(int(std::max<Int>(zones, 0)));
    for (Int z = 0; z < zones; ++z) {
        const Int program = multi.FUN_Zone_Program(z);
        const std::string name = sa_->HasPrg(z) ? ObjectNames::shownName(sa_->ObjPrg(z).Name()) : std::string();
        // The zone keeps its MIDI channel counted from 1, and every zone row shows it so.
        const Int channel = multi.ZoneSumValues(z)[4];
        const QString cells[] = {QString::number(z + 1), bytesText(StoredObjects::fourDigits(program)), bytesText(name),
                                 QString::number(channel)};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            ZoneList->setItem(int(z), c, item);
        }
    }
    ZoneList->show();
}

void SetProgCont::Internal_Load_Set_Arr(bool ask)
{
    // The edit multi is the editor's own: only a stored multi is fetched.
    if (ask && mSetID > 0 && !editMulti)
        DumpReq_Module::ASK_ROM_SETUP(mSetID);
    // Every gathering starts afresh: destinations chosen before are cleared, every row is ticked.
    beginGathering();
    std::unique_ptr<SetupArrangeClass> a;
    if (mSetID > 0 && mSetID <= SetupArrangeClass::kLastId && D::MtnOBJ) {
        if (!editMulti)
            a = SetupArrangeClass::ForMulti(D::MtnOBJ(), mSetID, ArrangementFiles::factoryStore());
        else if (Program_Banks_Module::MtnSET)
            a = SetupArrangeClass::ForMultiImage(D::MtnOBJ(), Program_Banks_Module::MtnSET->DATA, mSetID,
                                                 ArrangementFiles::factoryStore());
    }
    if (!a || !a->ObjSet().OK()) {
        // No data for that multi: the list stays hidden, the display names what was shown.
        sa_ = std::make_unique<SetupArrangeClass>(ArrangementFiles::factoryStore());
        sa_->SetID = mSetID;
        showRows(); // the hidden list holds no rows of the multi shown before
        ZoneList->hide();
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
    sa_->RenameSet(platform::ByteBuffer::fromString(choice.name));
    sa_->SetNo = choice.id;
    LCD->SetCaption(0, ObjectNames::shownName(sa_->ObjSet().Name()), 0, 0);
    return sa_->SendSetupArr(false);
}

void SetProgCont::ButtFunction(Int n)
{
    switch (n) {
    case 0:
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
