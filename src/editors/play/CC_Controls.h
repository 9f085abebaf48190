#pragma once
// "Controllers": nine knobs, nine sliders and nine buttons of the instrument's front panel, each
// sending one MIDI controller on the window's channel and following that controller as it
// arrives on that channel. The channel box names the channel the controls send on and opens a
// menu of the 16 channels; the status line shows for one second what the program on that
// channel does with the controller that moved.
#include "controls/ParameterANY.h"
#include "midi/IncomingViews.h"
#include "model/ViewHub.h"
#include "platform/SingleWindow.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QPainter;

class CC_Controls : public QWidget, public SingleWindow<CC_Controls> {
    friend class SingleWindow<CC_Controls>;

public:
    using Int = int64_t;
    static constexpr int kWidth = 737, kHeight = 450;
    static constexpr int kColumns = 9;

    // Shows the window on the editor's current channel, centred on the screen.
    static void open();

    // The members of the three rows (sliders, knobs, buttons), each its row's kind of controller
    // control. The constructor taking an index makes a member of the window's own layout; the one
    // without arguments makes a further member of the controllers window that exists, laid out,
    // placed and handled as that row's member 0 and added to the window under the row's name
    // (nothing in the editor makes one: each row keeps its nine). Without a controllers window it
    // throws platform::RuntimeException before the member joins any window.
    class ParS;
    class ParK;
    class ParB;

    ParameterANY* ParS(int i) const { return sliders_[std::size_t(std::clamp(i, 0, 8))]; }
    ParameterANY* ParK(int i) const { return knobs_[std::size_t(std::clamp(i, 0, 8))]; }
    ParameterANY* ParB(int i) const { return buttons_[std::size_t(std::clamp(i, 0, 8))]; }
    QLabel* MIDIbox() const { return midiBox_; }
    QLabel* Stat() const { return stat_; }
    QTimer& TimCC() { return timCC_; }
    QTimer& TimerStat() { return timerStat_; }
    const QImage& panel() const { return BUFF; }

    Int M_Channel = 0;
    // Points every control at channel (0-15) and loads them from the stored controller values.
    void pointAt(Int channel);
    void SetSliders();
    void setStat(Int channel, Int controller, Int value);
    // The channel menu at the box; a choice re-points the controls.
    void MIDIbox_MouseDown();

    // Slider captions and the panel's column labels.
    static const char* sliderCaption(int i);

    // The panel's looks, each painting the whole window area: the window paints BUFF with
    // Frame_CC_Vorlan once at its opening; the Hesta look (grey frame, rounded corners, black
    // title) and the Hesta Vista look (nothing at all) are there for the other models.
    void Frame_CC_Hesta(QPainter& g);
    // A column's footage under its slider and caption above its button, in the font and colour
    // g holds; a group's name centred on span pixels from its first button, cutting the bracket
    // line under it; the bracket ends and the cuts between and beyond the brackets.
    void drawBarVal(QPainter& g, int i);
    void drawCap(QPainter& g, int i);
    void drawChorus(QPainter& g, int span);
    void drawPerc(QPainter& g, int span);
    void drawBottom(QPainter& g);
    void Frame_CC_Hesta_SE(QPainter& g);
    void Frame_CC_Vorlan(QPainter& g);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CC_Controls();
    ~CC_Controls() override;
    // Rows: 0 sliders, 1 knobs, 2 buttons (the order of the controller tables).
    static constexpr const char* kRowNames[3] = {"ParS", "ParK", "ParB"};
    // Gives a member of row its place, caption, controller, handlers and index i, and adds it to
    // the window under the row's name.
    void layOutMember(ParameterANY& c, int row, int i);
    // A further member of row, laid out as its member 0 (the constructors without arguments).
    static void addFurtherMember(ParameterANY& c, int row);
    void sent(ParameterANY& control, int kind, Int value);
    void TimCC_Action();
    struct PanelGeometry {
        int W = 0, H = 0, Y = 0;
        QPoint origin;
    };
    PanelGeometry panelGeometry() const;
    static void drawTitle(QPainter& p, int W, const QColor& colour);
    void drawLabels(QPainter& g);
    void drawGroup(QPainter& g, const QString& text, int left, int span);

    std::array<ParameterANY*, kColumns> sliders_{}, knobs_{}, buttons_{};
    QLabel* midiBox_ = nullptr;
    QLabel* stat_ = nullptr;
    QTimer timCC_, timerStat_;
    QImage BUFF;
    IncomingViews::Views incoming_;
    std::unique_ptr<ViewRegistration<IncomingViews::Views>> incomingReg_;
};

class CC_Controls::ParS : public ParameterANY {
public:
    explicit ParS(Int index);
    ParS();
};

class CC_Controls::ParK : public ParameterANY {
public:
    explicit ParK(Int index);
    ParK();
};

class CC_Controls::ParB : public ParameterANY {
public:
    explicit ParB(Int index);
    ParB();
};
