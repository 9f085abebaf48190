#pragma once
// The FX catalogue capture window ("Get Algs"): asks the instrument for its FX algorithm
// catalogue (information records, parameter records, FX preset names; IDs 1-1500), lists what
// comes back and writes it as catalogue table files into the editor's preferences folder.
//
// A run is paced by the replies: each reply sends the next request (midi/FXCatalogueCapture.h),
// the request after a parameter record 100 ms later on a timer, so the window never blocks.
// The window listens for replies only while it is open: a reply never opens it, and closing it
// ends every run. What it captures lives in its own tables; the running catalogue stays as the
// bundle gave it.
#include "midi/FXCatalogueCapture.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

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

    Int Seg = 0;

private:
    GetFXAlg();
    void request(const FXCapture::Request& r);
    void saveFiles(std::initializer_list<int> files);

    FXCapture::Capture capture_;
};
