/*
 * Lists a fixed set of modulation slots and, for the chosen one, the source assigned in each layer
 * of the current channel. Selecting a slot row runs DisplayMods, which stores the slot in ModType
 * and sizes the layer grid. That grid's captions are then read through ModToVP_module from ModType
 * and the current channel. Selecting a layer row runs ChangeModValue, which opens the menu and
 * refreshes the map the captions come from. Grid rows count from 1, while the slot list and the
 * layers count from 0.
 */
#include "editors/info/ModEditCont.h"

#include "controls/Button_Class.h"
#include "controls/QvrGridControl.h"
#include "editors/program/New_ProgramModule.h"
#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"

#include <QLabel>

namespace {

// The slots in the panel's own order, by their layer parameter numbers.
constexpr ModEditCont::Int kPanelSlots[] = {17,  9,   86,  91,  98,  103, 83,  14,  136, 137, 138, 139, 112,
                                            116, 113, 117, 114, 118, 115, 119, 282, 212, 222, 404, 504, 604,
                                            704, 217, 227, 409, 509, 609, 709, 214, 224, 406, 506, 606, 706};

void setUpGrid(QvrGridControl* g, ModEditCont::Int w0, ModEditCont::Int w1)
{
    g->RowHeight = 20;
    g->TextSize = 12;
    g->HeadHeight = 0;
    g->DisplayType = 2;
    g->MultiSelect = false;
    g->DragON = false;
    g->Initialize(w0, w1, 0, 2, QColor(0x14, 0x16, 0x18));
    g->SetCustomColors(1, false);
}

// The layer count of the current channel's edit buffer; a channel without one raises.
ModEditCont::Int layerCount()
{
    const ModEditCont::Int channel = Declaration_Module::CUR_CHANNEL;
    // The range is checked while the channel is still signed, so a negative one raises here
    // instead of becoming a huge index.
    if (channel < 0 || channel >= ModEditCont::Int(Program_Banks_Module::MtnEDIT.size()))
        throw platform::OutOfBoundsException("no edit buffer for channel " + std::to_string(channel));
    return Program_Banks_Module::MtnEDIT[std::size_t(channel)]->ProgramLayerNo;
}

} // namespace

ModEditCont::ModEditCont(QWidget* parent) : InfoOverlayPanel(parent)
{
    StaticText1 = panelLabel(BarCan4, "Modulation Sources:", 30, 8);
    StaticText2 = panelLabel(BarCan4, "Current Assignment:", 355, 8);
    ExitOK = frameButton("Add", 543, 414);
    ExitOK->Click = [this] { ExecuteMe(); };
    ModGrid = new QvrGridControl(BarCan4);
    ModGrid->setGeometry(19, 31, 244, 400);
    setUpGrid(ModGrid, 24, 200);
    ParGrid = new QvrGridControl(BarCan4);
    ParGrid->setGeometry(355, 31, 240, 320);
    setUpGrid(ParGrid, 60, 160);
    ParGrid->hide();

    AvailMods.assign(std::begin(kPanelSlots), std::end(kPanelSlots));
    ModGrid->Rows = Int(AvailMods.size());
    // Row 1 describes AvailMods[0], which is slot 17, and row 3 describes slot 86.
    ModGrid->GetCaption = [this](Int row, Int column) -> std::string {
        if (column == 0)
            return std::to_string(row);
        if (column != 1)
            return {};
        // Only the description reads the slot list: a row the list lacks raises.
        if (row < 1 || row > Int(AvailMods.size()))
            throw platform::OutOfBoundsException("modulation slot row " + std::to_string(row));
        return "  " + ModToVP_module::GetModDescriprion(AvailMods[std::size_t(row - 1)]);
    };
    ModGrid->ValueChanged = [this](Int row, Int) {
        if (row <= 0)
            return;
        if (row > Int(AvailMods.size()))
            throw platform::OutOfBoundsException("modulation slot row " + std::to_string(row));
        DisplayMods(AvailMods[std::size_t(row - 1)]);
    };
    ModGrid->Pop = [](Int, Int, Int, Int) {};
    // The channel is read when a caption is asked for, not stored when the panel opens, so a
    // repaint follows the current channel.
    ParGrid->GetCaption = [this](Int row, Int column) -> std::string {
        if (row < 1)
            return {};
        if (column == 0)
            return "Layer " + std::to_string(row);
        if (column == 1)
            return "  " + ModToVP_module::Get_ModAssignedValue(Declaration_Module::CUR_CHANNEL, ModType, row - 1);
        return {};
    };
    ParGrid->ValueChanged = [this](Int row, Int) {
        if (ParGrid->Rows > 0 && row > 0) {
            // ModType is the slot of the last DisplayMods call; the grid stays hidden until that
            // call has set it. Row 1 stands for layer 0.
            ChangeModValue(ModType, Declaration_Module::CUR_CHANNEL, row - 1, 0, 0);
            // Painted after ChangeModValue has updated the map, since the captions read the new
            // source from there.
            ParGrid->PaintMe();
        }
    };
}

// Also called by the info window on each resize while the panel is visible, so it must stand being
// repeated. The two unnamed arguments are ignored, and dim is only stored in AmtDim.
void ModEditCont::ShowMe(const std::string& kind, Int, Int, Int width, Int height, Int dim)
{
    AmtDim = dim;
    TypeX = kind;
    place(width, height);
    ExitOK->move(BarCan4->width() - 76, 414);
    // Replaces the "Add" caption from the constructor; the button runs ExecuteMe, which here just
    // hides the panel.
    ExitOK->SetCaption("Close");
    reveal();
    // Has to follow reveal, which gives the focus to the panel itself.
    ModGrid->setFocus();
}

void ModEditCont::DisplayMods(Int slot)
{
    ModType = slot;
    ParGrid->Rows = layerCount();
    // The grid is as high as its rows, up to 16: 4 layers give 4 * 20 = 80 pixels, and 16 or more
    // give 320, the height set in the constructor.
    const Int h = std::min(ParGrid->Rows, Int(16)) * ParGrid->RowHeight;
    if (ParGrid->Rows > 0) {
        ParGrid->resize(ParGrid->width(), int(h));
        ParGrid->show();
        ParGrid->PaintMe();
    } else {
        ParGrid->hide();
    }
}

void ModEditCont::ChangeModValue(Int slot, Int channel, Int layer, Int dx, Int dy)
{
    New_ProgramModule::LAYR_ShowMenu(channel, layer, slot, dx, dy);
    // The map follows the layer as the edit buffer now holds it: left as it was, the row would go
    // on naming the source the layer no longer has until the layer happened to be decoded again.
    const auto ch = std::size_t(channel);
    // The menu has already run by now; these checks guard only the map update. A negative channel,
    // cast to an unsigned index, is far above the buffer count and fails the first test.
    if (ch < Program_Banks_Module::MtnEDIT.size() && Program_Banks_Module::MtnEDIT[ch] && layer >= 0 &&
        layer < Program_Banks_Module::MtnEDIT[ch]->ProgramLayerNo && layer < MtnProgClass::kMaxLayers)
        ModToVP_module::Set_MODS(layer, Program_Banks_Module::MtnEDIT[ch]->layerAt(layer).MLbL);
}
