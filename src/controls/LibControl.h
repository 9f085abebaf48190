#pragma once
// The library manager panel a selector window embeds for one kind of stored object: on the left
// the objects of a bank file the user loads into the panel's own store ("Buffer Bank"), on the
// right the instrument's bank of that kind as the editor's store mirrors it. A file object picked
// on the left is written into the instrument under the bank ID picked on the right.
//
// Each list has three views, cycled by its view button: the present objects by ID ("Found"),
// by name ("A...Z") and every ID ("All"). The lists ask for their cells by object ID.
//
// The host places the panel over its whole window, calls InitializeLib with its type code and
// ResizeMe, and shows or hides it; the panel keeps its store and choices while hidden.
#include <QColor>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Button_Class;
class MtnClass;
class QLabel;
class QvrGridControl;

class LibControl : public QWidget {
public:
    using Int = int64_t;
    explicit LibControl(QWidget* parent = nullptr);
    ~LibControl() override;

    Int TypeObj = 0;
    Int TypeOfFile = 0;
    std::string TypeName;
    bool Loaded = false;
    Int GridMode_BN = 0;
    Int GridMode_LB = 0;
    Int Cur_obj_Bn = 0;
    Int Cur_obj_Lb = 0;
    QColor MeColor = QColor(0, 0, 0);
    std::unique_ptr<MtnClass> LIBOBJ;

    QvrGridControl* BnGrid = nullptr;
    QvrGridControl* ObGrid = nullptr;
    Button_Class* ButLoad = nullptr;
    Button_Class* ButSAVE = nullptr;
    Button_Class* ButEDIT = nullptr;
    Button_Class* ButMIDI = nullptr;
    Button_Class* ButFB = nullptr;
    Button_Class* ButWriteTo = nullptr;
    Button_Class* ButFL = nullptr;
    // Two buttons above the panel's top edge, never seen and bound to nothing (index 1 "MIDI",
    // index 2 "Edit"; index 0 is unused).
    std::array<Button_Class*, 3> ButLB{};
    QLabel* Stat = nullptr;
    QLabel* oLab = nullptr;
    QLabel* bLab = nullptr;

    // Sets the panel up for an object type code once (133 key maps, 103 intonation tables, 156 FX
    // chains ...): its own empty store, the names, and the bank list's Found view. Later calls do
    // nothing.
    void InitializeLib(Int typeCode);
    // Loads a bank file of the panel's type into its own store (asking for the file when ask is
    // set or path is empty); true when something was loaded. The file list then shows its Found
    // view with nothing picked.
    bool LoadTo_Library(bool ask, const std::string& path);
    // Fits both lists to the panel's height in whole rows.
    void ResizeMe();

    // The view switches: 1 Found, 2 A...Z, 3 All; any other number changes no view.
    void GridShow_Type_BN(Int view);
    void GridShow_Type_LB(Int view);
    // The present objects of a store for the type, in ID order or by name (entry 0 a placeholder).
    static std::vector<Int> PresentIds(const MtnClass& store, Int typeCode, bool sorted);
    void Fill_List_Object_BN(QvrGridControl& grid, const std::string& heading, bool sorted);
    void Fill_List_Object_LB(QvrGridControl& grid, const std::string& heading, bool sorted);
    // Cell texts: column 0 the ID, column 1 the object's name (bank side from the editor's store,
    // file side from the panel's store).
    std::string GetCaption_BN(Int id, Int column) const;
    std::string GetCaption_LB(Int id, Int column) const;
    // The write button's status text for what is picked now.
    std::string WriteStatus() const;
    // Writes object a of store into the instrument as object b of the panel's type, replacing
    // what the instrument holds there without a question; an empty object sends nothing. Refuses
    // a factory destination of the kinds that have one; the editor's store takes the object once
    // the instrument has confirmed it. The bank list is repainted and the type's data file saved.
    void Send_Obj(const MtnClass& store, Int a, Int b);

    // The stored-object menus of the bank object (copy, paste, delete; receive, send), which the
    // object selectors serve; unset, the buttons only say so in the status line.
    struct Hooks {
        std::function<void(Int typeCode, Int id, Int x, Int y)> editMenu;
        std::function<void(Int typeCode, Int id, Int x, Int y)> midiMenu;
    };
    static Hooks& hooks();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(QvrGridControl& grid, const MtnClass* store, const std::string& heading, bool sorted);
    void showView(bool bankSide, Int view);
    std::string caption(const MtnClass* store, Int id, Int column) const;
    void menuAt(Button_Class* button, bool edit);
};
