#include "controls/LibControl.h"
#include "platform/Exceptions.h"

#include "controls/ArrowPictures.h"
#include "controls/Button_Class.h"
#include "controls/QvrGridControl.h"
#include "files/BankLoaders.h"
#include "files/BankWriters.h"
#include "files/ObjectDataFiles.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/WriteDestination.h"
#include "platform/Dialogs.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cctype>

namespace {

using Int = LibControl::Int;

struct TypeRow {
    Int code;
    Int fileKind;
    const char* name;
};

constexpr TypeRow kTypes[] = {
    {133, 17, "Key Maps"},  {103, 18, "Intonation Table "}, {156, 3, "FX Chains"},
    {163, 19, "Shifts Patterns"}, {168, 195, "Arp Presets"}, {174, 197, "CCS Presets"},
    {164, 20, "Velocity Patterns"}, {112, 21, " Songs and Riffs"}, {149, 1, "Algs"},
    {155, 15, "Setups"}, {138, 10, "Programs"},
};

// The kinds the lists walk; intonation tables end at 132.
bool listed(Int code)
{
    for (Int c : {103, 112, 133, 138, 151, 155, 156, 163, 164, 168, 174})
        if (c == code)
            return true;
    return false;
}
Int lastId(Int code) { return code == 103 ? 132 : 8191; }

// The kinds whose cells carry a name.
bool named(Int code)
{
    for (Int c : {103, 112, 133, 156, 163, 164, 168, 174})
        if (c == code)
            return true;
    return false;
}

// The kinds the panel writes into the instrument.
bool writable(Int code)
{
    for (Int c : {133, 103, 156, 163, 168, 174, 164, 112, 149, 158})
        if (c == code)
            return true;
    return false;
}

// Kinds with factory objects below the user range, which a write must not replace.
bool hasFactoryRange(Int code) { return code == 156 || code == 149; }

std::string trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string lowered(const std::string& s)
{
    std::string t = s;
    for (char& ch : t)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return t;
}

Button_Class* makeButton(QWidget* parent, const char* caption, QRect at)
{
    auto* b = new Button_Class(parent);
    b->Caption = caption;
    b->FontSize = 10;
    b->TextColor = Qt::white;
    b->RC = b->GC = b->BC = 96;
    b->Style = 0;
    b->setGeometry(at);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* makeLabel(QWidget* parent, const char* text, QRect at, const char* colour)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    l->setStyleSheet(QString("QLabel { color: %1; background: transparent; font-family: Arial; font-size: 11px; }")
                         .arg(colour));
    return l;
}

const StoredObject* objectOf(const MtnClass* store, Int code, Int id)
{
    if (!store || id < 0 || id >= MtnClass::kSlots)
        return nullptr;
    try {
        return &store->ObjectOf(code, id);
    } catch (const std::exception&) {
        return nullptr; // a kind the store does not keep
    }
}

} // namespace

LibControl::Hooks& LibControl::hooks()
{
    static Hooks h;
    return h;
}

LibControl::LibControl(QWidget* parent) : QWidget(parent)
{
    resize(600, 465);
    auto grid = [this](QRect at) {
        auto* g = new QvrGridControl(this);
        g->setGeometry(at);
        g->Rows = 2560;
        g->RowHeight = 20;
        g->HeadHeight = 24;
        g->TextSize = 12;
        g->DisplayType = 2;
        g->MultiSelect = false;
        g->Initialize(40, 165, 44, 2, QColor(0x14, 0x16, 0x18));
        g->SetCustomColors(8, false);
        return g;
    };
    BnGrid = grid(QRect(342, 64, 230, 384));
    ObGrid = grid(QRect(20, 64, 230, 384));
    BnGrid->GetCaption = [this](Int id, Int column) { return GetCaption_BN(id, column); };
    ObGrid->GetCaption = [this](Int id, Int column) { return GetCaption_LB(id, column); };
    BnGrid->ValueChanged = [this](Int value, Int) { Cur_obj_Bn = value; };
    ObGrid->ValueChanged = [this](Int value, Int) { Cur_obj_Lb = value; };

    ButLoad = makeButton(this, "Load", QRect(20, 45, 54, 18));
    ButSAVE = makeButton(this, "Save", QRect(342, 45, 54, 18));
    ButEDIT = makeButton(this, "Edit", QRect(396, 45, 54, 18));
    ButMIDI = makeButton(this, "MIDI", QRect(450, 45, 54, 18));
    ButFB = makeButton(this, "Found", QRect(512, 45, 60, 18));
    ButWriteTo = makeButton(this, "->->->", QRect(263, 80, 66, 18));
    ButWriteTo->setToolTip("Send to Bank");
    ButWriteTo->OpenMe = [b = ButWriteTo] {
        b->Image = ArrowPictures::picture("Arrowright_X");
        b->HasPicture = true;
    };
    ButWriteTo->installEventFilter(this);
    ButFL = makeButton(this, "Found", QRect(121, -29, 60, 18));
    ButLB[1] = makeButton(this, "MIDI", QRect(302, -29, 54, 18));
    ButLB[2] = makeButton(this, "Edit", QRect(217, -29, 54, 18));
    Stat = makeLabel(this, "-", QRect(187, 1, 382, 14), "#dabc54");
    oLab = makeLabel(this, "Buffer Bank", QRect(21, 23, 230, 19), "#ebebeb");
    bLab = makeLabel(this, "-", QRect(343, 23, 230, 19), "#e2e2e2");

    ButFB->Click = [this] { GridShow_Type_BN(GridMode_BN); };
    ButFL->Click = [this] { GridShow_Type_LB(GridMode_LB); };
    ButLoad->Click = [this] { LoadTo_Library(true, {}); };
    ButSAVE->Click = [this] { Mtn_File_Module::Save_Bank_Obj(TypeOfFile, true, {}); };
    ButEDIT->Click = [this] { menuAt(ButEDIT, true); };
    ButMIDI->Click = [this] { menuAt(ButMIDI, false); };
    ButWriteTo->Click = [this] {
        if (LIBOBJ)
            Send_Obj(*LIBOBJ, Cur_obj_Lb, Cur_obj_Bn);
    };
}

LibControl::~LibControl() = default;

void LibControl::InitializeLib(Int typeCode)
{
    if (Loaded)
        return;
    LIBOBJ = std::make_unique<MtnClass>();
    TypeObj = typeCode;
    Loaded = true;
    for (const TypeRow& r : kTypes)
        if (r.code == typeCode) {
            TypeOfFile = r.fileKind;
            TypeName = r.name;
        }
    bLab->setText(QString::fromStdString("Vorlan " + TypeName + " Bank"));
    // The bank list opens on what the instrument holds, so a destination is picked from a list
    // whose rows the user sees; its button then goes on through A...Z and All.
    GridShow_Type_BN(1);
}

bool LibControl::LoadTo_Library(bool ask, const std::string& path)
{
    if (!LIBOBJ)
        return false;
    if (!Mtn_File_Module::LoadTo_Bank_Obj(TypeOfFile, *LIBOBJ, ask, path))
        return false;
    // The source picked before stays picked: a write then takes the object of that ID from the
    // store as the new file left it, and the write button's status line names it.
    GridShow_Type_LB(1);
    return true;
}

void LibControl::ResizeMe()
{
    const Int d = height() - ObGrid->y() - 30;
    // Whole rows of 20 below a 4-pixel remainder; a panel too short for that shows nothing.
    const Int h = std::max<Int>(0, (d / 20) * 20 + 4);
    ObGrid->resize(ObGrid->width(), int(h));
    ObGrid->PaintMe();
    BnGrid->resize(BnGrid->width(), int(h));
    BnGrid->PaintMe();
    update();
}

std::vector<Int> LibControl::PresentIds(const MtnClass& store, Int typeCode, bool sorted)
{
    std::vector<Int> ids{0};
    if (!listed(typeCode))
        return ids;
    std::vector<std::pair<std::string, Int>> rows;
    for (Int id = 1; id <= lastId(typeCode); ++id)
        if (const StoredObject* o = objectOf(&store, typeCode, id); o && o->OK())
            rows.emplace_back(sorted ? lowered(o->Name()) : std::string(), id);
    if (sorted)
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& r : rows)
        ids.push_back(r.second);
    return ids;
}

void LibControl::fill(QvrGridControl& grid, const MtnClass* store, const std::string& heading, bool sorted)
{
    const std::vector<Int> ids = store ? PresentIds(*store, TypeObj, sorted) : std::vector<Int>{0};
    grid.ChangeMode(1, ids, static_cast<Int>(ids.size()) - 1, heading);
}

void LibControl::Fill_List_Object_BN(QvrGridControl& grid, const std::string& heading, bool sorted)
{
    fill(grid, Declaration_Module::MtnOBJ.get(), heading, sorted);
}

void LibControl::Fill_List_Object_LB(QvrGridControl& grid, const std::string& heading, bool sorted)
{
    fill(grid, LIBOBJ.get(), heading, sorted);
}

void LibControl::showView(bool bankSide, Int view)
{
    QvrGridControl& grid = bankSide ? *BnGrid : *ObGrid;
    Button_Class& button = bankSide ? *ButFB : *ButFL;
    Int& mode = bankSide ? GridMode_BN : GridMode_LB;
    auto fillSide = [&](const std::string& heading, bool sorted) {
        if (bankSide)
            Fill_List_Object_BN(grid, heading, sorted);
        else
            Fill_List_Object_LB(grid, heading, sorted);
    };
    switch (view) {
    case 1:
        fillSide(TypeName + " - Found:", false);
        button.SetCaption("Found");
        mode = 2;
        break;
    case 2:
        button.SetCaption(bankSide ? "A...Z" : " A...Z");
        fillSide(TypeName + " - Sorted A...Z:", true);
        mode = 3;
        break;
    case 3:
        button.SetCaption("All");
        grid.ChangeMode(0, {}, TypeObj == 103 ? 132 : 8191, TypeName + " - All:");
        mode = 1;
        break;
    default: break;
    }
    // A new bank view starts with no destination picked. The file side keeps its source: the file
    // is the same, the object still there, and the write button's status line names it.
    if (bankSide)
        Cur_obj_Bn = 0;
    button.PicUP();
}

void LibControl::GridShow_Type_BN(Int view) { showView(true, view); }
void LibControl::GridShow_Type_LB(Int view) { showView(false, view); }

std::string LibControl::caption(const MtnClass* store, Int id, Int column) const
{
    if (!named(TypeObj))
        return {};
    if (column == 0)
        return std::to_string(id);
    if (column == 1) {
        const StoredObject* o = objectOf(store, TypeObj, id);
        return o ? o->Name() : std::string();
    }
    return {};
}

std::string LibControl::GetCaption_BN(Int id, Int column) const
{
    return caption(Declaration_Module::MtnOBJ.get(), id, column);
}

std::string LibControl::GetCaption_LB(Int id, Int column) const { return caption(LIBOBJ.get(), id, column); }

std::string LibControl::WriteStatus() const
{
    if (Cur_obj_Lb <= 0)
        return "Select source from the " + oLab->text().toStdString();
    if (Cur_obj_Bn <= 0)
        return "Select destination from the " + bLab->text().toStdString();
    const std::string source = trimmed(GetCaption_LB(Cur_obj_Lb, 1));
    const std::string destination = trimmed(GetCaption_BN(Cur_obj_Bn, 1));
    if (source.empty())
        return "Selected source is empty";
    return "Write " + GetCaption_LB(Cur_obj_Lb, 0) + "  : " + source + " to " + GetCaption_BN(Cur_obj_Bn, 0) +
           "  : " + destination;
}

void LibControl::Send_Obj(const MtnClass& store, Int a, Int b)
{
    if (a < 1 || b < 1)
        return;
    if (a >= MtnClass::kSlots || b >= MtnClass::kSlots)
        throw platform::OutOfBoundsException("object " + std::to_string(std::max(a, b)));
    if (writable(TypeObj)) {
        const StoredObject* source = objectOf(&store, TypeObj, a);
        // An empty file object sends nothing; the list is still repainted and the data file saved.
        if (source && source->OK()) {
            // The instrument keeps its factory objects below the user range and refuses a write
            // there; sent, the editor's store would take under the factory ID an object the
            // instrument never stored.
            if (hasFactoryRange(TypeObj) && b < WriteDestination::kUserRange.first) {
                platform::messageBox(TypeName + " " + std::to_string(b) + " is a factory object; write to " +
                                     std::to_string(WriteDestination::kUserRange.first) + "-" +
                                     std::to_string(WriteDestination::kUserRange.last) + ".");
                return;
            }
            // The store takes the object under b only once the instrument confirms it, not as it
            // is queued: taken at once, the bank list would name under b an object the instrument
            // refused or never got (off line the send is refused in one line, and the bank keeps
            // the object it held), and the data file saved below would keep it.
            Write_Module::SendSpool = std::make_unique<SpoolClass>();
            if (source->Spool_Confirmed(b, false))
                Write_Module::SendSpool->Start(1);
        }
    }
    BnGrid->PaintMe();
    Mtn_File_Module::FILE_OBJ_SAVE(TypeObj);
}

void LibControl::menuAt(Button_Class* button, bool edit)
{
    const QPoint at = button->mapToGlobal(QPoint(0, button->height()));
    auto& menu = edit ? hooks().editMenu : hooks().midiMenu;
    if (edit && Cur_obj_Bn < 1)
        return;
    if (!menu) {
        Stat->setText(edit ? "The object edit menu is not installed." : "The object MIDI menu is not installed.");
        return;
    }
    menu(TypeObj, Cur_obj_Bn, at.x(), at.y());
    if (edit)
        BnGrid->PaintMe();
}

bool LibControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ButWriteTo) {
        if (event->type() == QEvent::Enter)
            Stat->setText(QString::fromStdString(WriteStatus()));
        else if (event->type() == QEvent::Leave)
            Stat->clear();
    }
    return QWidget::eventFilter(watched, event);
}

void LibControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), MeColor);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x8F, 0x8F, 0x8F));
    p.setBrush(Qt::NoBrush);
    for (const QvrGridControl* g : {ObGrid, BnGrid})
        p.drawRoundedRect(QRectF(g->x() - 8 + 0.5, g->y() - 40 + 0.5, g->width() + 16, g->height() + 48), 5, 5);
}

void LibControl::mousePressEvent(QMouseEvent* e) { e->accept(); }
void LibControl::wheelEvent(QWheelEvent* e) { e->accept(); }
