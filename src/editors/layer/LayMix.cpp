#include "editors/layer/LayMix.h"

#include "platform/Exceptions.h"
#include "midi/InstrumentPresence.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/Openers.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"
#include "controls/Button_Class.h"
#include "controls/CanvasSupport.h"
#include "controls/ControlLog.h"
#include "controls/FlatScrollBar.h"
#include "controls/Graphics_Module.h"
#include "controls/LEDClass.h"
#include "controls/ParameterLAY.h"
#include "controls/ParameterSeams.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/WidgetCanvas.h"
#include "editors/layer/LayerLabels.h"
#include "editors/layer/LayerMenus.h"
#include "editors/layer/LayerMixCells.h"
#include "editors/layer/LayerMixerEditMenus.h"
#include "editors/layer/Layer_Module.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/midi/M_REC_SM.h"
#include "model/MtnProgClass.h"
#include "platform/EventLoop.h"
#include "tables/LayerMixerTables.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <typeinfo>

namespace D = Declaration_Module;

namespace {

using Int = LayMix::Int;

const QColor kBackground(0x0D, 0x17, 0x1E);
const QColor kRowLabel(0x20, 0xBE, 0xDF);
const QColor kSeparator(0x1D, 0x27, 0x3F);
const QColor kRowText(0xA8, 0xA8, 0xA8);
const QColor kSliderColour(0x14, 0x14, 0x16);

constexpr int kColumnLeft[LayMix::kColumns] = {231, 382, 533, 684, 835};
constexpr int kHeaderLeft[LayMix::kColumns] = {241, 392, 544, 694, 846};
// Offsets of a row's controls from the top of its cells.
constexpr int kStereoOffset = 14, kKeyMap1Offset = 30, kLedOffset = 46, kKeyMap2Offset = 54;
constexpr int kFirstCellTop = 18;
constexpr int kParked = -4000;

using LayerMixCells::appliesInFxMode;
using LayerMixCells::auxSendRange;
using LayerMixCells::currentProgram;
using LayerMixCells::layerValue;
using LayerMixCells::putLayerValue;

// The parameters whose cells show the layer's value when they are set up (the others keep
// what they showed): every labelled number, and 106, 107 and 144, which have a look of their
// own without a caption.
bool takesValue(Int p)
{
    if (p == 2 || p == 218 || LayerMixerTables::isFxRouting(p) || p == 280 || p == 281)
        return true;
    if (p == 106 || p == 107 || p == 144)
        return true;
    return !LayerMixerTables::label(p).empty();
}

// The parameters a cell loaded on its own (SetValues) shows the value of.
bool loadsValue(Int p)
{
    return (p >= 0 && p <= 1) || (p >= 3 && p <= 76) || p == 79 || p == 80 || (p >= 83 && p <= 90) ||
           (p >= 96 && p <= 100) || p == 106 || p == 107 || p == 275 || p == 277 || (p >= 280 && p <= 283) ||
           (p >= 290 && p <= 293) || p == 320 || p == 323 || p == 325 || p == 326;
}

} // namespace

// ---- Views: what the layer edit path and the program display tell the open mixer ----

class LayMix::Views : public LayerViews, public ProgramViews {
public:
    using Int = LayMix::Int;
    explicit Views(LayMix& w) : w_(w) {}
    void mixerKeyMap1(Int layer, Int value) override { show(w_.ParK1(layer), layer, value); }
    void mixerKeyMap2(Int layer, Int value) override { show(w_.ParK2(layer), layer, value); }
    void mixerStereo(Int layer, Int value, bool) override
    {
        show(w_.ParS(layer), layer, value);
        if (layer >= 0 && layer < kRows)
            w_.applyRowVisibility(layer);
    }
    void mixerColumn(Int column, Int layer, Int value) override { show(w_.ParL(column, layer), layer, value); }
    void mixerSolo(Int layer, Int value) override
    {
        if (LEDClass* l = w_.SoloL(layer))
            l->SetValue(value);
    }
    void layerMixerRow(Int layer, Int stereo, bool, Int keyMap1, Int keyMap2, const std::array<Int, 501>&) override
    {
        // The values are read from the layer itself: the table that comes with the row is
        // decoded for the current layer only, so another row would show what it held before.
        if (layer < 0 || layer >= kRows)
            return;
        show(w_.ParS(layer), layer, stereo);
        show(w_.ParK1(layer), layer, keyMap1);
        show(w_.ParK2(layer), layer, keyMap2);
        for (Int c = 0; c < kColumns; ++c) {
            const Int p = GEN_StrLayer_Module::PARAMLAY[static_cast<std::size_t>(c)];
            if (p >= 0 && p <= LayerMixerTables::kLastNumber && takesValue(p))
                show(w_.ParL(c, layer), layer, layerValue(layer, p));
        }
        // The layer count may have changed with the program.
        for (Int r = 0; r < kRows; ++r)
            w_.applyRowVisibility(r);
        w_.ScrollB->setMaximum(static_cast<int>(std::max<Int>(0, LayMix::layerCount() - 1)));
        w_.update();
    }
    void showProgramCommon(Int channel, const std::vector<std::string>&, Int, Int, Int lastTile) override
    {
        if (channel == D::CUR_CHANNEL)
            w_.ShowMe(lastTile);
    }

private:
    void show(ParameterLAY* c, Int layer, Int value)
    {
        if (c)
            w_.showValue(*c, layer, value);
    }
    LayMix& w_;
};

// ---- Installation and opening ----

void LayMix::install()
{
    // The program window's "Layer Mixer": the rows of its layer strip's layers.
    TMAIN_Module::setOpener("layer-mixer", [](Int, Int) {
        Int last = -1;
        PrgCOMM::ifOpen([&](PrgCOMM& w) { last = w.L_Count(); });
        open(last);
    });
    PrgCOMM::closesWithMe(PrgCOMM::Dependent::LayerMixer, [] { ifOpen([](LayMix& w) { w.close(); }); });
    M_REC_SM::KeywordActions()["LMix"] = [](M_REC_SM&) {
        // The columns of the FX routing follow the received program, in the column set of now,
        // with a turn of the event loop after each column (when no other long loop is yielding).
        // The window is asked for as well as its flag: a flag left set with no window would be
        // reached through a window that does not exist.
        platform::LongLoop loop;
        for (Int i = 0; i < kColumns; ++i) {
            const Int p = GEN_StrLayer_Module::PARAMLAY[static_cast<std::size_t>(i)];
            if (LayerMixerTables::followsReceive(p) && D::LayMix_Win > 0 && isOpen())
                existing()->prepareColumn(i, p);
            loop.yield();
        }
    };
    ParameterSeams::installLayerValueText(
        [](Int layer, Int parameter, Int value) { return Layer_Module::Let_Layer_LabelX(layer, parameter, value); });
    ParameterSeams::installLayerParameterCaption([](Int n) {
        GEN_StrLayer_Module::LoadTLYRLabels();
        return GEN_StrLayer_Module::label(n);
    });
}

void LayMix::open(Int lastRow)
{
    LayMix& w = instance();
    w.show();
    // Without a program window to ask, the program's own layer count.
    w.ShowMe(lastRow >= 0 ? lastRow : layerCount() - 1);
    w.raise();
    w.activateWindow();
}

LayMix::LayMix() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Layer Mixer"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, 64);
    setMaximumSize(32000, 32000);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openCount = &D::LayMix_Win, .closesOnModeChange = true, .modeCloseOrder = 23});
    views_ = std::make_unique<Views>(*this);
    // The window lays its rows' pictures itself (paintEvent); the canvas hosts the controls and
    // takes the pointer for them.
    canvas_ = std::make_unique<WidgetCanvas>(*this, [](QPainter& p, const QRect& area) { p.fillRect(area, kBackground); });

    GEN_StrLayer_Module::LoadTLYRLabels();
    buildForm();
    buildRows();
    drawRowBackground();

    // The stored columns (the defaults when none are stored yet) set the columns up.
    auto& cols = GEN_StrLayer_Module::PARAMLAY;
    if (cols[0] == 0)
        cols = LayerMixerTables::kDefaultColumns;
    for (Int c = 0; c < kColumns; ++c)
        LabP(c)->PutValue(cols[static_cast<std::size_t>(c)]);

    // The fixed row controls of the program's layers show the layers' values; nothing is sent.
    // The rows past the last layer keep their controls as they were made.
    const Int layers = std::min<Int>(layerCount(), kRows);
    for (Int r = 0; r < kRows; ++r) {
        if (r < layers) {
            showValue(*ParS(r), r, layerValue(r, 6));
            showValue(*ParK1(r), r, layerValue(r, 0));
            showValue(*ParK2(r), r, layerValue(r, 1));
        }
        applyRowVisibility(r);
    }
    ResizeMe();
    LayerViews::add(views_.get());
    programViews_ = std::make_unique<ViewRegistration<ProgramViews>>(views_.get());
}

LayMix::~LayMix()
{
    programViews_.reset();
    LayerViews::remove(views_.get());
}

ParameterLAY* LayMix::makeCanvas(int left, int top, int width, int height)
{
    auto* c = new ParameterLAY(canvas_->holder());
    c->setGeometry(left, top, width, height);
    c->SliderColor = kSliderColour;
    c->installEventFilter(this);
    return c;
}

void LayMix::buildForm()
{
    struct ButtonRow {
        int index, left;
        const char* caption;
        const char* tooltip;
    };
    // Indexes 0, 2 and 3: the set has no button 1.
    for (const ButtonRow& row : {ButtonRow{0, 5, "Receive", "Receive all layers data"}, ButtonRow{2, 66, "Write", ""},
                                 ButtonRow{3, 127, "Favorites", ""}}) {
        auto* b = new Button_Class(canvas_->holder());
        b->setGeometry(row.left, 2, 58, 18);
        b->Caption = row.caption;
        b->setToolTip(QString::fromUtf8(row.tooltip));
        b->FontSize = 10;
        b->TextColor = QColor(0xEE, 0xEE, 0xEE);
        b->RC = b->GC = b->BC = 35;
        b->setFocusPolicy(Qt::StrongFocus);
        const Int index = row.index;
        b->Click = [this, index] { ButC_Click(index); };
        butC_[static_cast<std::size_t>(index)] = b;
        fixedControls_.push_back(b);
    }
    for (Int c = 0; c < kColumns; ++c) {
        ParameterLAY* h = makeCanvas(kHeaderLeft[c], 1, 130, 19);
        h->CntType = 0;
        h->Align = 2;
        h->HasCaption = true;
        h->Domain = 99;
        h->Min = 0;
        h->Max = 500;
        h->ValueLabWidth = 130;
        h->SliderSize = 100;
        h->ControlIndex = c;
        h->Open();
        h->ShowMenu = [this, c] { LabP_ShowMenu(c); };
        h->ValueChanged = [this, c](Int v) { LabP_ValueChanged(c, v); };
        h->Pop_Cnt = [this, h] { PopCntOf(*h); };
        labP_[static_cast<std::size_t>(c)] = h;
        fixedControls_.push_back(h);
        pointed_.add(h, 400 + c);
    }
    // Drawn in the window's colours with plain fills (a style's scroll bar costs a repaint of
    // the window as much again as laying the rest of it).
    ScrollB = new FlatScrollBar(Qt::Vertical,
                                {.groove = QColor(0x08, 0x0F, 0x14),
                                 .button = QColor(0x1D, 0x27, 0x3F),
                                 .arrow = QColor(0x8C, 0x9A, 0xA8),
                                 .handle = QColor(0x34, 0x48, 0x5E),
                                 .handleActive = QColor(0x20, 0x8E, 0xAC)},
                                this);
    ScrollB->setGeometry(1002, 1, 16, 100);
    ScrollB->setRange(0, kRows - 1);
    ScrollB->setSingleStep(1);
    ScrollB->setPageStep(20);
    ScrollB->setTracking(true);
    ScrollB->setFocusPolicy(Qt::NoFocus);
    connect(ScrollB, &QScrollBar::valueChanged, this, [this] { ScrollB_ValueChanged(); });
}

void LayMix::buildRows()
{
    for (Int r = 0; r < kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        for (Int c = 0; c < kColumns; ++c) {
            ParameterLAY* cell = &LayerMixCells::valueCell(*makeCanvas(kColumnLeft[c], 0, 150, 78), r);
            cell->ValueChanged = [this, c, r](Int v) { ParV_ValueChanged(c, r, v); };
            cell->ShowMenu = [this, c, r] { ParV_ShowMenu(c, r); };
            cell->Pop_Cnt = [this, cell] { PopCntOf(*cell); };
            parV_[static_cast<std::size_t>(c)][i] = cell;
            pointed_.add(cell, 1000 * (c + 1) + r);
        }
        soloL_[i] = LayerMixCells::soloLed(canvas_->holder(), r, 31, 0, [this, r](Int v) { SoloL_Click(r, v); });
        muteL_[i] = LayerMixCells::muteLed(canvas_->holder(), r, 13, 0, [this, r](Int v) { MuteL_Click(r, v); });

        ParameterLAY* s = &LayerMixCells::stereoSwitch(*makeCanvas(142, 0, 81, 14), r);
        s->ValueChanged = [this, r](Int v) { ParS_ValueChanged(r, v); };
        parS_[i] = s;
        pointed_.add(s, 300 + r);
        for (Int slot = 0; slot < 2; ++slot) {
            ParameterLAY* k = &LayerMixCells::keyMapBox(*makeCanvas(52, 0, 171, 19), slot, r);
            k->ValueChanged = [this, slot, r](Int v) { ParK_ValueChanged(slot, r, v); };
            k->ShowMenu = [this, slot, r] { ParK_ShowMenu(slot, r); };
            k->Pop_Cnt = [this, k] { PopCntOf(*k); };
            (slot == 0 ? parK1_ : parK2_)[i] = k;
            pointed_.add(k, (slot == 0 ? 100 : 200) + r, slot == 1);
        }
        for (ParameterLAY* c : {s, parK1_[i], parK2_[i]})
            c->Open();
        // In the order they were made, which is the order they stack in.
        auto& controls = rowControls_[i];
        for (Int c = 0; c < kColumns; ++c)
            controls.push_back(parV_[static_cast<std::size_t>(c)][i]);
        controls.insert(controls.end(), {soloL_[i], muteL_[i], parS_[i], parK1_[i], parK2_[i]});
    }
    placeRows();
}

void LayMix::placeRow(Int row, Int top)
{
    const auto i = static_cast<std::size_t>(row);
    const int t = static_cast<int>(top);
    // A control already in its place (a parked row as the window scrolls on) is not moved again.
    const auto place = [](QWidget* w, int x, int y) {
        if (w->x() != x || w->y() != y)
            w->move(x, y);
    };
    for (Int c = 0; c < kColumns; ++c)
        place(parV_[static_cast<std::size_t>(c)][i], kColumnLeft[c], t);
    place(parS_[i], 142, t + kStereoOffset);
    place(parK1_[i], 52, t + kKeyMap1Offset);
    place(muteL_[i], 13, t + kLedOffset);
    place(soloL_[i], 31, t + kLedOffset);
    place(parK2_[i], 52, t + kKeyMap2Offset);
}

void LayMix::drawRowBackground()
{
    GX = QImage(996, 86, QImage::Format_ARGB32_Premultiplied);
    GX.fill(kBackground);
    Graphics_Module::PunchGroupSkin(GX);
    QPainter p(&GX);
    p.setPen(kSeparator);
    for (int x : {231, 381, 532, 683, 834})
        p.drawLine(x, 8, x, 70);
    p.setPen(kRowText);
    p.setFont(CanvasSupport::plain(10));
    p.drawText(QPointF(15, 41), QStringLiteral("M"));
    p.drawText(QPointF(35, 41), QStringLiteral("S"));
    p.drawText(QPointF(168, 25), QStringLiteral("Stereo"));
}

// ---- Control sets ----

namespace {
template <class T, std::size_t N>
T* member(const std::array<T*, N>& set, LayMix::Int index)
{
    return index >= 0 && index < static_cast<LayMix::Int>(N) ? set[static_cast<std::size_t>(index)] : nullptr;
}
} // namespace

Button_Class* LayMix::ButC(Int index) const { return member(butC_, index); }
ParameterLAY* LayMix::LabP(Int column) const { return member(labP_, column); }
LEDClass* LayMix::MuteL(Int row) const { return member(muteL_, row); }
LEDClass* LayMix::SoloL(Int row) const { return member(soloL_, row); }
ParameterLAY* LayMix::ParS(Int row) const { return member(parS_, row); }
ParameterLAY* LayMix::ParK1(Int row) const { return member(parK1_, row); }
ParameterLAY* LayMix::ParK2(Int row) const { return member(parK2_, row); }
ParameterLAY* LayMix::ParL(Int column, Int row) const
{
    return column >= 0 && column < kColumns ? member(parV_[static_cast<std::size_t>(column)], row) : nullptr;
}

// ---- Rows and columns ----

LayMix::Int LayMix::layerCount() { return LayerMixCells::layerCount(); }

// Edits of a row past the program's last layer are refused: they would write a layer the program
// does not have and send it to the instrument.
bool LayMix::rowExists(Int row) const { return row >= 0 && row < layerCount() && (row == 0 || row <= CCount); }

bool LayMix::cellApplies(Int column, Int row) const
{
    const ParameterLAY* cell = ParL(column, row);
    return cell && rowExists(row) && appliesInFxMode(cell->ParamType, layerValue(row, 280));
}

void LayMix::applyRowVisibility(Int row)
{
    const bool exists = rowExists(row);
    for (QWidget* w : std::initializer_list<QWidget*>{MuteL(row), SoloL(row), ParS(row), ParK1(row)})
        if (w)
            w->setVisible(exists);
    if (ParameterLAY* k2 = ParK2(row))
        k2->setVisible(exists && layerValue(row, 6) != 0);
    for (Int c = 0; c < kColumns; ++c)
        if (ParameterLAY* cell = ParL(c, row))
            cell->setVisible(cellApplies(c, row));
}

// Rows up to the last layer come back under each control's own rule: a value cell that does not
// apply in its layer's FX mode and the key map 2 box of a mono layer stay hidden. Shown
// regardless, they would stand editable on a layer they do not belong to until their column is
// set up again.
void LayMix::ShowMe(Int lastRow)
{
    CCount = lastRow;
    for (Int r = 1; r < kRows; ++r)
        applyRowVisibility(r);
}

void LayMix::SetParLayControl(Int column, Int parameter)
{
    if (column < 0 || column >= kColumns)
        return;
    const auto c = static_cast<std::size_t>(column);
    GEN_StrLayer_Module::PARAMLAY[c] = parameter;
    if (const auto look = LayerMixerTables::storedLook(parameter)) {
        CTM[c] = look->kind;
        HB[c] = look->bevel;
        LW[c] = look->width;
    }
    CTM[c] = LayerMixerTables::shownKind(CTM[c]);
}

void LayMix::showValue(ParameterLAY& control, Int row, Int value) { LayerMixCells::showValue(control, row, value); }

void LayMix::PrepareMix(Int channel, Int row, Int parameter, Int column)
{
    ParameterLAY* cell = ParL(column, row);
    if (!cell)
        throw platform::OutOfBoundsException("no mixer cell " + std::to_string(column) + ", " + std::to_string(row));
    if (parameter < 0 || parameter > LayerMixerTables::kLastNumber)
        throw platform::OutOfBoundsException("no layer parameter " + std::to_string(parameter));
    const auto c = static_cast<std::size_t>(column);
    (void)channel; // the mixer shows the current channel's program
    cell->hide();
    cell->ParamType = parameter;
    cell->SetMinMax(LayerMixerTables::minimum(parameter), LayerMixerTables::maximum(parameter), false);
    cell->HasBevel = HB[c];
    cell->ValueLabWidth = LW[c];
    cell->CntType = CTM[c];
    cell->Init();

    const Int p = parameter;
    if (p == 2) {
        const Int t = layerValue(row, 7);
        cell->SetMinMax(t - 128, t + 127, false);
    } else if (p == 218) {
        const Int t = layerValue(row, 7);
        cell->SetMinMax(-128 - t, 127 - t, false);
    } else if (LayerMixerTables::isAuxSend(p) && layerValue(row, 280) == 1) {
        if (const auto range = auxSendRange(p, row))
            cell->SetMinMax(range->first, range->second, false);
    }
    // An aux send outside a layer-specific FX setting keeps what it showed; every other cell
    // takes the layer's value, shown or not, so that it is right when its mode brings it back.
    const Int mode = layerValue(row, 280);
    if (takesValue(p) && (!LayerMixerTables::isAuxSend(p) || mode == 1))
        showValue(*cell, row, layerValue(row, p));

    // A changed FX mode shows the FX cells of the other columns that apply to it.
    if (p == 280) {
        for (Int i = 0; i < kColumns; ++i)
            if (i != column)
                refreshCell(i, row);
    }
    cell->setVisible(cellApplies(column, row));
}

// Cell (column, row) shows the layer's value and is shown when its FX parameter applies.
void LayMix::refreshCell(Int column, Int row)
{
    ParameterLAY* cell = ParL(column, row);
    if (!cell)
        return;
    const Int e = cell->ParamType;
    if (!LayerMixerTables::isFxRouting(e) && e != 281)
        return;
    // A mode the instrument does not define leaves the row's other cells as they are.
    const Int mode = layerValue(row, 280);
    if (mode < 0 || mode > 2)
        return;
    // A send brought back by the mode takes the range of its type as well: the range it was set
    // up with may be that of another mode or type, and would offer values the type does not have.
    if (LayerMixerTables::isAuxSend(e))
        if (const auto range = auxSendRange(e, row))
            cell->SetMinMax(range->first, range->second, false);
    const bool applies = cellApplies(column, row);
    if (applies)
        showValue(*cell, row, layerValue(row, e));
    cell->setVisible(applies);
}

void LayMix::prepareColumn(Int column, Int parameter)
{
    if (column < 0 || column >= kColumns || parameter < 0 || parameter > LayerMixerTables::kLastNumber)
        return;
    SetParLayControl(column, parameter);
    QPointer<LayMix> self(this);
    platform::LongLoop loop;
    for (Int r = 0; r < kRows; ++r) {
        PrepareMix(D::CUR_CHANNEL, r, parameter, column);
        if (loop.accepted())
            loop.yield();
        if (!self)
            return; // closed meanwhile
    }
    ParameterLAY* h = LabP(column);
    showValue(*h, 0, parameter);
}

void LayMix::LabP_ValueChanged(Int column, Int value) { prepareColumn(column, value); }

void LayMix::LabP_ShowMenu(Int column)
{
    ParameterLAY* h = LabP(column);
    if (!h)
        return;
    const QPoint at = mapToGlobal(QPoint(h->x() + h->width() - static_cast<int>(h->ValueLabWidth), h->y()));
    const Int p = GEN_StrLayer_Module::PopLayParNo(D::CUR_CHANNEL, column, at.x(), at.y());
    if (p < 0)
        return;
    prepareColumn(column, p);
}

void LayMix::ApplyARR(const GEN_StrLayer_Module::Favourite& columns)
{
    // A column's set-up gives the event loop turns; a close asked for meanwhile is carried out
    // once that column is done, and ends the set-up there.
    QPointer<LayMix> self(this);
    for (Int k = 0; k < kColumns && self && self->isVisible(); ++k) {
        const Int n = columns[static_cast<std::size_t>(k)];
        if (n < 0 || n > LayerMixerTables::kLastNumber)
            continue;
        GEN_StrLayer_Module::PARAMLAY[static_cast<std::size_t>(k)] = n;
        // What the header's value change does, without a header that may be gone on return.
        prepareColumn(k, n);
    }
}

void LayMix::ApplyARR(const std::string& favourite)
{
    if (favourite.empty())
        return;
    GEN_StrLayer_Module::Favourite columns = GEN_StrLayer_Module::PARAMLAY;
    for (std::size_t k = 0; k < columns.size() && k < favourite.size(); ++k)
        columns[k] = static_cast<unsigned char>(favourite[k]);
    ApplyARR(columns);
}

void LayMix::ReceiveData() { M_REC_SM::instance().ShowMe("LMix", 205, D::CUR_CHANNEL, 0, 0, 0, 0); }

void LayMix::ResizeMe()
{
    // The rows stay where they are: those past the window's foot already stand in their slots.
    ScrollB->setGeometry(width() - ScrollB->width(), ScrollB->y(), ScrollB->width(), height());
}

void LayMix::reDrawRect(Int x, Int y, Int w, Int h, bool)
{
    update(QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)));
}

void LayMix::placeRows()
{
    if (!parV_[0][0])
        return; // the rows are not made yet
    // From the top row on the rows stand below each other in their slots, those past the
    // window's foot too (so a taller window shows them where they stand); the rows above the top
    // row wait out of sight above the window.
    for (Int r = 0; r < kRows; ++r) {
        if (r < MostTop)
            placeRow(r, r * Spacer_Q + kParked);
        else
            placeRow(r, (r - MostTop) * Spacer_Q + kFirstCellTop);
    }
}

void LayMix::ScrollB_ValueChanged()
{
    MostTop = ScrollB->value();
    placeRows();
    reDrawRect(0, 0, ScrollB->x(), height(), false);
}

// ---- Edits ----

void LayMix::ButC_Click(Int index)
{
    switch (index) {
    case 0:
        // "Receive" asks the instrument for every layer: off line refused at once in one line.
        if (!InstrumentPresence::refuseOffLine("receiving the layers"))
            ReceiveData();
        return;
    case 1: {
        // The layer edit menus belong to button 1, which the mixer does not carry.
        const Button_Class* b = ButC(1);
        if (!b)
            return;
        const QPoint at = mapToGlobal(QPoint(b->x(), b->y() + b->height()));
        GEN_StrLayer_Module::PopUpEditPOP(D::CUR_CHANNEL, at.x(), at.y());
        return;
    }
    case 2:
        Win_Manage_Module::Write_Program();
        return;
    case 3: {
        auto& fav = GEN_StrLayer_Module::favourites();
        if (!fav.pop) {
            controls::logLine("layer mixer: the favourite column sets are not installed");
            return;
        }
        if (!ReadWriteLayF_ON) {
            if (fav.read)
                fav.read();
            ReadWriteLayF_ON = true;
        }
        const Button_Class* b = ButC(3);
        const QPoint at = mapToGlobal(QPoint(b->x(), b->y() + b->height()));
        QPointer<LayMix> self(this);
        const auto chosen = fav.pop(at.x(), at.y());
        if (self && chosen)
            ApplyARR(*chosen);
        return;
    }
    default:
        return;
    }
}

void LayMix::MuteL_Click(Int row, Int value)
{
    LayerMixCells::muteClicked(row, value, rowExists(row));
    // The LED shows the state the layer now has.
    if (LEDClass* l = MuteL(row))
        l->SetValue(LayerMixCells::muteState(row));
}

void LayMix::SoloL_Click(Int row, Int value)
{
    LayerMixCells::soloClicked(row, value, rowExists(row));
    for (Int r = 0; r < kRows; ++r)
        SoloL(r)->SetValue(LayerMixCells::soloState(r));
}

void LayMix::ParS_ValueChanged(Int row, Int value)
{
    if (rowExists(row))
        putLayerValue(6, row, value);
    showValue(*ParS(row), row, layerValue(row, 6));
    applyRowVisibility(row);
}

void LayMix::ParK_ValueChanged(Int slot, Int row, Int value)
{
    if (rowExists(row))
        putLayerValue(slot, row, value);
    showValue(*(slot == 0 ? ParK1(row) : ParK2(row)), row, layerValue(row, slot));
}

void LayMix::ParK_ShowMenu(Int slot, Int row)
{
    ParameterLAY* box = slot == 0 ? ParK1(row) : ParK2(row);
    if (box && rowExists(row))
        LayerMixCells::chooseKeyMap(slot, row, *box, mapToGlobal(QPoint(box->x() + box->width(), 50)));
}

void LayMix::ParV_ValueChanged(Int column, Int row, Int value)
{
    ParameterLAY* cell = ParL(column, row);
    if (!cell)
        return;
    const Int p = cell->ParamType;
    QPointer<LayMix> self(this);
    if (rowExists(row) && LayerMixCells::editApplies(p)) {
        putLayerValue(p, row, value);
        if (self && p != 300)
            UpdateOther(column, row, p, value);
    }
    // The cell shows what the layer holds now: the new value, or the old one after a refusal. Left
    // at a refused value it would show what the layer does not hold, and its next step would send
    // a value counted from there.
    if (self)
        showValue(*cell, row, layerValue(row, p));
}

void LayMix::ParV_ShowMenu(Int column, Int row)
{
    ParameterLAY* cell = ParL(column, row);
    if (!cell || !rowExists(row))
        return;
    const Int p = cell->ParamType;
    QPointer<LayMix> self(this);
    if (cell->Min == 0 && cell->Max == 1) {
        const Int v = cell->Value() == 0 ? 1 : 0;
        // Refused as a drag is: while the program's Globals switch is on the layer's own ASR 2 and
        // LFO 2 settings are not in force and no layer page shows them, so a toggle would change
        // and send a value the musician can neither see nor hear.
        if (LayerMixCells::editApplies(p))
            putLayerValue(p, row, v);
        if (self)
            UpdateOther(column, row, p, v);
    } else {
        const QPoint at = mapToGlobal(QPoint(cell->x() + cell->width() - static_cast<int>(cell->ValueLabWidth), cell->y()));
        Showpopup(p, row, at.x(), at.y(), cell->Value());
        if (self)
            UpdateOther(column, row, p, 0);
    }
    if (self)
        if (ParameterLAY* c = ParL(column, row))
            showValue(*c, row, layerValue(row, p));
}

void LayMix::PopCntOf(ParameterLAY& control)
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    control.PopCnt(origin.x(), origin.y());
}

void LayMix::Showpopup(Int param, Int row, Int x, Int y, Int value)
{
    if (rowExists(row))
        LayerMixCells::chooseValue(param, row, x, y, value);
}

void LayMix::UpdateOther(Int column, Int row, Int param, Int)
{
    if (row < 0 || row >= kRows)
        return;
    if (param == 7) {
        const Int t = layerValue(row, 7);
        for (Int i = 0; i < kColumns; ++i) {
            ParameterLAY* cell = ParL(i, row);
            if (i == column || !cell)
                continue;
            if (cell->ParamType == 2)
                cell->SetMinMax(t - 128, t + 127, false);
            else if (cell->ParamType == 218)
                cell->SetMinMax(-128 - t, 127 - t, false);
        }
        return;
    }
    if (param == 280)
        for (Int i = 0; i < kColumns; ++i)
            if (i != column)
                refreshCell(i, row);
}

void LayMix::SetValues(ParameterLAY& cell, Int n, Int param)
{
    const Int row = std::clamp<Int>(n, 0, kRows - 1);
    auto T = [row](Int p) { return layerValue(row, p); };
    if (param == 2) {
        cell.SetMinMax(T(7) - 128, T(7) + 127, false);
        showValue(cell, row, T(2));
    } else if (LayerMixerTables::isAuxSend(param)) {
        if (const auto range = auxSendRange(param, row))
            cell.SetMinMax(range->first, range->second, false);
    } else if (loadsValue(param)) {
        showValue(cell, row, T(param));
    }
}

// ---- Window events ----

void LayMix::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (opened_)
        return;
    opened_ = true;
    ResizeMe();
    ReceiveData();
}

bool LayMix::event(QEvent* e)
{
    if (canvas_ && canvas_->windowEvent(e))
        return true;
    return QWidget::event(e);
}

void LayMix::paintEvent(QPaintEvent* e)
{
    // Each shown row's picture is laid as one opaque block, then the strip of buttons and headers
    // over the top; the top row's cells reach 2 pixels into that strip and are laid again there.
    // (What this lays is what laying the ground and then every control in stacking order lays.)
    QPainter p(this);
    const QRegion& region = e->region();
    const QRect area = region.boundingRect();
    const Int count = layerCount();
    const int rowsWidth = GX.width();
    const qreal ratio = devicePixelRatioF();
    for (Int r = MostTop, top = kFirstCellTop; top < height(); ++r, top += static_cast<int>(Spacer_Q)) {
        const QRect place(0, static_cast<int>(top), rowsWidth, static_cast<int>(Spacer_Q));
        if (!place.intersects(area) || !region.intersects(place))
            continue;
        if (r < kRows)
            p.drawImage(place.topLeft(), rowPicture(r, static_cast<int>(top), r < count, ratio));
        else
            p.fillRect(place, kBackground);
    }
    const QRect right(rowsWidth, kFirstCellTop, width() - rowsWidth, height() - kFirstCellTop);
    if (right.intersects(area))
        p.fillRect(right, kBackground);
    if (area.top() < kFixedHeight) {
        p.drawImage(0, 0, fixedPicture(ratio));
        if (MostTop >= 0 && MostTop < kRows) {
            p.setClipRect(QRect(0, kFirstCellTop, width(), kFixedHeight - kFirstCellTop), Qt::IntersectClip);
            for (QWidget* c : rowControls_[static_cast<std::size_t>(MostTop)]) {
                if (c->isHidden() || c->y() >= kFixedHeight)
                    continue;
                const QImage& picture = canvas_->pictureOf(c);
                if (!picture.isNull())
                    p.drawImage(c->pos(), picture);
            }
        }
    }
}

const QImage& LayMix::fixedPicture(qreal ratio)
{
    return fixed_.update(QSize(width(), kFixedHeight), ratio, QPoint(0, 0), 1, fixedControls_,
                         [this](QWidget* c) -> const QImage& { return canvas_->pictureOf(c); },
                         [](QPainter& p, const QRect& area) { p.fillRect(area, kBackground); });
}

const QImage& LayMix::rowPicture(Int row, int top, bool layerExists, qreal ratio)
{
    // A row past the program's layers has no ground of its own: the window colour. (Labelling the
    // rows on to the window's foot whenever the first row shown is not a layer, as for a program
    // of no layers, would name layers the program does not have, and past the 32nd read beyond
    // the layer table.)
    static const QImage none;
    const MtnProgClass* program = currentProgram();
    const std::string name =
        program && layerExists ? program->LAY_X[static_cast<std::size_t>(row)].Layer_Name() : std::string();
    const QImage& ground = layerExists ? rowGround(row, name) : none;
    // The row's ground stands 2 pixels below the top of its cells.
    const int groundTop = 20 - kFirstCellTop;
    return rows_[static_cast<std::size_t>(row)].update(
        QSize(GX.width(), static_cast<int>(Spacer_Q)), ratio, QPoint(0, top), layerExists ? ground.cacheKey() : 0,
        rowControls_[static_cast<std::size_t>(row)], [this](QWidget* c) -> const QImage& { return canvas_->pictureOf(c); },
        [&ground, groundTop](QPainter& p, const QRect& area) {
            p.fillRect(area, kBackground);
            if (!ground.isNull())
                p.drawImage(0, groundTop, ground);
        });
}

qint64 LayMix::compositions() const
{
    qint64 n = fixed_.compositions();
    for (const ComposedPicture& r : rows_)
        n += r.compositions();
    return n;
}

const QImage& LayMix::rowGround(Int row, const std::string& name)
{
    RowGround& g = rowGround_[static_cast<std::size_t>(row)];
    if (g.picture.isNull() || g.name != name || g.skin != GX.cacheKey()) {
        // The window colour under the row skin, as the window's own ground lies under it.
        g.picture = QImage(GX.size(), QImage::Format_RGB32);
        g.picture.fill(kBackground);
        QPainter p(&g.picture);
        p.drawImage(0, 0, GX);
        p.setPen(kRowLabel);
        p.setFont(CanvasSupport::arial(11));
        p.drawText(QPointF(24, 16), QString::fromStdString("L." + std::to_string(row + 1) + ":       ") +
                                        QString::fromLatin1(name.c_str()));
        g.name = name;
        g.skin = GX.cacheKey();
    }
    return g.picture;
}

void LayMix::Event_Activate()
{
    setFocus();
    // Not below 0: for a program without layers a maximum of -1 would take the scroll bar's value,
    // and so the first row shown, to -1, and painting would read row -1 of the row tables.
    ScrollB->setMaximum(static_cast<int>(std::max<Int>(0, layerCount() - 1)));
    for (Int r = 0; r < kRows; ++r) {
        SoloL(r)->SetValue(LayerMixCells::soloState(r));
        MuteL(r)->SetValue(LayerMixCells::muteState(r));
    }
}

void LayMix::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

ParameterLAY* LayMix::activeControl() const
{
    return pointed_.shown(ActCnt);
}

bool LayMix::Event_KeyDown(int code, const std::string& key, bool command)
{
    if (code == 9)
        return false;
    if (const auto handled = LayerMixCells::controlKey(code, activeControl(), [this](ParameterLAY& c) { PopCntOf(c); }))
        return *handled;
    return Win_Manage_Module::Win_Key_Down(this, 0, 0, code, key, command);
}

void LayMix::keyPressEvent(QKeyEvent* e)
{
    LayerMixCells::keyPress(*this, e, {3, 9, 13, 28, 29, 30, 31},
                            [this](int code) { return Event_KeyDown(code, std::string(1, static_cast<char>(code)), false); });
}

bool LayMix::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::Enter || t == QEvent::Leave)
        pointed_.follow(watched, t == QEvent::Enter, ActCnt);
    return QWidget::eventFilter(watched, event);
}

void LayMix::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}

void LayMix::closeEvent(QCloseEvent* e)
{
    auto& fav = GEN_StrLayer_Module::favourites();
    if (D::LFAVORG_Win > 0 && fav.hideOrganiser)
        fav.hideOrganiser();
    if (ReadWriteLayF_ON && fav.write)
        fav.write();
    programViews_.reset();
    LayerViews::remove(views_.get());
    forgetInstance();
    QWidget::closeEvent(e);
}
