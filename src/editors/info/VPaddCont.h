#pragma once
// The add-entry panel of the info page: the control numbers 1..126 the program's info page does
// not describe yet, each with its name and how many layer modulation slots take it as their
// source; the slots of the selected one; and the new entry's description. Add checks the input
// (a description, a control, a text that fits), hands both on through AddVP and closes.
#include "editors/info/InfoOverlayPanel.h"

#include <vector>

class QLabel;
class QLineEdit;
class QvrGridControl;

class VPaddCont : public InfoOverlayPanel {
    Q_OBJECT

public:
    explicit VPaddCont(QWidget* parent);

    std::vector<Int> AvailCont;
    std::vector<Int> ParamNo;
    std::vector<Int> LayerNo;

    // Takes the entry (true: the page went out) or says why not; the panel closes either way and,
    // shown again, still holds the choice and the text.
    std::function<bool(const std::string& description, Int control)> AddVP;

    void ShowMe(const std::string& kind, Int left, Int top, Int width, Int height);
    void ExecuteMe() override;
    void DisplayPar(Int control);
    void InitializeMe();

    QvrGridControl* controlGrid() const { return CntGrid; }
    QvrGridControl* parameterGrid() const { return ParGrid; }
    QLineEdit* field() const { return EditF; }
    Button_Class* addButton() const { return ExitOK; }
    Button_Class* cancelButton() const { return ExitCancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string CntGrid_GetCaption(Int row, Int column) const;
    std::string ParGrid_GetCaption(Int row, Int column) const;
    Int lastLayer() const;

    QLabel* StaticText1;
    Button_Class* ExitOK;
    Button_Class* ExitCancel;
    QvrGridControl* CntGrid;
    QvrGridControl* ParGrid;
    QLabel* StaticText2;
    QLineEdit* EditF;
};
