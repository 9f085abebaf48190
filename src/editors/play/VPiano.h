#pragma once
// "Piano": the on-screen piano. A mouse-played keyboard (GrandPiano_Class), pitch and modulation
// wheels, and a column of the player's settings: the MIDI channel, velocity, octave shift, chord,
// sustain and the window's opacity. It plays on the piano channel (Key_Piano_Module::MIDI_CH)
// and shows the notes, pitch bends and modulation that arrive on that channel.
//
// Each key remembers the notes it started, and its release ends exactly those; changing the
// channel, losing the keyboard and hiding the window end every held note. Closing only hides
// the window: it keeps its octave shift, wheels and chord for the next showing.
#include "midi/IncomingViews.h"
#include "midi/Key_Piano_Module.h"
#include "model/ViewHub.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class Button_Class;
class GrandPiano_Class;
class LabelClass;
class ParameterP;
class QLabel;
class QSlider;

class VPiano : public QWidget, public SingleWindow<VPiano> {
    friend class SingleWindow<VPiano>;

public:
    using Int = int64_t;
    static constexpr int kWidth = 841, kHeight = 120;
    // With the column of controls kept 122 from the right edge (ResizeMe), a window narrower than
    // this would leave the keyboard hardly a key, and none at 200.
    static constexpr int kMinWidth = 330, kMaxWidth = 1480;

    // Shows the window (making it on first use) and brings it to the front.
    static void showPiano();

    // Incoming notes on the piano channel light and release keys; nothing is sent.
    void NoteON(Int note);
    void NoteOFF(Int note);

    Int Transp = 36;
    // What the shared slider edits: 0 nothing, 1 channel, 2 velocity, 3 octave.
    Int Adj = 0;

    GrandPiano_Class* GrandP() const { return grandP_; }
    ParameterP* SlidWh() const { return slidWh_; }
    ParameterP* SlidMd() const { return slidMd_; }
    Button_Class* SusBut() const { return susBut_; }
    QLabel* MIDIbox() const { return midiBox_; }
    QLabel* LabVol() const { return labVol_; }
    QLabel* LabOct() const { return labOct_; }
    LabelClass* LabChord() const { return labChord_; }
    QWidget* CTrans() const { return cTrans_; }
    QSlider* Slid() const { return slid_; }

    // Refreshes the channel, velocity, octave and chord texts from the player's state.
    void showSettings();
    void ResizeMe();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void hideEvent(QHideEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VPiano();
    ~VPiano() override;
    void keyOn(Int index);
    void keyOff(Int index);
    void openSlider(Int what);
    void sliderMoved(int value);
    void chooseChord();
    void toggleSustain();

    GrandPiano_Class* grandP_ = nullptr;
    ParameterP* slidWh_ = nullptr;
    ParameterP* slidMd_ = nullptr;
    Button_Class* susBut_ = nullptr;
    QLabel* midiBox_ = nullptr;
    QLabel* labVol_ = nullptr;
    QLabel* labOct_ = nullptr;
    QLabel* labChor1_ = nullptr;
    LabelClass* labChord_ = nullptr;
    QWidget* cTrans_ = nullptr;
    QSlider* slid_ = nullptr;

    Key_Piano_Module::HeldNotes held_;
    IncomingViews::Views incoming_;
    std::unique_ptr<ViewRegistration<IncomingViews::Views>> incomingReg_;
};

// The opacity pop-up of a window: a slider from 10 to 100 %; it hides when it loses activation.
// The last opacity chosen for each index is kept for the run (Declaration_Module::TransPar).
class TransWin : public QWidget, public SingleWindow<TransWin> {
    friend class SingleWindow<TransWin>;

public:
    static constexpr int kWidth = 160, kHeight = 35;
    void ShowMe(QWidget* window, int index);
    QSlider* Slider1() const { return slider_; }
    QLabel* StaticT() const { return static_; }

protected:
    void changeEvent(QEvent*) override;

private:
    TransWin();
    void valueChanged(int value);
    QSlider* slider_ = nullptr;
    QLabel* static_ = nullptr;
    QPointer<QWidget> target_;
    int index_ = 0;
};
