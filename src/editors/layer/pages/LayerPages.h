#pragma once
// The layer editor's pages: each is the page frame with its rectangle, caption and control list;
// the ASR and LFO 2 pages can show the program-level set in place of the layer's, the amp envelope
// controls page writes its grid labels, and the DSP page has a "Level" knob of its own.
#include "editors/layer/pages/LayerPage.h"

#include <memory>

namespace layerpages {

// Pages whose second half shows either the layer's controls or the program-level ones.
class TwoSetPage : public LayerPage {
public:
    using LayerPage::LayerPage;
    // Opens with the set the current channel's program names by its "Globals" switch.
    void open() override;
    // Puts the layer's set (InitializeL) or the set with the program-level controls (InitializeC)
    // into the page's list; no glass is given. The page draws, hit-tests and forwards to exactly
    // the set its list holds, not by the program's switch read at each call: a list left behind
    // the switch would otherwise send a press on a layer control's place to the program-level
    // control of the same number (another parameter altogether), and the page would show one set
    // while its presses edit the other. The list is drawn as soon as it is put (the host draws
    // what it lists), for the same reason.
    virtual void InitializeL();
    virtual void InitializeC();
    // The windows' switch: InitializeC (true) or InitializeL, then the glass of the set taken and
    // the page drawn again. A control of the other set that did not show when the page opened was
    // never given the panel's ground, and would stand on a bare picture without it.
    void selectProgramSet(bool program);
    bool showsProgramSet() const { return program_; }

protected:
    virtual std::vector<PageEntry> layerSet() const = 0;
    virtual std::vector<PageEntry> programSet() const = 0;
    // Whether the page takes its set after its skin (and the set its glass from it) rather than
    // before.
    virtual bool takesSetAfterSkin() const { return false; }

private:
    bool program_ = false;
};

class LRC_KeyMap : public LayerPage {
public:
    explicit LRC_KeyMap(QWidget* parent = nullptr);
};

class LRC_LayerCom : public LayerPage {
public:
    explicit LRC_LayerCom(QWidget* parent = nullptr);

protected:
    // The "Sustain Pedal" panel (parameter 22) is not told of the release of its press.
    bool releaseReaches(const QvrVirPRGCont& control) const override;
};

class LRC_OutPutCon : public LayerPage {
public:
    explicit LRC_OutPutCon(QWidget* parent = nullptr);
};

class LRC_FXcon : public LayerPage {
public:
    explicit LRC_FXcon(QWidget* parent = nullptr);
    void Par_SetVisibleLFX(Int parameter, bool visible) { Par_SetVisibleL(parameter, visible); }
};

class LRC_ENV1P : public LayerPage {
public:
    explicit LRC_ENV1P(QWidget* parent = nullptr);
};

class LRC_ENVCNTcon : public LayerPage {
public:
    explicit LRC_ENVCNTcon(QWidget* parent = nullptr);

protected:
    void decorateSkin(QImage& skin) const override;
};

class LRC_ENV2P : public LayerPage {
public:
    explicit LRC_ENV2P(QWidget* parent = nullptr);
};

class LRC_ENV3P : public LayerPage {
public:
    explicit LRC_ENV3P(QWidget* parent = nullptr);
};

class LRC_ASRPCon : public TwoSetPage {
public:
    explicit LRC_ASRPCon(QWidget* parent = nullptr);

protected:
    std::vector<PageEntry> layerSet() const override;
    std::vector<PageEntry> programSet() const override;
    // One 500-pixel group panel drawn twice, the two halves 4 pixels apart.
    QImage makeSkin(int width, int height) const override;
};

class LRC_LFO1P : public LayerPage {
public:
    explicit LRC_LFO1P(QWidget* parent = nullptr);
};

class LRC_LFO2P : public TwoSetPage {
public:
    explicit LRC_LFO2P(QWidget* parent = nullptr);
    // Each set, once put in the list, takes its glass: every control it lists, hidden ones too
    // (a control hidden when its set is taken stands on the page's ground once it is shown).
    void InitializeL() override;
    void InitializeC() override;
    void AddGlass_L();
    void AddGlass_C();

protected:
    bool takesSetAfterSkin() const override { return true; }
    std::vector<PageEntry> layerSet() const override;
    std::vector<PageEntry> programSet() const override;
};

// The algorithm page ("Alg ID", "Alt Input"): it draws its two controls shown or not, and a
// visibility change routed to it only redraws the control.
class LRC_ALGPCon : public LayerPage {
public:
    explicit LRC_ALGPCon(QWidget* parent = nullptr);
};

// The layer window's header bar (velocity range); the layer window places it.
class LRC_BARcon : public LayerPage {
public:
    explicit LRC_BARcon(QWidget* parent = nullptr);
    void open() override;
};

// The DSP control page: key-map pitch and layer output amp controls, with its own "Level" knob
// (number 1000 on this page) that edits layer parameter 76 like the OUTPUT page's slider.
class LRC_DSPCon : public LayerPage {
public:
    static constexpr Int kLevel = 1000;
    explicit LRC_DSPCon(QWidget* parent = nullptr);
    ~LRC_DSPCon() override;
    void Par_SetValueDSP(Int parameter);
    QvrVirPRGCont& levelKnob() { return *level_; }

protected:
    QvrVirPRGCont* controlOf(const PageEntry& e) const override;
    QImage makeSkin(int width, int height) const override;
    bool takesGlass(const QvrVirPRGCont& control) const override;

private:
    std::unique_ptr<QvrVirPRGCont> level_;
};

} // namespace layerpages
