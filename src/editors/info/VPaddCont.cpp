/*
 * Collects a description and a control number for a new info-page entry and hands them to the
 * owner through AddVP. ShowMe rebuilds the list of free controls through InitializeMe before the
 * panel appears. Selecting a control runs DisplayPar, which fills ParamNo and LayerNo for the
 * second grid. ExecuteMe, reached from the Add button or from Return or Enter, checks the input
 * and closes the panel only after the checks pass. Both grids count rows from 1 and their lists
 * from 0.
 */
#include "editors/info/VPaddCont.h"

#include "controls/Button_Class.h"
#include "controls/QvrGridControl.h"
#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// The current channel's page model, still owned by INFOVP, or nullptr when the channel is out of
// range or has none. A negative channel turns into a huge index and fails the size test.
VPTClass* currentModel()
{
    const auto ch = std::size_t(Declaration_Module::CUR_CHANNEL);
    if (ch >= VP_Module::INFOVP.size() || !VP_Module::INFOVP[ch])
        return nullptr;
    return &VP_Module::INFOVP[ch]();
}

void setUpGrid(QvrGridControl* g, VPaddCont::Int w0, VPaddCont::Int w1, VPaddCont::Int w2)
{
    g->RowHeight = 20;
    g->TextSize = 12;
    g->HeadHeight = 0;
    g->DisplayType = 2;
    g->MultiSelect = false;
    g->Initialize(w0, w1, w2, 3, QColor(0x14, 0x16, 0x18));
    g->SetCustomColors(1, false);
}

// Return or Enter in the description field adds, once: the key goes no further, so the panel
// that holds the field does not add a second time.
class AddKeys : public QObject {
public:
    // The panel is the filter's parent, so Qt deletes the filter with the panel and panel_ stays
    // valid for the filter's life.
    explicit AddKeys(VPaddCont* panel) : QObject(panel), panel_(panel) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Returning false lets the field handle the event as usual, so typing is not disturbed.
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        panel_->ExecuteMe();
        return true;
    }

private:
    VPaddCont* panel_;
};

} // namespace

VPaddCont::VPaddCont(QWidget* parent) : InfoOverlayPanel(parent)
{
    StaticText1 = panelLabel(BarCan4, "Available Controllers", 19, 8);
    ExitOK = frameButton("Add", 543, 420);
    ExitOK->Click = [this] { ExecuteMe(); };
    ExitCancel = frameButton("Cancel", 479, 420);
    ExitCancel->Click = [this] { HideMe(); };
    CntGrid = new QvrGridControl(BarCan4);
    CntGrid->setGeometry(19, 38, 280, 400);
    setUpGrid(CntGrid, 40, 160, 70);
    // Captions are computed on request from AvailCont, so the row count and that list have to
    // change together, as InitializeMe does.
    CntGrid->GetCaption = [this](Int row, Int column) { return CntGrid_GetCaption(row, column); };
    CntGrid->ValueChanged = [this](Int row, Int) {
        if (row <= 0)
            return;
        if (row > Int(AvailCont.size()))
            throw platform::OutOfBoundsException("control row " + std::to_string(row));
        DisplayPar(AvailCont[std::size_t(row - 1)]);
    };
    ParGrid = new QvrGridControl(BarCan4);
    ParGrid->setGeometry(322, 38, 280, 320);
    setUpGrid(ParGrid, 30, 170, 70);
    ParGrid->GetCaption = [this](Int row, Int column) { return ParGrid_GetCaption(row, column); };
    // Stays hidden until DisplayPar finds at least one slot for the selected control.
    ParGrid->hide();
    StaticText2 = panelLabel(BarCan4, "New Parameter Description:", 322, 370);
    EditF = new QLineEdit(BarCan4);
    EditF->setGeometry(323, 391, 279, 22);
    EditF->setStyleSheet("QLineEdit { background: #FFFFFF; color: #000000; font-family: Arial;"
                         " font-size: 14px; border: 1px solid #505050; }");
    EditF->installEventFilter(new AddKeys(this));
}

// The highest layer index, counted from 0: a program with 4 layers gives 3. A channel without an
// edit buffer gives -1, as does a program with no layers.
VPaddCont::Int VPaddCont::lastLayer() const
{
    const auto ch = std::size_t(Declaration_Module::CUR_CHANNEL);
    if (ch >= Program_Banks_Module::MtnEDIT.size() || !Program_Banks_Module::MtnEDIT[ch])
        return -1;
    return Program_Banks_Module::MtnEDIT[ch]->ProgramLayerNo - 1;
}

// Repeated by the info window on each resize while the panel is visible, so the control list is
// rebuilt then too. The description field is not touched, which keeps what was typed.
void VPaddCont::ShowMe(const std::string& kind, Int, Int, Int width, Int height)
{
    place(width, height);
    TypeX = kind;
    ExitCancel->move(BarCan4->width() - 140, 420);
    ExitOK->move(BarCan4->width() - 76, 420);
    ExitOK->SetCaption("Add");
    ExitCancel->SetCaption("Cancel");
    // Runs before reveal, so the panel never appears with the free controls of an earlier channel
    // or page.
    InitializeMe();
    reveal();
    // Moves the focus on from the panel, where reveal put it, so typing can start at once.
    EditF->setFocus();
}

void VPaddCont::InitializeMe()
{
    // Cleared before the model is looked up: a channel without a model ends with an empty list and
    // no rows.
    AvailCont.clear();
    if (const VPTClass* model = currentModel()) {
        platform::LongLoop loop;
        for (Int n = 1; n <= 126; ++n) {
            // Control numbers the page already describes are left out, so a row number is not a
            // control number: if only control 1 is taken, row 1 stands for control 2.
            if (model->NotAlreadyExist_Cntr_IP(n))
                AvailCont.push_back(n);
            loop.yield();
        }
    }
    // The selection stays as it was, also where the shorter list no longer reaches it (Add then
    // asks for a control).
    CntGrid->Rows = Int(AvailCont.size());
    CntGrid->PaintMe();
}

std::string VPaddCont::CntGrid_GetCaption(Int row, Int column) const
{
    // Unlike the parameter grid's caption, which is empty for a row below 1, this one raises
    // there.
    if (row < 1 || row > Int(AvailCont.size()))
        throw platform::OutOfBoundsException("control row " + std::to_string(row));
    const Int c = AvailCont[std::size_t(row - 1)];
    switch (column) {
    case 0: return std::to_string(row);
    case 1: return "  " + VP_Module::get_ModControl(Declaration_Module::CUR_CHANNEL, c, false);
    case 2: {
        // Local lists, because ParamNo and LayerNo hold the slots of the selected control and
        // painting another row must not overwrite them.
        std::vector<Int> found, layers;
        ModToVP_module::isAssigned(c, lastLayer(), found, layers);
        return found.empty() ? "---" : " " + std::to_string(found.size());
    }
    default: return {};
    }
}

void VPaddCont::DisplayPar(Int control)
{
    ParamNo.clear();
    LayerNo.clear();
    // Fills the two lists side by side: entry i of ParamNo is a slot, and entry i of LayerNo the
    // layer it belongs to.
    ModToVP_module::isAssigned(control, lastLayer(), ParamNo, LayerNo);
    ParGrid->Rows = Int(ParamNo.size());
    if (!ParamNo.empty()) {
        // Room for up to 16 rows: 3 slots give 3 * 20 = 60 pixels, and 20 slots stay at 320.
        ParGrid->resize(ParGrid->width(), int(std::min<Int>(Int(ParamNo.size()), 16) * ParGrid->RowHeight));
        ParGrid->show();
        ParGrid->PaintMe();
    } else {
        ParGrid->hide();
    }
}

std::string VPaddCont::ParGrid_GetCaption(Int row, Int column) const
{
    // The lower bound is tested first, as row - 1 would otherwise index before the start of the
    // lists.
    if (row < 1)
        return {};
    if (row > Int(ParamNo.size()))
        throw platform::OutOfBoundsException("modulation slot row " + std::to_string(row));
    switch (column) {
    case 0: return std::to_string(row);
    case 1: return "  " + ModToVP_module::GetModDescriprion(ParamNo[std::size_t(row - 1)]);
    // Layers are stored from 0 and shown from 1, so a stored 0 reads "Layer 1".
    case 2: return " Layer " + std::to_string(LayerNo[std::size_t(row - 1)] + 1);
    default: return {};
    }
}

void VPaddCont::keyPressEvent(QKeyEvent* event)
{
    // Escape, in the description field or on the panel, does nothing: the typed description and
    // the chosen control stay, and the info page window behind does not close.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    InfoOverlayPanel::keyPressEvent(event);
}

// The checks run in order: description, selected row, then the model's own refusal. Each failure
// shows one message and returns with the panel still open, so the input can be corrected.
void VPaddCont::ExecuteMe()
{
    const std::string text = EditF->text().toStdString();
    if (text.empty()) {
        platform::messageBox("Enter Parameter Description.");
        return;
    }
    const Int row = CntGrid->GetValue();
    // The selection outlives a rebuilt list: with row 120 still selected and only 118 controls
    // left, this asks for a new choice instead of reading past the end.
    if (row < 1 || row > Int(AvailCont.size())) {
        platform::messageBox("Select Valid Parameter.");
        return;
    }
    const Int control = AvailCont[std::size_t(row - 1)];
    // Without a model there is nothing to ask for a refusal, and the entry goes on to AddVP
    // unchecked.
    if (const VPTClass* model = currentModel()) {
        const std::string why = model->AddRefusal(text, control);
        if (!why.empty()) {
            platform::messageBox(why);
            return;
        }
    }
    // The panel goes once the window had the entry, whether it took it or said why not: shown
    // again, it still holds the choice and the text.
    if (AddVP)
        AddVP(text, control);
    HideMe();
}
