// The program library's windows: the librarian with the USER bank beside a filled category and
// each of its menus open, the program properties window, and the library manager panel with a
// bank file loaded.
#include "ScreenshotRegistry.h"

#include "controls/LibControl.h"
#include "controls/QvrGridControl.h"
#include "editors/program/ProgProp.h"
#include "files/BankWriters.h"
#include "librarian/Prg_LIB.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include <memory>

namespace {

namespace L = Lib_Prg_Module;

// Builds a program image: the name, zero bytes up to byte 20, then a filler that depends on
// position and seed. With seed 0, byte 20 is 260 & 127 = 4. Different seeds keep programs from
// having equal contents. Bytes 30 and 60 are written last, over the filler, so the size must be
// above 60.
platform::ByteBuffer image(const std::string& name, int category, int seed, std::size_t size = 900)
{
    platform::ByteBuffer b(size);
    for (std::size_t i = 0; i < size; ++i)
        b.setByte(i, i < name.size() ? uint8_t(name[i]) : i < 20 ? 0 : int((i * 13 + seed) & 0x7F));
    b.setByte(30, category);
    b.setByte(60, 1);
    return b;
}

// Each of the three sheets calls this first, so none depends on another having run. Repeating it
// is harmless to the counts: program slots are overwritten, and the library is cleared before it
// is filled again.
void fillStore()
{
    Program_Banks_Module::loadCategories();
    if (!Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    MtnClass& s = Declaration_Module::MtnOBJ();
    const char* names[] = {"Concert Grand", "Warm Rhodes", "Glass Pad", "Analog Brass", "Deep Sub Bass",
                           "String Ensemble", "Bright Lead", "Choir Aahs", "Nylon Guitar", "Drawbar Organ",
                           "Bell Tree", "Soft Flute"};
    for (int i = 0; i < 12; ++i) {
        // The category is i % 8, so the ninth program shares category 0 with the first. The user
        // programs lie at 4096 to 4107 and their factory partners at 1 to 12, with other seeds.
        s.Program[4096 + i].CopyFrom(image(names[i], i % 8, i));
        s.Program[1 + i].CopyFrom(image(std::string("Factory ") + names[i], i % 8, 40 + i));
    }
    L::ClearLibrary();
    const char* lib[] = {"Stage Grand", "Dark Grand", "Upright Honky", "Felt Piano", "Toy Piano", "CP Piano"};
    for (int i = 0; i < 6; ++i) {
        ObjProgramClass p;
        p.DATA = image(lib[i], 0, 80 + i);
        L::AddPresetToLibLg(p, 0);
    }
    // The number c is both the category and how many presets it gets: category 3 receives "Lib
    // 3-1" to "Lib 3-3". These loops add 19 presets to the six in category 0.
    for (int c : {1, 2, 3, 5, 8})
        for (int i = 0; i < c; ++i) {
            ObjProgramClass p;
            p.DATA = image("Lib " + std::to_string(c) + "-" + std::to_string(i + 1), c, c * 10 + i);
            L::AddPresetToLibLg(p, c);
        }
    L::LIB_PRG_On = true;
}

// The window with one of its menus open, drawn over it where it opens.
QImage withMenu(QMainWindow& w, const char* menuName)
{
    // Looks the menu up by its Qt object name, not its visible title, so the names listed in the
    // librarian sheet must match the object names. If none is found, the plain window is returned.
    QMenu* menu = w.menuBar()->findChild<QMenu*>(menuName);
    QImage base = w.grab().toImage();
    if (!menu)
        return base;
    const QRect item = w.menuBar()->actionGeometry(menu->menuAction());
    menu->popup(w.menuBar()->mapToGlobal(item.bottomLeft()));
    QApplication::processEvents();
    // An open menu is a window of its own and is not part of the main window's grab, so it is
    // grabbed separately and painted on afterwards.
    const QImage m = menu->grab().toImage();
    menu->hide();
    QImage out = base.copy();
    QPainter p(&out);
    // The same corner as in popup() above, but in the window's coordinates instead of the
    // screen's, because the picture starts at the window's corner.
    p.drawImage(w.menuBar()->mapTo(&w, item.bottomLeft()), m);
    return out;
}

screenshots::Sheet librarian("program-librarian", [](const screenshots::Output& out) {
    fillStore();
    Prg_LIB& w = Prg_LIB::instance();
    w.Show_Me();
    w.ButBankF_Click(); // the USER bank
    // 4098 is "Glass Pad", the third user program.
    w.PRGGrid->SetValue(4098, true);
    w.Libra_DisplayCat(0);
    w.LIBGrid->SetValue(2, false);
    w.ChooseMoveTarget(5);
    QApplication::processEvents();
    out.saveWidget("program-librarian.png", w);
    for (const char* m : {"FileMenu", "BankMenu", "LibrarianMenu", "MIDIMenu", "Options", "HelpMenu"})
        out.save(QString("program-librarian-menu-%1.png").arg(m), withMenu(w, m));
    w.close();
});

screenshots::Sheet properties("program-properties", [](const screenshots::Output& out) {
    fillStore();
    ProgProp::install();
    // Queued before the window is opened, because it has to run from the event loop while that
    // window is up. It takes the picture and then rejects the window to close it. The reference to
    // out is valid only while this sheet is running.
    QTimer::singleShot(0, [&out] {
        if (ProgProp* p = ProgProp::existing()) {
            out.saveWidget("program-properties.png", *p);
            p->reject();
        }
    });
    Declaration_Module::MtnOBJ->Program[4097].DisplayProgramProperty(4097);
});

screenshots::Sheet manager("library-manager-panel", [](const screenshots::Output& out) {
    fillStore();
    MtnClass& s = Declaration_Module::MtnOBJ();
    // A second store, apart from the shared one, that only serves to write the bank file.
    MtnClass file;
    const char* maps[] = {"Split C3", "Upper Octave", "Bass Only", "Wide Pad", "Drum Keys", "Left Hand"};
    for (int i = 0; i < 6; ++i) {
        std::string n = maps[i];
        n.resize(20, '\0');
        // File maps go to slots 1, 4, 7, 10, 13 and 16, leaving gaps between them. The first four
        // also go into the shared store under the same names but with other body bytes, so the two
        // sides agree in name and differ in content.
        file.KeyMap[1 + i * 3].CopyFrom(platform::ByteBuffer::fromString(n + std::string(40, '\x03')));
        if (i < 4)
            s.KeyMap[4096 + i].CopyFrom(platform::ByteBuffer::fromString(n + std::string(40, '\x04')));
    }
    const std::string path = platform::joinPath(platform::applicationFolder(), "maps.bnk");
    platform::writeWholeFile(path, Mtn_File_Module::bankText(file, 133, true));
    QWidget host;
    host.resize(600, 465);
    // The host owns the panel and deletes it, so there is no delete here.
    auto* panel = new LibControl(&host);
    panel->MeColor = QColor(39, 39, 39);
    panel->resize(600, 465);
    panel->InitializeLib(133);
    panel->ResizeMe();
    panel->LoadTo_Library(false, path);
    panel->ObGrid->SetValue(4, false);
    // Slot 4 in the file and 4097 in the bank are both "Upper Octave". The current-object fields
    // are set by hand beside the grids, and before WriteStatus() is called, so each must name the
    // same slot as its grid.
    panel->Cur_obj_Lb = 4;
    panel->BnGrid->SetValue(4097, false);
    panel->Cur_obj_Bn = 4097;
    panel->Stat->setText(QString::fromStdString(panel->WriteStatus()));
    out.saveWidget("library-manager-panel.png", host);
});

} // namespace
