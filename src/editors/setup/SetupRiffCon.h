#pragma once
// The multi window's riff page: the riff of the current zone. Most settings are the zone's riff
// controls (New_SetupModule::MLT_RIFF) drawn by the page; the key ranges (trigger, release, root
// note) are key-range bars, the tempo a slider with a hundredths box, and the start and stop bar,
// beat and tick value boxes. Every edit goes through the riff control of the same parameter to
// the setup dispatch, except the hundredths, which the page stores in the multi and sends itself.
//
// While the riff is off ("Active" off) only "Active" and "Song" show. The page's title, "Active"
// and "Song" show at all times, and the frame round the riff's settings exactly while it is on.
#include "controls/ControlHost.h"

#include <array>

class ParameterSTP;
class QLabel;
class ZoneKeyClass;

class SetupRiffCon : public ControlHost {
public:
    static constexpr int kWidth = 786, kHeight = 420;
    explicit SetupRiffCon(QWidget* parent = nullptr);
    ~SetupRiffCon() override;

    Int ZIndex = 0;

    void RestoreMe();
    void HideMe();
    // Every part of the page from the multi's riff of the zone.
    void UpdateRF(Int zone);
    void Par_SetValueS(Int param);
    void Par_SetVisible_S(Int param, bool show);
    // Shows or hides every riff setting but "Active" and "Song".
    void HideCnt(bool show);
    // The hit list: the 21 riff controls in hit-test and painting order.
    void Initilize();
    // The parameter number of the visible listed control strictly containing the point, or -1.
    Int FindControl(Int x, Int y) const;
    // The whole page, or one rectangle of it, repainted.
    void reDraw(bool erase);
    void reDrawRect(Int x, Int y, Int width, Int height, bool erase);
    // The page buffer made again when the page's size changed since it was made, with its
    // background: the ground, the visible controls, the Active frame and the title (PaintBack).
    void init_BUFF();
    void PaintBack() { repaintAll(); }

    // The dispatch's refreshes: a key bar (0 trigger, 1 release, 2 root note; -1 keeps an edge),
    // the tempo boxes, the whole-BPM box alone, one start or stop part, the stop bar's range.
    void keyBar(int bar, Int low, Int high);
    void tempoBoxes(bool shown, Int bpm, Int fraction);
    void tempoBpm(Int bpm);
    void positionPart(bool start, int part, Int value);
    void stopBarRange(Int min, Int max);

    ZoneKeyClass* ParZT = nullptr;
    ZoneKeyClass* ParZR = nullptr;
    ZoneKeyClass* ParRN = nullptr;
    std::array<QLabel*, 3> STT{};
    // ParW(1) the tempo in whole BPM, ParW(2) its hundredths (there is no member 0).
    ParameterSTP* ParW(int index) const;
    std::array<ParameterSTP*, 3> ParSTART{};
    std::array<ParameterSTP*, 3> ParSTOP{};

    // The frame drawn round the riff's settings while it is on.
    static QRect activeFrame() { return QRect(30, 170, 740, 150); }

protected:
    Int layer() const override;
    void paintOverlay(QPainter& painter) override;
    void controlHandled(QvrVirPRGCont* control) override;
    // The release of a press on Active draws the frame round the riff controls again.
    void inputHandled(QvrVirPRGCont* control, Forwarded event, bool taken) override;

private:
    ZoneKeyClass* makeBar(int top, Int lowParam, Int highParam, const char* tag);
    ParameterSTP* makeField(QRect place, int kind, Int min, Int max, const char* caption, int labelWidth, int slider);
    void ParW_ValueChanged(int member, Int value);
    void position_ValueChanged(bool start, int part, Int value);
    void drawFrameArea();

    ParameterSTP* parW1_ = nullptr;
    ParameterSTP* parW2_ = nullptr;
};
