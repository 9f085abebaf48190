#include "editors/select/SongSelect.h"

#include "controls/Button_Class.h"
#include "controls/LibControl.h"
#include "controls/QvrGridControl.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/select/SelectTargets.h"
#include "editors/setup/SetupPageHooks.h"
#include "midi/IOClass.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObjectLists.h"

#include <QCloseEvent>
#include <QLabel>

namespace D = Declaration_Module;
using Int = SongSelect::Int;

void SongSelect::install()
{
    ProgramPageHooks::hooks().SongSelect_ShowMe = [](const std::string& key, Int channel, Int zone, Int bank,
                                                     Int number) { instance().ShowMe(key, channel, zone, bank, number); };
    New_SetupModule::pageHooks().songSelector = [](Int zone, Int) { instance().ShowMe("SSSR", 0, zone, 0, 0); };
    // Songs received or saved: the view shown is built again, so that a song that came into a
    // slot the list did not hold is listed too (a redraw alone would leave it out).
    TransferHooks::setListChanged("SongSelect", [](int64_t typeCode) {
        if (typeCode == ObjSongClass::kKind.typeCode)
            ifOpen([](SongSelect& w) { w.GridShow_Type(w.GridMode); });
    });
    // A confirmed delete lists the found songs again, from the first view.
    TransferHooks::setObjectDeleted("SongSelect", [](int64_t typeCode) {
        if (typeCode == ObjSongClass::kKind.typeCode)
            ifOpen([](SongSelect& w) { w.GridShow_Type(kFound); });
    });
}

SongSelect::SongSelect() : ObjectSelector(ObjSongClass::kKind.typeCode, "All Songs:", QColor(0x19, 0x1A, 0x1C))
{
    setWindowTitle("Song Select");
    setMinimumSize(440, 464);
    setMaximumSize(600, 32000);
    resize(440, 464);
    attachWindow(this, {.openFlag = nullptr, .openCount = &D::SongSelect_Win, .closesOnModeChange = false, .frontEditorCode = 0, .editCommands = {}});

    Grid->setGeometry(0, 22, 230, 424);
    Grid->Initialize(40, 165, 44, 2, QColor(0x14, 0x16, 0x18));
    Grid->SetCustomColors(8, false);
    ExitC->setGeometry(376, 428, 52, 18);
    ButView->setGeometry(168, 2, 62, 18);

    Stat = new QLabel("-", this);
    Stat->setGeometry(234, 22, 243, 16);
    Stat->setStyleSheet("QLabel { color: rgb(0, 255, 255); background: transparent; font-size: 11px; }");

    // The window paints itself in 0x191A1C; its library panel keeps the form's 0x323438.
    libraryColour_ = QColor(0x32, 0x34, 0x38);
    ButLib->raise();
    GridShow_Type(kFound);
}

void SongSelect::ShowMe(const std::string& key, Int channel, Int zone, Int, Int)
{
    TypeX = key;
    MyChannel = channel;
    C_Layer = zone;
    // A key of no song parameter keeps the title the window has.
    if (const std::string title = SelectTargets::songTitle(key, zone); !title.empty())
        setWindowTitle(QString::fromStdString(title));
    Grid->PaintMe();
    show();
    raise();
    activateWindow();
    Grid->setFocus();
}

void SongSelect::SelectObject(Int id)
{
    // "No song" is no value the song controls take: nothing to apply below 1.
    if (id < 1)
        return;
    Cur_Obj = id;
    SelectTargets::SelectSong(TypeX, MyChannel, C_Layer, id);
    if (!D::MtnOBJ || id > StoredObjectLists::kLastId)
        return;
    // A slot without a song is said so: its empty image would read "( size:-20 )", a size no
    // song has.
    const ObjSongClass& song = D::MtnOBJ->Song[id];
    const Int size = song.OK() ? Int(song.DATA.size()) - 20 : 0;
    const std::string text = song.OK() ? song.Name() + "     ( size:" + std::to_string(std::max<Int>(size, 0)) + " )"
                                       : std::to_string(id) + "  (no song stored)";
    Stat->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

void SongSelect::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    ObjectSelector::closeEvent(e);
}
