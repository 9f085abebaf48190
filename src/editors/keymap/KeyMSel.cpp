/*
 * Shows a single window that lists key maps in a grid and writes the row picked into one slot of
 * one layer. ShowMe stores the target in K_LAYER and Cur_Keymap; a category click refills the grid
 * through SelectMe, and a row change runs through SampleG_ValueChanged and SelectObject_KM to the
 * layer's control. The grid's Heading remembers the category, so UpdateList can rebuild the same
 * list after a store, paste or delete. Two view registrations watch the current channel and close
 * the window once its layer and slot no longer take a key map. OK closes and destroys the window,
 * while a double click only hides it.
 */
#include "editors/keymap/KeyMSel.h"

#include "platform/EventLoop.h"

#include "model/Declaration_Module.h"
#include "editors/shell/WindowKeyEvent.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/LibControl.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SamplesGrid.h"
#include "editors/keymap/KeyMapMenu.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "files/FactoryKeyMaps.h"
#include "midi/IOClass.h"
#include "midi/NRPN_Module.h"
#include "model/KeyMapLists.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace D = Declaration_Module;

namespace {

// The window's background colour: the window leaves its own fill to the platform and gives this
// colour to the library panel.
constexpr QColor kBackground(39, 39, 39);
// Shared by the constructor and ShowLib, so that the button gets its first colour back when the
// library closes.
constexpr QRgb kManagerText = 0xEEC68A;

// The one face value fills red, green and blue, which gives a grey button. The parent owns the
// button, and without a focus policy a click leaves the keyboard focus where it was.
Button_Class* makeButton(QWidget* parent, const char* caption, QRect at, int fontSize, QColor text, int face)
{
    auto* b = new Button_Class(parent);
    b->Caption = caption;
    b->FontSize = fontSize;
    b->TextColor = text;
    b->RC = b->GC = b->BC = face;
    b->setGeometry(at);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Once OpenMe runs, the scheme's text colour and height replace the ones given to makeButton; the
// width is kept.
void restyle(Button_Class* b, int64_t scheme)
{
    b->OpenMe = [b, scheme] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(scheme);
        b->Style = s.style;
        b->TextColor = QColor::fromRgb(s.textColor);
        b->resize(b->width(), static_cast<int>(s.height));
    };
}

} // namespace

// The order counts: the constructor and makeCategoryButton treat indexes 27 to 30 specially. The
// caption is also the key that SelectMe hands to KeyMapLists::rows, so rewording one changes which
// list is asked for.
const std::array<KeyMSel::CategoryButton, KeyMSel::kCategoryButtons>& KeyMSel::categoryButtons()
{
    static const std::array<CategoryButton, kCategoryButtons> table = {{
        {"Piano", 254, 73, 194},
        {"Electric Piano", 254, 95, 194},
        {"Clavier", 254, 117, 194},
        {"Classic Key Misc", 254, 140, 194},
        {"Vox", 254, 162, 194},
        {"Brass", 254, 184, 194},
        {"Saxes", 254, 206, 194},
        {"Winds", 254, 228, 194},
        {"Guitar", 254, 250, 194},
        {"Bass", 254, 272, 194},
        {"Synth Waveforms", 254, 294, 194},
        {"Partials", 254, 316, 194},
        {"Organs", 254, 338, 194},
        {"Drums", 460, 52, 194},
        {"Percussion", 460, 74, 194},
        {"Orch Percussion", 460, 96, 194},
        {"Mallets/Tuned Percussion", 460, 118, 194},
        {"GM Drums", 460, 140, 194},
        {"GM Percussion/SFX", 460, 162, 194},
        {"Simple Strings", 460, 184, 194},
        {"Solo Strings", 460, 206, 194},
        {"String Sections - Full, Single Inst.", 460, 228, 194},
        {"String Sections - Divisi, Single Inst.", 460, 250, 194},
        {"String Sections - Full, Multiple Inst.", 460, 272, 194},
        {"String Sections - Divisi, Multiple Inst.", 460, 294, 194},
        {"Ethnic/GM Misc", 460, 316, 194},
        {"Silence", 460, 338, 194},
        {"All", 254, 51, 65},
        {"User", 384, 51, 64},
        {"Found", 319, 51, 65},
        {"Other...", 254, 361, 194},
    }};
    return table;
}

void KeyMSel::install()
{
    // The openers bring the window up only for a slot that takes a key map: an FM layer's key
    // map controls (and an organ program's slots but the tone wheels') have none to pick, and an
    // open window keeps the layer it picks for.
    ProgramPageHooks::hooks().KeyMSel_ShowMe = [](Int layer, bool flag, Int slot, Int value,
                                                  ProgramPageHooks::ScreenPoint at) {
        if (takesKeyMaps(layer, slot))
            instance().ShowMe(layer, flag, slot, value, at.x, at.y);
    };
    // Key maps stored, written or deleted: the list shown follows while the window is open.
    TransferHooks::setListChanged([](int64_t typeCode) {
        if (typeCode == ObjKeyMapClass::kKind.typeCode)
            ifOpen([](KeyMSel& w) { w.UpdateList(); });
    });
}

void KeyMSel::openFromMixer(Int layer, Int slot, Int value)
{
    if (!takesKeyMaps(layer, slot))
        return;
    const QPoint at = QCursor::pos();
    instance().ShowMe(layer, false, slot, value, at.x(), at.y());
}

KeyMSel::KeyMSel()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint)
{
    // Any close() destroys the window, its grid and its registrations, whereas hide() keeps them
    // for the next ShowMe.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Keymap Select");
    setMinimumSize(674, 420);
    setMaximumSize(690, 32000);
    resize(674, 420);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openFlag = nullptr, .openCount = &D::KeyMSel_win, .closesOnModeChange = true, .modeCloseOrder = 30, .frontEditorCode = 0, .editCommands = {}});

    // Parent of the category buttons, so hiding or moving this one widget takes them along.
    KMSelect = new QWidget(this);
    KMSelect->setGeometry(236, 16, 434, 373);
    for (int i = 0; i < kCategoryButtons; ++i) {
        butC_[static_cast<std::size_t>(i)] = makeCategoryButton(i);
        if (i == 27) {
            EditB = makeButton(KMSelect, "EDIT KEYMAP", QRect(254 - 236, 29 - 16, 130, 18), 10, QColor(196, 255, 255), 35);
            EditB->hide();
        }
    }
    butC_[30]->setToolTip("Keymaps ID# 2561 and up");

    SampleG = new SamplesGrid(this);
    SampleG->setGeometry(4, 29, 234, 378);
    SampleG->Cols = 2;
    SampleG->Rows = 424;
    SampleG->RowHeight = 18;
    SampleG->HeadHeight = 20;
    SampleG->Heading.clear();
    SampleG->TextSize = 12;
    SampleG->Row = 0;
    SampleG->IndexTop = 0;
    SampleG->GIndex = 0;
    SampleG->CatDisplayMode = 0;
    SampleG->SFactor = 0;
    SampleG->xD = 0;
    SampleG->yD = 0;
    SampleG->Foc = false;
    SampleG->ColorBack = QColor(15, 15, 15);
    SampleG->ColorFixBack = QColor(49, 49, 49);
    SampleG->ColorFixFore = QColor(192, 192, 192);
    SampleG->ColorFore = QColor(198, 198, 0);
    SampleG->ColorGrid = QColor(64, 64, 64);
    SampleG->ColorHead = QColor(94, 92, 72);
    SampleG->ColorHeadFore = QColor(221, 221, 221);
    SampleG->ColorSel = QColor(0, 0, 0);
    SampleG->setFocusPolicy(Qt::StrongFocus);
    SampleG->Initialize(40, 200, 2);
    SampleG->ValueChanged = [this](Int row) { SampleG_ValueChanged(row); };
    SampleG->Double_Click = [this] { hide(); };
    SampleG->Pop = [this](Int row, Int column) { SampleG_Pop(row, column); };

    ExitB = makeButton(this, "OK", QRect(602, 392, 52, 18), 11, QColor(239, 239, 239), 35);
    ExitB->Click = [this] { ExitB_Click(); };
    restyle(ExitB, 5);
    ButF = makeButton(this, "Found", QRect(176, -55, 48, 18), 10, QColor(255, 255, 255), 96);
    restyle(ButF, 92);
    ButF->hide();

    Stat = new QLabel("-", this);
    Stat->setGeometry(236, 3, 511, 20);
    Stat->setStyleSheet("QLabel { color: rgb(218, 188, 84); background: transparent; font-size: 11px; }");

    LibC = new LibControl(this);
    LibC->setGeometry(-512, 3, 600, 465);
    LibC->hide();

    ButLib = makeButton(this, "MANAGER", QRect(10, 2, 70, 18), 10, QColor::fromRgb(kManagerText), 96);
    ButLib->Click = [this] { ShowLib(!LibC->isVisible()); };
    restyle(ButLib, 93);

    // Fills the first list; this needs SampleG to exist already.
    SelectMe("Piano");

    selection_.programShown = [this](Int channel, Int) {
        // Told as the program is chosen, before the buffer shows it: looked at once it has.
        if (channel == D::CUR_CHANNEL)
            closeLaterUnlessItTakesKeyMaps();
    };
    // The registrations point at selection_ and at the object in bufferViews_. In the class each
    // is declared after what it points at, so it is destroyed first; keep that order when adding
    // members.
    selectionReg_ = std::make_unique<ViewRegistration<ProgramSelection::Views>>(&selection_);
    bufferViews_ = std::make_unique<BufferViews>(*this);
    bufferViewsReg_ = std::make_unique<ViewRegistration<ProgramViews>>(bufferViews_.get());
}

// Only the channel matters here; the incoming values are ignored because the check reads the edit
// buffer itself. A program arriving in several parts queues several checks, and those that run
// after the window has closed do nothing.
class KeyMSel::BufferViews : public ProgramViews {
public:
    explicit BufferViews(KeyMSel& w) : w_(w) {}
    void applyProgramCommon(Int channel, const std::array<Int, 403>&) override { cameIn(channel); }
    void applyStdLayer(Int channel, Int, const std::array<Int, 501>&) override { cameIn(channel); }

private:
    void cameIn(Int channel)
    {
        if (channel == D::CUR_CHANNEL)
            w_.closeLaterUnlessItTakesKeyMaps();
    }
    KeyMSel& w_;
};

// Defined here because unique_ptr must see the complete BufferViews to delete it, and the header
// only declares that class.
KeyMSel::~KeyMSel() = default;

// The check waits for the event loop, so it reads the buffer after the current notification has
// finished, and the window is not closed in the middle of that call. With K_LAYER 4 and a new
// program of three standard layers, 4 < 3 fails and the window closes.
void KeyMSel::closeLaterUnlessItTakesKeyMaps()
{
    if (!isVisible())
        return;
    QPointer<KeyMSel> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible() && !self->layerTakesKeyMaps())
            self->close();
    });
}

Button_Class* KeyMSel::makeCategoryButton(int index)
{
    const CategoryButton& c = categoryButtons()[static_cast<std::size_t>(index)];
    // The buttons lie on the category panel; their places are given in window pixels.
    const QColor text = (index >= 27 && index <= 29) ? QColor(251, 251, 251) : QColor(242, 242, 242);
    // Converts window pixels to panel pixels by taking off the panel's origin (236, 16): "Piano"
    // at 254, 73 lands at 18, 57. The same origin stands in the constructor and in Switch_Objects,
    // so the three must change together.
    Button_Class* b = makeButton(KMSelect, c.caption, QRect(c.left - 236, c.top - 16, c.width, 19), 11, text, 35);
    b->NotCentered = true;
    // Reads the caption at the time of the click, so a button whose Caption was changed lists its
    // new category.
    b->Click = [this, b] { SelectMe(b->Caption); };
    return b;
}

Button_Class* KeyMSel::NewCategoryButton()
{
    Button_Class* b = makeCategoryButton(0);
    // Qt keeps a child hidden when it is added to a parent already on screen, so it has to be
    // shown explicitly.
    b->show();
    return b;
}

bool KeyMSel::layerTakesKeyMaps() const { return takesKeyMaps(K_LAYER, Cur_Keymap); }

// The tests run from the general to the particular: a valid channel with an edit buffer, then an
// empty buffer, then an organ program, then the layer itself. In a standard program of three
// layers, layers 0 to 2 pass unless they are FM layers, and layer 3 is refused.
bool KeyMSel::takesKeyMaps(Int layer, Int slot)
{
    const Int channel = D::CUR_CHANNEL;
    if (channel < 0 || channel > 15 || !Program_Banks_Module::MtnEDIT[std::size_t(channel)])
        return false;
    const MtnProgClass& p = Program_Banks_Module::MtnEDIT[std::size_t(channel)]();
    if (!p.holdsProgram())
        return true; // nothing in the buffer yet: it says nothing of the layer
    // An organ program's one key map is its first layer's first, the upper tone wheels' (the
    // organ window opens this window for it).
    if (p.Zuvon)
        return layer == 0 && slot == 0;
    return layer >= 0 && layer < p.ProgramLayerNo && !p.is_FML(layer);
}

Button_Class* KeyMSel::ButC(Int index) const
{
    if (index < 0 || index >= kCategoryButtons)
        return nullptr;
    return butC_[static_cast<std::size_t>(index)];
}

// Layer and slot are stored from 0 but shown from 1: layer 0, slot 1 reads "Layer: 1 Keymap: 2".
// The grid is left as it was, so the last category listed is still there when a hidden window
// comes back.
void KeyMSel::ShowMe(Int layer, bool, Int slot, Int, Int, Int)
{
    K_LAYER = layer;
    Cur_Keymap = slot;
    const std::string title = "Layer: " + std::to_string(layer + 1) + " Keymap: " + std::to_string(slot + 1);
    setWindowTitle(QString::fromStdString(title));
    Stat->setText(QString::fromStdString(title));
    // Makes OK close the window rather than return from the object view.
    Typex = kCategoryView;
    LibC->MeColor = kBackground;
    show();
    raise();
    activateWindow();
}

// Replaces the whole list and leaves no row selected, scrolled to the top. Without a store the
// grid stays empty under the new heading.
void KeyMSel::SelectMe(const std::string& caption)
{
    SampleG->clearRows();
    SampleG->Heading = caption;
    SampleG->setListIndex(-1);
    static const std::vector<bool> none;
    const MtnClass* store = D::MtnOBJ.get();
    if (store) {
        // Only the "User" category is given the factory key map flags; the others get an empty
        // vector.
        const std::vector<bool>& factory = caption == "User" ? FactoryKeyMaps::filled() : none;
        platform::LongLoop loop;
        for (const KeyMapLists::Row& r : KeyMapLists::rows(caption, *store, factory, loop.accepted() ? &loop : nullptr))
            if (!SampleG->AddRow(r.id, r.name))
                break;
    }
    SampleG->TopIndex(0, true);
}

void KeyMSel::UpdateList()
{
    const Int top = SampleG->IndexTop;
    // The selection is remembered by ID because row numbers shift: if a key map above the selected
    // row 7 is deleted, the same ID is found again at row 6. If the ID itself has gone, nothing is
    // selected.
    const Int id = rowId(SampleG->Row);
    SelectMe(SampleG->Heading);
    SampleG->TopIndex(top, false);
    if (id > 0)
        selectRowOf(id);
    SampleG->reDraw(false);
}

// Takes the first row with that ID and leaves the selection alone when there is none. Pass a
// positive ID, since empty rows answer -1 from rowId and would match it.
void KeyMSel::selectRowOf(Int id)
{
    for (Int r = 0; r < SampleG->Rows; ++r)
        if (rowId(r) == id) {
            SampleG->setListIndex(r);
            return;
        }
}

// Column 0 holds the ID as text. An empty cell, text that does not start with a number, or a
// number too large for stoll gives -1, which the callers treat as no key map.
KeyMSel::Int KeyMSel::rowId(Int row) const
{
    const std::string text = SampleG->Cell(row, 0);
    if (text.empty())
        return -1;
    try {
        return std::stoll(text);
    } catch (...) {
        return -1;
    }
}

void KeyMSel::SelectObject_KM(Int id)
{
    // The slot number is at the same time the layer parameter whose control is fetched: 0 for the
    // first key map, 1 for the second.
    QvrVirPRGCont* c = New_ProgramModule::QVRLAY(Cur_Keymap);
    if (!c || (Cur_Keymap != 0 && Cur_Keymap != 1))
        return;
    c->PutValue(D::CUR_CHANNEL, K_LAYER, id);
}

// Clearing the selection (row -1) or landing on an empty row writes nothing, so the layer keeps
// its key map.
void KeyMSel::SampleG_ValueChanged(Int row)
{
    if (row < 0)
        return;
    const Int id = rowId(row);
    if (id > 0)
        SelectObject_KM(id);
}

void KeyMSel::SampleG_Pop(Int row, Int)
{
    if (row < 0)
        return;
    // Read before the menu runs, because the list may be refilled afterwards and the row number
    // could then mean another key map.
    const Int id = rowId(row);
    if (id < 1)
        return;
    const QPoint at = QCursor::pos();
    const Int chosen = KeyMapMenu::run(id, at.x(), at.y());
    if (chosen == KeyMapMenu::kPaste) {
        UpdateList();
        selectRowOf(id);
        // A paste also assigns the pasted key map to the layer's slot, just as if its row had been
        // picked.
        SelectObject_KM(id);
    }
    // A delete leaves the store when the instrument confirms it; the list follows then.
}

void KeyMSel::ExitB_Click()
{
    if (Typex == kCategoryView)
        close();
    else if (Typex == kObjectView)
        Switch_Objects(kCategoryView);
}

// The object view also moves the panel far to the left; the category view undoes both the move and
// the hiding. Any other value is stored in Typex without touching the panel.
void KeyMSel::Switch_Objects(Int view)
{
    Typex = view;
    if (view == kObjectView) {
        KMSelect->hide();
        KMSelect->move(-5000, KMSelect->y());
    } else if (view == kCategoryView) {
        // Back to where the form placed it: its buttons stand in their column beside the grid,
        // not over it.
        KMSelect->move(236, 16);
        KMSelect->show();
    }
}

void KeyMSel::ShowLib(bool show)
{
    KMSelect->setVisible(!show);
    if (show) {
        LibC->move(0, 0);
        if (width() < LibC->width())
            resize(LibC->width(), height());
        LibC->resize(width(), height());
        LibC->InitializeLib(ObjKeyMapClass::kKind.typeCode);
        ButLib->SetCaption("Close");
        ButLib->TextColor = QColor(255, 255, 255);
        LibC->MeColor = kBackground;
        LibC->ResizeMe();
        LibC->show();
        // The library panel now covers the window from its top left corner, so the button must be
        // lifted above it to stay clickable as "Close".
        ButLib->raise();
    } else {
        ButLib->SetCaption("MANAGER");
        ButLib->TextColor = QColor::fromRgb(kManagerText);
        ResizeMe();
        LibC->hide();
    }
    ButLib->reDraw(false);
}

void KeyMSel::ResizeMe()
{
    const int top = SampleG->y();
    // Rounds the grid down to whole rows of 18 pixels plus the heading's 20, matching RowHeight
    // and HeadHeight in the constructor. At window height 420 and top 29, 371 / 18 gives 20 rows,
    // so the grid is 380 high. The lower limit of 20 below keeps the heading in a very low window.
    const int h = ((height() - top - 20) / 18) * 18 + 20;
    SampleG->resize(SampleG->width(), std::max(20, h));
    if (LibC->isVisible()) {
        LibC->setGeometry(0, LibC->y(), width(), height());
        LibC->ResizeMe();
    }
}

void KeyMSel::changeEvent(QEvent* e)
{
    // Qt sends this event on losing activation too, hence the second test.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        NRPN_Module::NRPN_1 = 0;
    }
    QWidget::changeEvent(e);
}

void KeyMSel::closeEvent(QCloseEvent* e)
{
    // Done while closing, before Qt deletes the window, so that a later opener is not handed a
    // window about to go.
    forgetInstance();
    QWidget::closeEvent(e);
}

void KeyMSel::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}


// Qt holds this event back until the window is first shown, so the constructor's resize() does not
// reach ResizeMe before the grid exists.
void KeyMSel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}
