#pragma once
// The layer mixer: every layer of the program edited on the current channel as one row (mute and
// solo LEDs, the stereo switch, the two key map boxes and five cells), the five columns showing
// layer parameters the musician chooses in the column headers. The mixer keeps no layer values:
// an edit goes through the program editor's layer control of its parameter (QVRLAY PutValue), so
// edit buffer, instrument, layer window and the mixer's own row agree; the row then shows what
// the edit buffer holds, also when an edit was refused.
//
// Rows of layers the program does not have, and cells the layer's FX mode does not use, are
// hidden and take no input. A row's controls are members `row` of their sets; cells are
// ParL(column, row).
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LayerViews.h"
#include "model/ProgramViews.h"
#include "model/ViewHub.h"
#include "controls/ComposedPicture.h"
#include "editors/layer/LayerMixCells.h"
#include "platform/SingleWindow.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Button_Class;
class LEDClass;
class ParameterLAY;
class QScrollBar;
class WidgetCanvas;

class LayMix : public QWidget, public SingleWindow<LayMix> {
    friend class SingleWindow<LayMix>;

public:
    using Int = int64_t;
    static constexpr int kRows = 32;
    static constexpr int kColumns = 5;
    static constexpr int kWidth = 1018;
    static constexpr int kHeight = 555;

    // The program window's "Layer Mixer" opener, the program-action window's "LMix" action,
    // the value pop-up of the layer-mix canvases and their texts; run once at start-up.
    static void install();
    // The opener: the window (made and opened when there is none), shown for the program's
    // layers 0..lastRow and brought to the front.
    static void open(Int lastRow);

    // ---- The window's operations ----
    // Rows 1..lastRow are shown (for layers the program has), the rest hidden; row 0 stays.
    void ShowMe(Int lastRow);
    // Column's parameter and look (kind, bevel, value-box width) from the look table.
    void SetParLayControl(Int column, Int parameter);
    // Sets up cell (column, row) for the parameter: range, look, the layer's value, visibility.
    void PrepareMix(Int channel, Int row, Int parameter, Int column);
    // Receives the edited program again through the program-action window; when it has ended,
    // the FX routing columns are set up anew.
    void ReceiveData();
    // A favourite column set: the five numbers, or the stored five-byte form (an empty text
    // changes nothing; a missing byte leaves its column as it is).
    void ApplyARR(const GEN_StrLayer_Module::Favourite& columns);
    void ApplyARR(const std::string& favourite);
    void ResizeMe();
    void reDrawRect(Int x, Int y, Int width, Int height, bool erase);
    // The value chooser of a cell: FX chain selector (277), algorithm bank (300), else the
    // parameter's value menu built for the row's own layer; a choice goes through QVRLAY.
    void Showpopup(Int param, Int row, Int x, Int y, Int value);
    // The other cells of the row after an edit: Timbre Shift re-ranges XPose and Pitch Coarse,
    // Layer FX Mode shows, hides and refreshes the FX routing cells.
    void UpdateOther(Int column, Int row, Int param, Int value);
    // Range and value of a cell for a parameter, from layer n of the current program.
    void SetValues(ParameterLAY& cell, Int n, Int param);

    // ---- Handlers of the controls ----
    void ButC_Click(Int index);
    void LabP_ShowMenu(Int column);
    void LabP_ValueChanged(Int column, Int value);
    void MuteL_Click(Int row, Int value);
    void SoloL_Click(Int row, Int value);
    void ParS_ValueChanged(Int row, Int value);
    void ParK_ValueChanged(Int slot, Int row, Int value);
    void ParK_ShowMenu(Int slot, Int row);
    void ParV_ValueChanged(Int column, Int row, Int value);
    void ParV_ShowMenu(Int column, Int row);
    void PopCntOf(ParameterLAY& control);
    void ScrollB_ValueChanged();
    void Event_Activate();
    // The arrow keys step the control last entered, Return and Enter open its pop-up; other
    // keys go to the shared window key handler. True when the key was handled.
    bool Event_KeyDown(int code, const std::string& key, bool command);

    // ---- Control sets ----
    Button_Class* ButC(Int index) const;
    ParameterLAY* LabP(Int column) const;
    LEDClass* MuteL(Int row) const;
    LEDClass* SoloL(Int row) const;
    ParameterLAY* ParS(Int row) const;
    ParameterLAY* ParK1(Int row) const;
    ParameterLAY* ParK2(Int row) const;
    ParameterLAY* ParL(Int column, Int row) const;
    QScrollBar* ScrollB = nullptr;

    // ---- State ----
    Int CCount = kRows - 1;
    Int MostTop = 0;
    Int Spacer_Q = 90;
    // The control last entered: 100 + row key map 1, 200 + row key map 2 (on leaving), 300 + row
    // stereo, 400 + column header, 1000 * (column + 1) + row a cell; 0 none.
    Int ActCnt = 0;
    std::array<Int, kColumns> CTM{};
    std::array<Int, kColumns> LW{};
    std::array<bool, kColumns> HB{};
    QImage GX;
    bool ReadWriteLayF_ON = false;

    // The program the mixer shows (the current channel's edit buffer) and its layer count.
    static Int layerCount();
    // A cell, key map box or switch shows this value of the row's layer, with its text.
    void showValue(ParameterLAY& control, Int row, Int value);
    // The row's controls and cells shown or hidden by the layer count, the stereo switch and
    // the FX mode.
    void applyRowVisibility(Int row);

protected:
    bool event(QEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LayMix();
    ~LayMix() override;
    void buildForm();
    void buildRows();
    void drawRowBackground();
    void placeRow(Int row, Int columnTop);
    void placeRows();
    ParameterLAY* makeCanvas(int left, int top, int width, int height);
    ParameterLAY* activeControl() const;
    // Cell (column, row) is shown for its parameter under the layer's FX mode.
    bool cellApplies(Int column, Int row) const;
    // The same under FX mode `mode`.
    bool cellAppliesIn(Int column, Int row, Int mode) const;
    bool rowExists(Int row) const;
    // With the layer values of the edit buffer of channel (the current one by default).
    void refreshCell(Int column, Int row);
    void refreshCell(Int column, Int row, Int channel);
public:
    // The header's value change: the column's look, then its cells row by row (yielding between
    // rows; a window closed meanwhile stops it), then the header's caption.
    void prepareColumn(Int column, Int parameter);
private:

    std::array<Button_Class*, 4> butC_{};
    std::array<ParameterLAY*, kColumns> labP_{};
    std::array<LEDClass*, kRows> muteL_{};
    std::array<LEDClass*, kRows> soloL_{};
    std::array<ParameterLAY*, kRows> parS_{};
    std::array<ParameterLAY*, kRows> parK1_{};
    std::array<ParameterLAY*, kRows> parK2_{};
    std::array<std::array<ParameterLAY*, kRows>, kColumns> parV_{};
    // Each layer row's ground (the row skin over the window colour, with the layer's number and
    // name), drawn when its name or the row skin changed; the ground of the row's picture.
    struct RowGround {
        QImage picture;
        std::string name;
        qint64 skin = 0;
    };
    std::array<RowGround, kRows> rowGround_{};
    const QImage& rowGround(Int row, const std::string& name);
    // Every control but the scroll bar stands on this one canvas.
    std::unique_ptr<WidgetCanvas> canvas_;
    // What the paint lays: the strip of buttons and column headers, and each layer's row (its
    // ground and controls, one row spacing tall from the top of its cells), each one composed
    // picture kept up to date with its controls; the controls of each, in stacking order.
    std::vector<QWidget*> fixedControls_;
    std::array<std::vector<QWidget*>, kRows> rowControls_{};
    ComposedPicture fixed_;
    std::array<ComposedPicture, kRows> rows_{};
    static constexpr int kFixedHeight = 20;
    const QImage& fixedPicture(qreal ratio);
    const QImage& rowPicture(Int row, int top, bool layerExists, qreal ratio);
public:
    // How many times a row's or the fixed strip's picture was composed again (for tests).
    qint64 compositions() const;
private:
    LayerMixCells::PointedCells pointed_;
    bool opened_ = false;

    class Views;
    std::unique_ptr<Views> views_;
    std::unique_ptr<ViewRegistration<ProgramViews>> programViews_;
};
