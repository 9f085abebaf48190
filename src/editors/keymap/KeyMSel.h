#pragma once
// The key map selector: chooses the key map of one of the two key map slots of a layer of the
// edited program. The user picks a category (28 factory categories, the user's own key maps,
// every stored key map, every ID); the grid lists its key maps by ID and name, and every row
// selected is applied at once through the slot's layer control, the same road as an edit on the
// layer page (edit buffer, layer views, parameter message). A right click on a row offers copy,
// paste and delete of key maps; "MANAGER" shows the library panel for key maps. The window stays
// open after a choice: "OK", Escape or Command-W close it, a double click on a row hides it.
#include "model/ProgramSelection.h"
#include "model/ProgramViews.h"
#include "model/ViewHub.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Button_Class;
class LibControl;
class QLabel;
class SamplesGrid;

class KeyMSel : public QWidget, public SingleWindow<KeyMSel> {
    friend class SingleWindow<KeyMSel>;

public:
    using Int = int64_t;
    static constexpr int kCategoryButtons = 31;
    static constexpr Int kCategoryView = -999;
    static constexpr Int kObjectView = 133;
    ~KeyMSel() override;

    // Installs the openers: the layer page's key map controls and the layer mixer's
    // (openFromMixer). They open the window only for a layer and slot of the current channel's
    // program that take a key map (not for an FM layer, a layer the program lacks, or an organ
    // program's slots but the tone wheels').
    static void install();
    // The opener the layer mixer's key map columns call: the layer, the column control's
    // parameter (0 the first key map, 1 the second) and its value.
    static void openFromMixer(Int layer, Int slot, Int value);

    // Opens the window for a layer (from 0) and a key map slot (0 or 1); the flag, the current
    // value and the point of the callers change nothing.
    void ShowMe(Int layer, bool flag, Int slot, Int value, Int x, Int y);
    // Fills the grid with the key maps of a category caption.
    void SelectMe(const std::string& caption);
    // Writes a key map ID into the slot of the layer, on the current channel.
    void SelectObject_KM(Int id);
    // The sample counterpart of SelectObject_KM: this window picks key maps only, so a sample ID
    // changes nothing.
    void SelectObject_SM(Int id) { (void)id; }
    // Refills the list shown, keeping the selection and the scroll place (after key maps were
    // stored, pasted or deleted). Leaving the grid as it was would list names of key maps that
    // were deleted or replaced, and offer them to be chosen.
    void UpdateList();
    void Switch_Objects(Int view);
    void ShowLib(bool show);
    void ResizeMe();

    // The category button with that index (0-30), or nullptr.
    Button_Class* ButC(Int index) const;
    // A further category button on the panel, made like the first ("Piano" at its place, with
    // every category button's look); a click lists the category of its caption. ButC keeps
    // answering the form's 31.
    Button_Class* NewCategoryButton();

    Int K_LAYER = 0;
    Int Cur_Keymap = 0;
    Int Typex = kCategoryView;

    QWidget* KMSelect = nullptr;
    Button_Class* EditB = nullptr;
    SamplesGrid* SampleG = nullptr;
    Button_Class* ExitB = nullptr;
    Button_Class* ButF = nullptr;
    QLabel* Stat = nullptr;
    LibControl* LibC = nullptr;
    Button_Class* ButLib = nullptr;

    // The caption and left, top, width of the category button of an index.
    struct CategoryButton {
        const char* caption;
        int left, top, width;
    };
    static const std::array<CategoryButton, kCategoryButtons>& categoryButtons();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    KeyMSel();
    void SampleG_ValueChanged(Int row);
    void SampleG_Pop(Int row, Int column);
    void ExitB_Click();
    Int rowId(Int row) const;
    void selectRowOf(Int id);

    Button_Class* makeCategoryButton(int index);

    std::array<Button_Class*, kCategoryButtons> butC_{};
    // A program shown on the current channel: the window closes when that program has no
    // standard layer of its number to pick key maps for (an organ program, an FM layer, fewer
    // layers), so a pick never goes where nothing takes it.
    ProgramSelection::Views selection_;
    std::unique_ptr<ViewRegistration<ProgramSelection::Views>> selectionReg_;
    // On line the chosen program comes into the buffer later, part by part: the window looks
    // again as the common part and each layer of the current channel's program come in.
    class BufferViews;
    std::unique_ptr<BufferViews> bufferViews_;
    std::unique_ptr<ViewRegistration<ProgramViews>> bufferViewsReg_;
    // Closes the window on the next turn when its layer and slot take no key map.
    void closeLaterUnlessItTakesKeyMaps();
    bool layerTakesKeyMaps() const;
    // Whether that layer and slot of the current channel's program take a key map.
    static bool takesKeyMaps(Int layer, Int slot);
};
