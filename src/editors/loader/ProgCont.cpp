#include "editors/loader/ProgCont.h"

#include "controls/DependencyTable.h"
#include "controls/LCDClass.h"
#include "editors/midi/M_REC_SM.h"
#include "editors/shell/ProgramReplace.h"
#include "editors/write/WritePRG.h"
#include "files/ArrangementFiles.h"
#include "files/ROM_Obj_Module.h"
#include "files/Xel_FileM_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "platform/Dialogs.h"
#include "midi/Write_Module.h"


namespace D = Declaration_Module;
namespace X = Xel_FileM_Module;
using Int = ProgCont::Int;

ProgCont::ProgCont(QWidget* parent) : ArrangementPanel(parent, {36, 0, 293, 38}, {354, 1, 536, 326})
{
    ROM_Obj_Module::Initialize_ROM_Obj(); // the factory objects the arrangements compare with
    resize(890, 351);
    // The program's name: 14 points, centred, not bold, white; its three info slots below.
    LCD->Add_Label(0, 0, 280, 20, true, 14, false, Qt::white);
    for (auto [left, width] : {std::pair{3, 87}, {93, 107}, {206, 81}})
        LCD->Add_Label(left, 21, width, 15, false, 11, false, QColor(233, 233, 233));
    // No lines between the rows; thin dotted ones between the columns.
    DepList->setGridLines(Qt::NoPen, Qt::DotLine);
}

ObjProgramClass* ProgCont::program() const
{
    return sa_ && sa_->HasPrg(mCHAN) ? &sa_->ObjPrg(mCHAN) : nullptr;
}

void ProgCont::showCaptions(const ObjProgramClass& p)
{
    std::vector<std::string> captions(5);
    captions[0] = ObjectNames::shownName(p.Name());
    const Int cat = p.CatM();
    if (cat >= 0 && cat < Program_Banks_Module::kMainCategories)
        captions[1] = Program_Banks_Module::CategoryPrg_M[std::size_t(cat)];
    captions[3] = p.Zuvon() ? "Zuv" : "Layers:" + std::to_string(p.FUN_Layer_Count());
    LCD->SetCaptions(captions, 0, 0);
    LCD->show();
}

bool ProgCont::Internal_Load_Prg_Arr(bool request)
{
    mCHAN = std::clamp<Int>(mCHAN, 0, SetupArrangeClass::kZones - 1);
    if (request) {
        if (mPrgID > 0)
            DumpReq_Module::ASK_ROM_PROGRAM(mPrgID);
        else if (!M_REC_SM::instance().ShowMeModal("LoadToPrgLoader", 205, mCHAN, 0, mCHAN))
            return false; // cancelled, or stopped (said once): the loader and the edit buffer keep what they had
    }
    // Every gathering starts afresh: destinations chosen before are cleared, every row is ticked.
    beginGathering();
    ObjProgramClass copy;
    if (mPrgID > 0 && mPrgID <= SetupArrangeClass::kLastId && D::MtnOBJ)
        copy.CopyFrom(D::MtnOBJ->Program[mPrgID].DATA);
    else if (mPrgID <= 0 && Program_Banks_Module::MtnEDIT[std::size_t(mCHAN)]) {
        MtnProgClass& edit = Program_Banks_Module::MtnEDIT[std::size_t(mCHAN)]();
        // The buffer's whole program, its info pages, parameter table, arpeggiator and pads
        // too: read back through the short text layout (common, organ and layers only) the
        // arrangement would send the program without them.
        if (edit.holdsProgram())
            copy.Convert(edit);
        else
            platform::messageBox("The program on channel " + std::to_string(mCHAN + 1) +
                                 " has not arrived from the instrument yet; there is nothing to import.");
    }
    std::unique_ptr<SetupArrangeClass> a;
    if (copy.OK() && D::MtnOBJ)
        a = SetupArrangeClass::ForProgram(D::MtnOBJ(), copy, std::max<Int>(mPrgID, 0), mCHAN,
                                          ArrangementFiles::factoryStore());
    if (!a) {
        // No data for that program: the list stays hidden.
        sa_ = std::make_unique<SetupArrangeClass>(ArrangementFiles::factoryStore());
        sa_->PrgId = sa_->SetNo = mPrgID;
        sa_->mCHAN = mCHAN;
        showRows(); // the hidden list holds no rows of the program shown before
        return true;
    }
    a->PrgId = a->SetNo = mPrgID;
    a->mCHAN = mCHAN;
    showCaptions(a->ObjPrg(mCHAN));
    install(std::move(a), false);
    return true;
}

std::unique_ptr<SetupArrangeClass> ProgCont::readArrangement(bool ask, const std::string& path)
{
    std::string text = arrangementText(ArrangementFiles::kProgramArrangement.dialogType, ask, path);
    if (text.empty())
        return nullptr;
    const Int slot = std::clamp<Int>(mCHAN, 0, SetupArrangeClass::kZones - 1);
    std::string why;
    auto a = ArrangementFiles::ProgramFromText(std::move(text), slot, &why, ArrangementFiles::factoryStore());
    if (!a) {
        platform::messageBox(why);
        return nullptr;
    }
    FileProgramID = a->PrgId;
    // The program's source is the one the window works on; the file's own ID is kept apart.
    a->PrgId = a->SetNo = mPrgID;
    a->mCHAN = slot;
    return a;
}

void ProgCont::External_Load_Prg_Arr(std::unique_ptr<SetupArrangeClass> a)
{
    if (!a || !a->HasPrg(a->mCHAN))
        return;
    mCHAN = a->mCHAN;
    beginGathering();
    showCaptions(a->ObjPrg(mCHAN));
    install(std::move(a), true);
}

bool ProgCont::Load_Program_Arrangement(bool ask, const std::string& path)
{
    // A file that holds no program loads nothing: the reader says so and the load answers false.
    // Answered true in silence, a load that did not happen would reach its callers as done, while
    // the panel kept listing the rows of an arrangement it no longer held.
    auto a = readArrangement(ask, path);
    if (!a)
        return false;
    External_Load_Prg_Arr(std::move(a));
    return true;
}

bool ProgCont::Save_Program_Arrangement(bool ask, const std::string& path)
{
    if (!program() || !sa_->DepList.Visible)
        return false;
    if (ask || path.empty())
        return ArrangementFiles::SaveProgramAs(*sa_, mPrgID, path);
    std::string why;
    const bool ok = ArrangementFiles::SaveProgram(*sa_, mPrgID, path, &why);
    return saved(ok, why);
}

bool ProgCont::ReloadAll(bool evenFromFile, bool fromInstrument)
{
    if (ImpType && !evenFromFile)
        return false;
    if (ImpType)
        sa_.reset(); // a file arrangement gives way to the program asked for
    if (!Internal_Load_Prg_Arr(fromInstrument))
        return false;
    if (!fromInstrument)
        return true;
    // Every row of a user object (or one without data) asks again, also when another row named
    // the same object.
    reloadUserObjects(false);
    return Internal_Load_Prg_Arr(false);
}

void ProgCont::reloadRow(int row)
{
    reloadObjectOf(row);
    Internal_Load_Prg_Arr(false);
}

bool ProgCont::Send()
{
    ObjProgramClass* p = program();
    if (!p)
        return false;
    // Off line nothing would take it: said at once, before the write dialog.
    if (InstrumentPresence::refuseOffLine("sending the program arrangement"))
        return false;
    sa_->WriteON = false;
    if (sa_->SetNo == 0)
        sa_->SetNo = D::CUR_Prg[std::size_t(mCHAN)];
    if (sa_->SetNo == 0)
        sa_->SetNo = 1;
    const WriteChoice choice = WritePRG::instance().ShowMe(sa_->SetNo, 987, p->Name(), p->CatM(), p->CatS());
    if (!program() || !choice.written || choice.id < 1 || choice.id > SetupArrangeClass::kLastId)
        return false;
    sa_->WriteON = true;
    sa_->RenamePrg(platform::ByteBuffer::fromString(Write_Module::HeldNameOfWritten(choice.name))); // as the instrument will hold it
    // The categories chosen in the dialog go with the program, as the object loader's send gives
    // them: the dialog's category menus would otherwise change nothing at all in this mode.
    program()->ReCatM(choice.mainCategory);
    program()->ReCatS(choice.subCategory);
    sa_->SetNo = choice.id;
    showCaptions(*program());
    const Int destination = sa_->SetNo;
    // The written program is put on the channel only once the instrument holds it.
    if (!sa_->SendProgramArr(false))
        return false;
    const bool confirmed = D::MtnOBJ && D::MtnOBJ->Program[destination].DATA == program()->HeldImage();
    if (confirmed && hooks().selectProgram)
        hooks().selectProgram(D::CUR_CHANNEL, destination);
    return confirmed;
}

void ProgCont::Audition()
{
    ObjProgramClass* p = program();
    if (!p)
        return;
    // The current channel's edit buffer takes the program: an unsaved edit there is asked about
    // first, and the editor's copy takes it too, so every window shows what the channel plays.
    const Int channel = D::CUR_CHANNEL;
    if (channel < 0 || channel > 15 || InstrumentPresence::refuseOffLine("auditioning the program") ||
        !ProgramReplace::mayReplace(channel))
        return;
    if (sa_->SendProgramAudit())
        p->Bring_Program_Obj(channel, 0);
}

void ProgCont::ButtFunctions(Int index)
{
    switch (index) {
    case 0:
        // "Import" of a stored program fetches it from the instrument; off line nothing would
        // come, so it is refused in one line and the list keeps what it shows. (The channel's
        // program goes through the receive window, which says so itself.)
        if (mPrgID > 0 && InstrumentPresence::refuseOffLine("importing program " + std::to_string(mPrgID)))
            break;
        Internal_Load_Prg_Arr(true);
        break;
    case 1:
        Load_Program_Arrangement(true, {});
        break;
    case 2:
        if (ObjProgramClass* p = program())
            Save_Program_Arrangement(true, ObjectNames::shownName(p->Name()));
        break;
    case 3:
        Send();
        break;
    case 4:
        Audition();
        break;
    default:
        break;
    }
}
