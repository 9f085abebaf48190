#pragma once
// The canvas of the template kit: the kit controls of one panel, in a grid of 100 x 100
// cells, ten to a row. Controls are added, copied, pasted and deleted by content (caption,
// range, kind, bindings); a control pressed with Shift and Alt held is moved. Members are never
// destroyed while the canvas lives: a removed control becomes a hidden spare the next add uses.
#include "controls/ParameterKIT.h"
#include "files/TemplateFile.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TKitCon : public QWidget {
public:
    using Int = int64_t;
    explicit TKitCon(QWidget* parent = nullptr);

    // The member with that number, or nullptr.
    ParameterKIT* ParK(Int index) const;
    Int CntCount = 0;
    Int Cur_TK = 0;
    std::string xFileName;

    // Shows a control in the property panel (the window installs it).
    std::function<void(Int index)> showInPanel;
    // Runs when the canvas grew for more controls (the window reaches them with its scroll bar).
    std::function<void()> heightChanged;

    void Open();
    void AddControl();
    void DelControl(Int index);
    void CopyControl(Int index);
    void PasteControl();
    // Copies one control's definition onto another: caption, range, kind, binding count and the
    // bindings in use, each value in its own form. The target keeps its place, size, value and
    // the bindings above the count, and is neither rebuilt nor redrawn.
    void CarbonOne(const ParameterKIT& source, ParameterKIT& target);
    // Puts a control back into its grid cell at 100 x 100, making the member when missing.
    void SetControl(Int index);
    // Makes one more member with the starting properties and changes nothing else.
    ParameterKIT* MakeNew();
    void NewProject();
    bool hasCopy() const { return CopyKit_ != nullptr; }

    // Pops up a one-level menu of entries ("-" a separator, an empty text no entry) at a screen
    // point: the index of the chosen entry, or -1.
    static Int KitPopMenu(const std::vector<std::string>& entries, Int x, Int y);

    // The panel as file records, and back: a panel read is applied whole, reusing members.
    std::vector<TemplateFile::Record> panelRecords() const;
    void applyPanel(const std::vector<TemplateFile::Record>& panel);

    // The file commands. Each asks for a file; a cancel changes nothing and says nothing, a
    // failure is said in a message box and changes nothing.
    enum class FileResult { Done, Cancelled, Failed };
    FileResult Kit_Load_As();
    FileResult Kit_Save_As();

    // Where a grid cell lies.
    static QPoint cell(Int index) { return QPoint(static_cast<int>((index % 10) * 100), static_cast<int>((index / 10) * 100)); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void rightClick(ParameterKIT* control);
    void showValueMenu(ParameterKIT* control);
    // A fresh control: "Untitled", 0 to 100, a knob, and with withoutBindings none in use; then
    // laid out again. The value it was turned to stays (held within the range) and so do the
    // binding rows past the count, which nothing reads.
    void resetToFresh(ParameterKIT* control, bool withoutBindings);
    Int indexOf(const ParameterKIT* control) const;

    std::vector<ParameterKIT*> members_;
    std::unique_ptr<kit::KitContent> CopyKit_;
    bool MovePark_ = false;
    Int Cur_X_ = 0, Cur_Y_ = 0;
};
