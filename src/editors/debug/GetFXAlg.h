#pragma once
// The FX catalogue capture window ("Get Algs"): asks the instrument for its FX algorithm
// catalogue (information records, parameter records, FX preset names; IDs 1-1500), lists what
// comes back and writes it as catalogue table files into the editor's preferences folder.
//
// A run is paced by the replies: each reply sends the next request (midi/FXCatalogueCapture.h),
// the request after a parameter record once the reply's handling has waited 100 ms.
// A reply that arrives while the window is closed opens it again, with empty tables, and the
// run goes on there. What it captures lives in its own tables; the running catalogue stays as
// the bundle gave it, but for the parameter counts an information run brings.
#include "midi/FXCatalogueCapture.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;

class GetFXAlg : public QWidget, public SingleWindow<GetFXAlg> {
    friend class SingleWindow<GetFXAlg>;

public:
    using Int = FXCapture::Int;
    static constexpr int kWidth = 843;
    static constexpr int kHeight = 524;
    ~GetFXAlg() override;

    // The reply handler: one reply of object type 12 as the receive dispatcher hands it on.
    void MidiExclRec(const std::string& replyBuffer);

    // The description of FX algorithm 1 in the running catalogue (the "Untitled" button).
    static std::string algorithmDescription(Int algorithm);

    FXCapture::Capture& capture() { return capture_; }

    // Says "Receive FX PRESET OBJECTS First" (OK only), each time, then writes the captured
    // preset names as "FXAlgPreset_Names.bin" for the developer. No control of the window runs it.
    void Save_AlgPresetNames();

    // The catalogue table files, one each: written from the capture and read back.
    void Save_FXAlgParamNum();
    void Save_FXAlgCategories();
    void Save_FXAlgNames();
    void Save_FXAlgOffsets();
    void Save_FXAlgPar();
    void SaveFXAlgPar();
    void Save_FXPreset_Names();
    void SaveFXAlgName();

    QLineEdit* Text1;
    QListWidget* List1;
    QListWidget* List2;
    QListWidget* List3;
    QPlainTextEdit* EditField1;
    QPushButton* BevelButton1;  // Get Alg Info
    QPushButton* BevelButton2;  // Get Alg Param
    QPushButton* BevelButton3;  // Get Preset Name
    QPushButton* BevelButton11; // description of algorithm 1
    QPushButton* BevelButton10; // Save Alg Info
    QPushButton* BevelButton5;  // Save Alg Par
    QPushButton* BevelButton9;  // Save Alg Presets
    QPushButton* BevelButton4;  // Save Alg ParNum
    QPushButton* BevelButton6;  // Save Alg Categ
    QPushButton* BevelButton7;  // Save Alg Names
    QPushButton* BevelButton8;  // Save Alg Offset
    QPushButton* Command2;      // SaveFXAlgNAme
    QLineEdit* statA;
    QPlainTextEdit* StatB;      // the last parameter record's value bytes
    QPlainTextEdit* statC;
    QLabel* SaveStat;           // what the last save wrote and read back
    QListWidget* List4;         // stays empty
    QLabel* Label1;             // the value of Instance
    QScrollBar* Instance;       // asks for the chosen parameter list row again
    QPushButton* Command1;      // Start: from ID 1 for the part last chosen in a list
    QPushButton* Command3;      // SaveFXAlgPar
    QPushButton* Command4;      // no action
    QPushButton* Command5;      // no action
    QPushButton* Command6;      // starts Timer2, which does nothing
    QPushButton* Command7;      // no action
    QPushButton* Command8;      // starts Timer3
    QTimer* Timer1;
    QTimer* Timer2;
    QTimer* Timer3;             // steps the preset-name list a row a second

    Int Seg = 0;

    // How long the reply handling waits after a parameter record before the next request: the
    // instrument's 100 ms. (A program that feeds the handler replies of its own, as the reply
    // fuzzer does, may set it to 0.)
    static inline int ParameterPauseMs = FXCapture::kParameterWaitMs;

private:
    GetFXAlg();
    void request(const FXCapture::Request& r);
    // A parameter list row chosen: its parameter records are asked for from parameter 0.
    void listTwoChosen(int row);
    void setInstance(int value);
    void saveFiles(std::initializer_list<int> files);

    FXCapture::Capture capture_;
};
