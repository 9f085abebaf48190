#include "app/mainwin/ProgramBankMenu.h"

#include "model/Declaration_Module.h"
#include "app/TMAIN.h"
#include "app/EditorCommands.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/layer/Copy_Module.h"
#include "midi/Master_Module.h"
#include "model/MtnClass.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace Menu_Module {

namespace D = Declaration_Module;

Int CurX = 0;
Int CurY = 0;

namespace {

constexpr Int kProgramType = 138;
constexpr Int kFirstUser = 4096;
constexpr Int kLastId = MtnClass::kSlots - 1;

MenuItem pasteItem()
{
    const std::string& copied = Copy_Module::Copy_Program[0];
    if (copied.empty())
        return {"Paste/Write Program", 0, false};
    return {"Paste/Write: " + copied.substr(0, 20), 2, true};
}

// A caption as the menu shows it: whole, its blanks included (a copied name keeps its padding to
// 20 bytes), up to a zero byte. A control byte of a name is shown as a blank, as it would
// otherwise break the item's line, and an ampersand is shown as itself, not as the mark of a
// shortcut letter.
QString bytesText(const std::string& bytes)
{
    std::string shown = bytes.substr(0, bytes.find('\0'));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return QString::fromLatin1(shown.data(), qsizetype(shown.size())).replace(QLatin1Char('&'), QLatin1String("&&"));
}

MenuRunner& menuRunner()
{
    static MenuRunner runner;
    return runner;
}

// The real menu at a screen point: separators, disabled items as given; the chosen item's tag.
Int popUp(const std::vector<MenuItem>& items, QPoint at)
{
    QMenu menu;
    for (const MenuItem& item : items) {
        if (item.caption == "-") {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(bytesText(item.caption));
        action->setData(QVariant::fromValue<qlonglong>(item.tag));
        action->setEnabled(item.enabled);
    }
    const QAction* chosen = menu.exec(at);
    return chosen ? Int(chosen->data().toLongLong()) : 0;
}

} // namespace

Int chooseFrom(const std::vector<MenuItem>& items, Int x, Int y, bool atMouse)
{
    if (items.empty())
        return 0;
    if (menuRunner())
        return menuRunner()(items);
    return popUp(items, atMouse ? QCursor::pos() : QPoint(int(x), int(y)));
}

void setMenuRunner(MenuRunner runner) { menuRunner() = std::move(runner); }

std::vector<MenuItem> programMenuItems(Int id)
{
    if (id < 1 || id > kLastId || !D::MtnOBJ)
        return {};
    const ObjProgramClass& p = D::MtnOBJ->Program[std::size_t(id)];
    if (id < kFirstUser) {
        if (!p.OK())
            return {};
        const std::string label = " " + std::to_string(id) + "  " + p.Name();
        return {{"Copy " + label, 1}, {"Add to Program Library", 10}, {"-", 0}, {"Info Page" + label, 9},
                {"Program Properties", 11}};
    }
    if (!p.OK())
        return {pasteItem(), {"Load/Write Program from File", 4}};
    const std::string label = "(" + std::to_string(id) + ")  " + p.Name();
    return {{"Copy " + label, 1},
            pasteItem(),
            {"Rename " + label, 6},
            {"-", 0},
            {"Load/Write Program from File", 4},
            {"Save " + label + " As...", 3},
            {"Add to Program Library", 10},
            {"-", 0},
            {"Delete " + label, 5},
            {"-", 0},
            {"Info Page" + label, 9},
            {"Program Properties", 11}};
}

void PopUpPrgInBank(Int id, Int x, Int y)
{
    CurX = x;
    CurY = y;
    const std::vector<MenuItem> items = programMenuItems(id);
    if (items.empty())
        return;
    // The activation the menu causes when it closes must not send the mode again.
    TMAIN::ifOpen([](TMAIN& main) { main.NoDump = true; });
    const Int tag = chooseFrom(items, x, y, true);
    if (tag != 0)
        HandlerPopUpInBank(tag, id);
}

void HandlerPopUpInBank(Int tag, Int id)
{
    switch (tag) {
    case 1: Win_Manage_Module::Editor_ROM_Functions(kProgramType, 1, id); break;
    case 2: Win_Manage_Module::Editor_ROM_Functions(kProgramType, 2, id); break;
    case 3: TMAIN_Module::open("program-file-save", id, D::CUR_CHANNEL); break;
    case 4: TMAIN_Module::open("program-file-load", id, D::CUR_CHANNEL); break;
    case 5: Master_Module::COM_Delete_OBJ(kProgramType, id); break;
    case 6: TMAIN::ifOpen([](TMAIN& main) { main.BankCnt->RenameProgramHere_prg(); }); break;
    case 9: TMAIN_Module::open("info", id, 0); break;
    case 10: TMAIN_Module::open("library-add-program", id, 0); break;
    case 11: TMAIN_Module::open("program-properties", id, 0); break;
    default: break;
    }
}

} // namespace Menu_Module
