#include "editors/write/WritePRG.h"
#include "platform/Fonts.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "editors/shell/MainWindowSeam.h"
#include "model/Win_Manage_Module.h"
#include "controls/LateListComboBox.h"
#include "controls/PBarClass.h"
#include "model/ProgramUsage.h"
#include "midi/DumpReq_Module.h"
#include "midi/PendingWrite.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "platform/EventLoop.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace D = Declaration_Module;
namespace PB = Program_Banks_Module;

namespace {

QString bytesText(const std::string& bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

// The menus list names until the first empty one, at most this many.
constexpr int64_t kMenuNames = 127;

const ObjProgramClass* storedProgram(int64_t id)
{
    if (!D::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
        return nullptr;
    return &D::MtnOBJ->Program[std::size_t(id)];
}

} // namespace

WritePRG::WritePRG() : WriteDialogFrame("Write Program", WriteDestination::kUserRange)
{
    attachWindow(this, {.openFlag = &Win_Manage_Module::Write_Prog_ON});

    // The program dialog's own form: the name and category column lower down, the buttons on
    // the bottom line.
    DestID->setGeometry(373, 9, 157, 20);
    NameCap->setGeometry(373, 35, 166, 16);
    NameText->setGeometry(373, 55, 222, 22);
    CancelB->setGeometry(450, 185, 70, 20);
    WriteB->setGeometry(527, 185, 70, 20);

    CatMainCap = new QLabel("Category:", this);
    CatMainCap->setGeometry(373, 81, 166, 16);
    CatMainCap->setFont(platform::sansFont(12));
    // The menus' lists are built when they first pop up (most writes never open them).
    CatMainMenu = new controls::LateListComboBox(this);
    CatMainMenu->setGeometry(373, 101, 224, 20);
    CatMainMenu->setFont(platform::sansFont(12));
    CatSubCapA = new QLabel("Sub Category:", this);
    CatSubCapA->setGeometry(373, 130, 166, 16);
    CatSubCapA->setFont(platform::sansFont(12));
    CatSubMenu = new controls::LateListComboBox(this);
    CatSubMenu->setGeometry(373, 151, 224, 20);
    CatSubMenu->setFont(platform::sansFont(12));

    MoreB = new QPushButton("Usage", this);
    MoreB->setGeometry(373, 185, 70, 20);
    MoreB->setFont(platform::sansFont(11));
    MoreB->setAutoDefault(true); // Return on a focused Usage shows the usage, never writes
    MoreB->hide();

    // The usage area, seen when the window is opened to its full height.
    pbAR = new PBarClass(this);
    pbAR->setGeometry(13, 222, 525, 6);
    StatCap1 = new QLabel("Used in Setups:", this);
    StatCap1->setGeometry(13, 226, 327, 20);
    StatCap1->setFont(platform::sansFont(12));
    EditF = new QPlainTextEdit(this);
    EditF->setGeometry(13, 247, 324, 234);
    EditF->setFont(platform::sansFont(11));
    EditF->setReadOnly(true);
    EditF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette grey = EditF->palette();
        grey.setColor(QPalette::Base, QColor(215, 215, 215));
        grey.setColor(QPalette::Text, Qt::black);
        EditF->setPalette(grey);
    }
    RefreshB = new QPushButton("Refresh", this);
    RefreshB->setGeometry(373, 247, 70, 20);
    RefreshB->setFont(platform::sansFont(11));
    RefreshB->setAutoDefault(true);
    RefreshB->hide();

    QWidget* order[] = {WriteB, CancelB, MoreB, BankList, CatSubMenu, CatMainMenu, NameText, EditF, RefreshB, EFT};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Typed: the field kept what the user did (a key the full field refused typed nothing; the
    // frame's own handler, connected first, has undone it by now).
    connect(NameText, &QLineEdit::textEdited, this, [this](const QString& edited) {
        if (NameText->text() == edited)
            nameTyped_ = true;
    });
    connect(CatMainMenu, &QComboBox::currentIndexChanged, this, [this] { CatMainMenu_Change(); });
    connect(CatSubMenu, &QComboBox::currentIndexChanged, this, [this] { CatSubMenu_Change(); });
    connect(MoreB, &QPushButton::clicked, this, [this] { MoreB_Action(); });
    connect(RefreshB, &QPushButton::clicked, this, [this] { RefreshB_Action(); });
}

WriteChoice WritePRG::ShowMe(Int id, Int mode, const std::string& name, Int mainCategory, Int subCategory)
{
    TypeX = mode;
    // A loader puts the name into the program's 20-byte name field; the instrument's save-as
    // takes 16 bytes.
    setNameBytes(loaderMode() ? 20 : 16);
    categoriesChanged_ = false;
    nameTyped_ = false;
    writtenChannel_ = std::clamp<Int>(D::CUR_CHANNEL, 0, 15);
    if (loaderMode()) {
        // The loader's program keeps these unless a menu is changed.
        openedCatM_ = mainCategory;
        openedCatS_ = subCategory;
    }
    C_pCat = mainCategory > 0 ? mainCategory : 1;
    C_PrgNo = id >= range().first && id <= range().last ? id : -1;
    C_pSubCat = subCategory;
    Load_Category();
    Load_CategorySub();
    showName(name);
    Prog_Edit_DRV();
    MoreB->show();
    RefreshB->show();
    // Every mode proposes the ID its caller gives (a loader: the channel's program, or the ID
    // the file had), or the first user ID that holds no program when that lies outside the user
    // bank. A loader's dialog never falls back to 4096 by itself: that would propose writing over
    // whatever program 4096 holds, one Return away from losing it.
    if (mode == 2)
        DumpReq_Module::ASK_PROGRAM_COMM(0, writtenChannel_);
    AssertObj(C_PrgNo);
    C_PrgNo = heldId();
    WriteChoice choice;
    runModal(&choice);
    return choice;
}

void WritePRG::Prog_Edit_DRV()
{
    // A proposal outside the user bank becomes the first user ID that holds no program.
    if (C_PrgNo < range().first)
        C_PrgNo = WriteDestination::firstFree(range(), [](Int i) {
            const ObjProgramClass* p = storedProgram(i);
            return p ? p->Name() : std::string();
        });
    showRows(ObjProgramClass::kKind.typeCode, [](Int i) -> Row {
        const ObjProgramClass* p = storedProgram(i);
        const std::string name = p ? p->Name() : std::string();
        const Int catM = p && p->OK() ? p->CatM() : 0;
        const Int catS = p && p->OK() ? p->CatS() : 0;
        return {std::to_string(i), name, PB::categoryMain(catM), PB::categorySub(catM, catS)};
    });
}

void WritePRG::Load_Category()
{
    noGo_List = true;
    CatMainMenu->clear();
    for (Int m = 1; m <= kMenuNames; ++m) {
        const std::string caption = PB::categoryMain(m);
        if (caption.empty())
            break;
        CatMainMenu->addItem(bytesText(caption));
    }
    const int row = int(C_pCat - 1);
    CatMainMenu->setCurrentIndex(row < CatMainMenu->count() ? row : 0);
    noGo_List = false;
}

void WritePRG::Load_CategorySub()
{
    noGo_List = true;
    CatSubMenu->clear();
    CatSubMenu->addItem("--------");
    for (Int s = 1; s <= kMenuNames; ++s) {
        const std::string caption = PB::categorySub(C_pCat, s);
        if (caption.empty())
            break;
        CatSubMenu->addItem(bytesText(caption));
    }
    const bool listed = C_pSubCat >= 0 && C_pSubCat < CatSubMenu->count();
    CatSubMenu->setCurrentIndex(listed ? int(C_pSubCat) : 0);
    noGo_List = false;
}

void WritePRG::Prog_Set(Int mainCategory, Int subCategory)
{
    C_pCat = mainCategory > 0 ? mainCategory : 1;
    C_pSubCat = subCategory;
    noGo_List = true;
    const int row = int(C_pCat - 1);
    CatMainMenu->setCurrentIndex(row < CatMainMenu->count() ? row : 0);
    Load_CategorySub();
}

void WritePRG::CatMainMenu_Change()
{
    const int row = CatMainMenu->currentIndex();
    if (noGo_List || row < 0)
        return;
    const QString typed = NameText->text();
    C_pCat = row + 1;
    Load_CategorySub();
    if (loaderMode()) {
        // The loader's program takes it with the choice: sent to the current channel's edit
        // buffer, as outside a loader, the category would change a program the user is not
        // loading, and the loaded one would go out without the category chosen for it.
        categoriesChanged_ = true;
        return;
    }
    keepCategories();
    Write_Module::Change_ProgCatMEdit(writtenChannel_, row + 1);
    noteCategoriesSet();
    NameText->setText(typed);
}

void WritePRG::CatSubMenu_Change()
{
    const int row = CatSubMenu->currentIndex();
    if (noGo_List || row < 0)
        return;
    if (loaderMode()) {
        C_pSubCat = row;
        categoriesChanged_ = true;
        return;
    }
    const QString typed = NameText->text();
    keepCategories();
    Write_Module::Change_ProgCatSEdit(writtenChannel_, row);
    noteCategoriesSet();
    NameText->setText(typed);
}

void WritePRG::rowChosen(Int id)
{
    C_PrgNo = id; // the destination Write stores under
    DisplayProp(id);
}

void WritePRG::keepCategories()
{
    // What the edit buffer held before the dialog's first change (the instrument's reply to the
    // opening may have changed it since the dialog opened).
    if (categoriesChanged_)
        return;
    const auto& edit = PB::MtnEDIT[std::size_t(writtenChannel_)];
    if (!edit)
        return;
    openedCatM_ = edit->ProgramCatM;
    openedCatS_ = edit->ProgramCatS;
    categoriesChanged_ = true;
}

void WritePRG::sendChosenCategories()
{
    if (!categoriesChanged_)
        return;
    const auto& edit = PB::MtnEDIT[std::size_t(writtenChannel_)];
    const Int main = CatMainMenu->currentIndex() + 1;
    const Int sub = std::max(0, CatSubMenu->currentIndex());
    if (!edit || (edit->ProgramCatM == main && edit->ProgramCatS == sub))
        return;
    // Both at once, in one send of the common block.
    edit->ProgramCatS = sub;
    Write_Module::Change_ProgCatMEdit(writtenChannel_, main);
}

void WritePRG::noteCategoriesSet()
{
    if (const auto& edit = PB::MtnEDIT[std::size_t(writtenChannel_)]) {
        setCatM_ = edit->ProgramCatM;
        setCatS_ = edit->ProgramCatS;
    }
}

void WritePRG::undoChanges()
{
    if (!categoriesChanged_ || loaderMode())
        return;
    categoriesChanged_ = false;
    const auto& edit = PB::MtnEDIT[std::size_t(writtenChannel_)];
    if (!edit)
        return;
    // A program the instrument answered for the channel since the menus set its categories
    // keeps its own: the ones undone were another program's.
    if (edit->ProgramCatM != setCatM_ || edit->ProgramCatS != setCatS_)
        return;
    // Both at once, in one send of the common block.
    edit->ProgramCatS = openedCatS_;
    Write_Module::Change_ProgCatMEdit(writtenChannel_, openedCatM_);
}

void WritePRG::MoreB_Action()
{
    Usage = !Usage;
    if (Usage) {
        DisplayProp(heldId());
        setFixedSize(width(), kUsageHeight);
    } else {
        setFixedSize(width(), kClosedHeight);
    }
}

void WritePRG::RefreshB_Action()
{
    DisplayProp(LastChecked);
}

void WritePRG::DisplayProp(Int id)
{
    if (!Usage || id == 0 || !D::MtnOBJ)
        return;
    pbAR->Reset();
    // One step of the bar every 16 multis, as every where-used search, and a turn of the event
    // loop after every multi and every zone, so the bar is seen to move.
    platform::LongLoop loop;
    const auto lines = ProgramUsage::zonesPlaying(
        *D::MtnOBJ, id,
        [this, &loop](Int multi) {
            pbAR->SetValue(multi / 16);
            loop.yield();
        },
        [&loop] { loop.yield(); });
    std::string text;
    for (const std::string& line : lines)
        text += line + (D::NL.empty() ? std::string("\n") : D::NL);
    LastChecked = id;
    const ObjProgramClass* p = storedProgram(id);
    StatCap1->setText(bytesText(std::to_string(id) + "   " + (p ? p->Name() : std::string()) +
                                " is used in Setups:"));
    EditF->setPlainText(bytesText(text));
}

void WritePRG::writeAction(Int id, const std::string& name)
{
    if (TypeX == 2) {
        // The categories chosen here are written, though the instrument's answer for the channel
        // brought others into its edit buffer since (the menus kept the choice).
        sendChosenCategories();
        // The channel keeps its program and its edit until the instrument confirms the write;
        // then the main window lists the user programs (WriteCommands).
        PendingWrite::saveProgramAs(writtenChannel_, id, name);
    } else {
        // The loaders read the choice once the dialog has closed and send the program themselves.
        MainWindowSeam::listUserPrograms();
    }
    // A loader's program with its menus left alone keeps its own categories: the menus hold no row
    // for "no category" (or for one beyond the names), and the row shown in its place would file
    // the program under a category nobody chose.
    if (loaderMode() && !categoriesChanged_)
        finish(id, name, openedCatM_, openedCatS_);
    else
        finish(id, name, CatMainMenu->currentIndex() + 1, std::max(0, CatSubMenu->currentIndex()));
}

bool WritePRG::writeDialogShown() { return isOpen(); }

void WritePRG::writeDialogSet(Int channel, const std::string& name, Int mainCategory, Int subCategory)
{
    // Only the save-as dialog writes a channel's edit buffer (a loader's writes its file's
    // program), and only that channel's program reaches it. What the user typed or chose stays
    // until Write or Cancel; the rest follows the program (the instrument's answer to the
    // opening, a rename from elsewhere before anything was typed).
    if (!isOpen() || TypeX != 2 || channel != writtenChannel_)
        return;
    if (!nameTyped_)
        showName(name);
    if (!categoriesChanged_)
        Prog_Set(mainCategory, subCategory);
}

WritePRG::InstrumentWrite WritePRG::instrumentWrite(Int id) const
{
    if (TypeX != 2)
        return {};
    return {"program " + std::to_string(id), PendingWrite::keptUnwrittenProgram(writtenChannel_)};
}
