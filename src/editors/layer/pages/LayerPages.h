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
    // Shows the program-level set (true) or the layer's; the page draws, hit-tests and forwards
    // to exactly the set it shows.
    void selectProgramSet(bool program);
    bool showsProgramSet() const { return program_; }

protected:
    virtual std::vector<PageEntry> layerSet() const = 0;
    virtual std::vector<PageEntry> programSet() const = 0;
    // The set taken gives its glass to every control it lists, hidden ones too.
    void glassHiddenControls() { glassHidden_ = true; }

private:
    bool program_ = false;
    bool glassHidden_ = false;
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

protected:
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
