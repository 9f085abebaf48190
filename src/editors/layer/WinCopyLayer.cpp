#include "editors/layer/WinCopyLayer.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"
#include "editors/shell/StoredLists.h"
#include "editors/shell/Openers.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/LayButtonClass.h"
#include "controls/QvrGridControl.h"
#include "editors/layer/Paste_Module_Layer.h"
#include "midi/DumpReq_Module.h"
#include "model/LayerIntClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "tables/LayerValueTexts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace D = Declaration_Module;

namespace {

using Int = int64_t;

const QColor kBackground(68, 71, 77);
constexpr Int kLastId = 8191;
constexpr Int kFirstUserId = 4096;

const ObjProgramClass* storedProgram(Int id)
{
    if (!D::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
        return nullptr;
    return &D::MtnOBJ->Program[std::size_t(id)];
}

// A stored program that holds an image.
const ObjProgramClass* programWithImage(Int id)
{
    const ObjProgramClass* p = storedProgram(id);
    return p && p->OK() ? p : nullptr;
}

// The name a layer is shown by (a placeholder or blank name reads as its key map's). A layer the
// program is cut short inside has none: an exception here would stop the listing halfway and
// leave the previous program's buttons showing under this one.
std::string layerName(const ObjProgramClass& p, Int layer)
{
    try {
        return p.Name_Layer(layer);
    } catch (const platform::RuntimeException&) {
        return {};
    }
}

void styleButton(Button_Class* b, Int scheme)
{
    b->OpenMe = [b, scheme] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(scheme);
        b->Style = s.style;
        b->TextColor = QColor::fromRgb(s.textColor);
        b->resize(b->width(), static_cast<int>(s.height));
    };
}

struct ListView {
    Int code;
    const char* heading;
    const char* caption;
    Int next;
};
constexpr ListView kViews[] = {
    {1, "Found:", "Found", 2},
    {2, "Sorted A...Z:", "A...Z", 3},
    {3, "All Programs:", "All", 4},
    {4, "User:", "User", 1},
};

} // namespace

QRect WinCopyLayer::buttonPlace(int index)
{
    const int c = index / 16;
    const int r = index % 16;
    return {c == 0 ? 326 : 498, 51 + 22 * r + 2 * (r / 4), 160, 20};
}

std::string WinCopyLayer::layerCaption(Int j, const std::string& name)
{
    return std::to_string(j + 1) + (j + 1 <= 9 ? "    " : "   ") + name;
}

void WinCopyLayer::install()
{
    TMAIN_Module::setOpener("layer-paste-from", [](Int channel, Int layer) { instance().ShowMe("P", channel, layer); });
    TMAIN_Module::setOpener("layer-import", [](Int channel, Int layer) { instance().ShowMe("A", channel, layer); });
}

WinCopyLayer::WinCopyLayer()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("-");
    setFixedSize(670, 439);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openCount = &D::WinCopyLayer_Win, .closesOnModeChange = true, .modeCloseOrder = 29});

    // Created in stacking order.
    PRGGrid = new QvrGridControl(this);
    PRGGrid->setGeometry(8, 73, 310, 360);
    PRGGrid->DisplayType = 2;
    PRGGrid->RowHeight = 20;
    PRGGrid->HeadHeight = 24;
    PRGGrid->TextSize = 12;
    PRGGrid->ColorHeadFore = QColor(226, 226, 226);
    PRGGrid->MultiSelect = PRGGrid->MultiSelectON = PRGGrid->DragON = false;
    PRGGrid->setFocusPolicy(Qt::StrongFocus);
    PRGGrid->ValueChanged = [this](Int value, Int) { GridAction(value); };
    PRGGrid->GetCaption = [this](Int value, Int column) { return PRGGrid_GetCaption(value, column); };

    auto makeLayerButton = [this](int i) {
        auto* b = new LayButtonClass(this);
        b->setGeometry(buttonPlace(i));
        b->setCaption("Layer");
        b->RC = 11;
        b->GC = 24;
        b->BC = 38;
        b->TextColor = Qt::white;
        b->FontSize = 11;
        b->FondOffset = 3;
        b->hide();
        b->Click = [this, i] { ButL_Click(i); };
        ButL[std::size_t(i)] = b;
    };
    makeLayerButton(0);

    ExitC = new Button_Class(this);
    ExitC->Caption = "OK";
    ExitC->FontSize = 11;
    ExitC->setGeometry(582, 415, 52, 18);
    ExitC->setFocusPolicy(Qt::StrongFocus);
    styleButton(ExitC, 5);
    ExitC->Click = [this] { ExitC_Click(); };

    ExitC1 = new Button_Class(this);
    ExitC1->Caption = "Cancel";
    ExitC1->FontSize = 11;
    ExitC1->setGeometry(523, 415, 52, 18);
    ExitC1->setFocusPolicy(Qt::StrongFocus);
    styleButton(ExitC1, 91);
    ExitC1->Click = [this] { ExitC1_Click(); };

    for (int i = 1; i < kButtons; ++i)
        makeLayerButton(i);

    LYRW = new ButtonLayerClass(this);
    LYRW->setGeometry(-70, 7, 770, 34);
    LYRW->RC = 10;
    LYRW->GC = 10;
    LYRW->BC = 28;
    LYRW->hide();
    LYRW->setEnabled(false);

    ButF = new Button_Class(this);
    ButF->Caption = "Found";
    ButF->FontSize = 10;
    ButF->setGeometry(8, 47, 60, 18);
    ButF->setFocusPolicy(Qt::NoFocus);
    styleButton(ButF, 92);
    ButF->Click = [this] { GridShow_Type(GridMode); };

    // List, layer button 0, OK, Cancel, layer buttons 1 to 31, tile.
    QWidget* order[] = {PRGGrid, ButL[0], ExitC, ExitC1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    QWidget* previous = ExitC1;
    for (int i = 1; i < kButtons; ++i) {
        setTabOrder(previous, ButL[std::size_t(i)]);
        previous = ButL[std::size_t(i)];
    }
    setTabOrder(previous, LYRW);

    // What opening the window does: the list's columns and colours, then the found programs.
    PRGGrid_Open();
    GridShow_Type(1);
}

void WinCopyLayer::PRGGrid_Open()
{
    PRGGrid->Initialize(40, 160, 100, 3, QColor(20, 22, 24));
    PRGGrid->SetCustomColors(1, false);
}

std::string WinCopyLayer::PRGGrid_GetCaption(Int value, Int column) const
{
    switch (column) {
    case 0: return std::to_string(value);
    case 1: {
        const ObjProgramClass* p = storedProgram(value);
        return p ? p->Name() : std::string();
    }
    case 2: {
        // An ID without a program has main category 0, and shows that category's name.
        const ObjProgramClass* p = storedProgram(value);
        const Int cat = p ? p->CatM() : 0;
        const auto& names = Program_Banks_Module::CategoryPrg_M;
        // A category byte past the list names no category (it would be read past the list's end).
        return cat >= 0 && cat < Int(names.size()) ? names[std::size_t(cat)] : std::string();
    }
    default: return {};
    }
}

void WinCopyLayer::ShowMe(const std::string& mode, Int channel, Int layer)
{
    if (ToC != channel || ToL != layer)
        LyrD.clear(); // a new destination has nothing to put back yet
    ToC = channel;
    ToL = layer;
    Mode = mode;
    if (mode == "P") {
        setWindowTitle("Paste Layer From...");
        // The instrument's copy of the destination refreshes the edit buffer; nothing waits for it.
        DumpReq_Module::ASK_PROGRAM_LAYER(0, ToC, ToL);
    } else if (mode == "A") {
        setWindowTitle("Import Layer From...");
        ExitC1->hide();
    }
    // Already in front, the window gets no activation that would hand the keys on.
    listTakesKeys_ = !isActiveWindow();
    show();
    raise();
    activateWindow();
    PRGGrid->setFocus();
}

void WinCopyLayer::GridShow_Type(Int code)
{
    for (const ListView& v : kViews) {
        if (v.code != code)
            continue;
        if (code == 3) {
            PRGGrid->ChangeMode(0, {}, kLastId, v.heading);
        } else {
            TMAIN_Module::IdNames rows = TMAIN_Module::storedPrograms(code == 4 ? kFirstUserId : 1, kLastId);
            if (code == 2)
                TMAIN_Module::sortByName(rows);
            std::vector<Int> values{0}; // entry 0 is not a row
            for (const auto& row : rows)
                values.push_back(row.first);
            PRGGrid->ChangeMode(1, values, Int(rows.size()), v.heading);
        }
        ButF->SetCaption(v.caption);
        GridMode = v.next;
    }
    ButF->PicUP();
}

void WinCopyLayer::GridAction(Int id)
{
    if (id < 1)
        return;
    FromPN = id;
    for (LayButtonClass* b : ButL)
        if (b->mValue)
            b->SetValue(false);
    const ObjProgramClass* p = programWithImage(id);
    if (!p) {
        for (LayButtonClass* b : ButL)
            b->hide();
        return;
    }
    const Int n = std::clamp<Int>(p->FUN_Layer_Count(), 0, kButtons);
    for (Int j = 0; j < kButtons; ++j) {
        LayButtonClass* b = ButL[std::size_t(j)];
        if (j >= n) {
            b->hide();
            continue;
        }
        // A program cut short still lists its layers; taking one is refused with a reason.
        b->setCaption(layerCaption(j, layerName(*p, j)));
        b->reDraw();
        b->show();
    }
}

void WinCopyLayer::ButL_Click(Int index)
{
    if (FromPN == 0) {
        platform::messageBox("Select Program!");
        return;
    }
    if (index < 0 || index >= kButtons)
        throw platform::OutOfBoundsException("no layer button " + std::to_string(index));
    for (Int j = 0; j < kButtons; ++j) {
        LayButtonClass* b = ButL[std::size_t(j)];
        if (j == index)
            b->SetValue(true);
        else if (b->mValue)
            b->SetValue(false);
    }
    const ObjProgramClass* p = programWithImage(FromPN);
    if (!p)
        return;
    std::string image;
    try {
        image = p->GET_Layer(index).toString();
    } catch (const platform::RuntimeException&) {
        image.clear();
    }
    // A program cut short inside this layer gives a short copy: read for its FM bit and taken as
    // it is, it would be read past its end and go to the instrument as a corrupted layer.
    if (image.size() != LayerIntClass::kImageSize) {
        platform::messageBox("Program " + std::to_string(FromPN) + " holds no whole layer " + std::to_string(index + 1) +
                             ". Nothing was changed or sent.");
        return;
    }
    if (is_FM_L(uint8_t(image[17]))) {
        platform::messageBox("Can't import FM Layer!");
        return;
    }
    // Checked before the tile shows it or anything is stored or sent: a layer image with a layer
    // reference past the last layer or an unknown FX mode would be stored and sent as it is, a
    // corrupted layer on the instrument.
    if (const std::string problem = Paste_Module_Layer::LayerImageProblem(image); !problem.empty()) {
        platform::messageBox(problem + " Nothing was changed or sent.");
        return;
    }
    LYRW->Set_NameCap(layerName(*p, index));
    fillTile(index, image);
    LYRW->show();
    PasteMe(image);
}

void WinCopyLayer::fillTile(Int, const std::string& image)
{
    // A scratch layer of its own: reading the copy changes nothing the editor shows.
    LayerIntClass l;
    l.MLbL = platform::ByteBuffer::fromString(image);
    LYRW->Set_KeyMap(0, l.lprm(0));
    LYRW->Set_KeyMap(1, l.lprm(6) > 0 ? l.lprm(1) : 0);
    LYRW->Set_Gain(Mtn_Labels_Module::PEPDB(l.lprm(76)));
    LYRW->Set_KeyZone(l.lprm(106), l.lprm(107));
    LYRW->Set_ASR(l.lprm(88), l.lprm(89), l.lprm(90), l.lprm(93), l.lprm(94), l.lprm(95));
}

bool WinCopyLayer::PasteMe(const std::string& image)
{
    if (ToC < 0 || ToC > 15)
        throw platform::OutOfBoundsException("no program edit buffer for MIDI channel " + std::to_string(ToC));
    MtnProgClass& p = Program_Banks_Module::MtnEDIT[std::size_t(ToC)](); // raises without the buffer
    // What Cancel puts back: the destination as it was before the first layer went into it.
    std::string before;
    if (LyrD.empty() && ToL >= 0 && ToL < kButtons && ToL < p.ProgramLayerNo)
        before = p.LAY_X[std::size_t(ToL)].MLbL.toString();
    const bool sent = Paste_Module_Layer::Paste_Layer_Fun_One(ToC, ToL, 1, image);
    if (sent && LyrD.empty())
        LyrD = before;
    return sent;
}

void WinCopyLayer::ExitC_Click() { close(); }

void WinCopyLayer::ExitC1_Click() { restoreAndClose(); }

void WinCopyLayer::restoreAndClose()
{
    if (!LyrD.empty()) {
        const std::string former = LyrD;
        LyrD.clear();
        // A former image that is not a whole layer is left alone rather than sent.
        if (Paste_Module_Layer::LayerImageProblem(former).empty())
            Paste_Module_Layer::Paste_Layer_Fun_One(ToC, ToL, 1, former);
    }
    close();
}

void WinCopyLayer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
}

void WinCopyLayer::keyPressEvent(QKeyEvent* e)
{
    const Int code = D::Select_Key(std::string(1, char(WindowKeyEvent::code(e))));
    if (code == 100) {
        e->accept();
        return;
    }
    if (code == 999) {
        e->accept();
        restoreAndClose();
        return;
    }
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

void WinCopyLayer::changeEvent(QEvent* e)
{
    // Each activation gives the keys to the window itself, except the one that follows ShowMe,
    // whose last step gives them to the list.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (listTakesKeys_) {
            listTakesKeys_ = false;
            PRGGrid->setFocus();
        } else {
            setFocus();
        }
    }
    QWidget::changeEvent(e);
}

void WinCopyLayer::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    QWidget::closeEvent(e);
}
