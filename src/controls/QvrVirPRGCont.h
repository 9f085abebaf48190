#pragma once
// The parameter control: one instrument parameter on an editor page. A plain object, not a
// widget: it draws itself into its own picture ImageQ, which a ControlHost copies to the page at
// (Left, Top); the host hit-tests and forwards mouse, wheel, key and focus input to it. Its
// changes, menu requests and clicks go by DomainType to the page module of its domain through
// controls::ParameterDomain (ControlDomains.h).
//
// Kinds (CntType): 0 value text only, 1 LED, 2 horizontal slider, 3 knob, 4 vertical slider,
// 5 value box, 11 button, 77 drawbar, 100 modulated FX parameter.
//
// Building a control: InitBounds, InitParams, InitApear in that order (or SetCont alone to
// re-describe parameter and address). Showing it: f_ImageX(channel, layer) fetches the value
// from the domain, refreshes and returns the picture.
//
// The member files: _Setup (set-up, lookup, address), _Value (range, stepping, pointer to value),
// _Input (mouse, wheel, keys, focus), _Paint (repaint, LED, bevel, caption, drawbar, glass,
// indicators, button faces), _Hesta (slider and knob looks), _Routing (domain routing),
// _Display (per-domain refreshers and value-text painters), _Looks (look presets), _FX (FX box
// and FX modulation set-up).
#include "controls/ControlDomains.h"
#include "tables/ControlSettings.h"

#include <QColor>
#include <QImage>

#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QPainter;

// The descriptor the three set-up calls store (place, parameter, look) is ControlSettings.
class QvrVirPRGCont : public descriptors::ControlSettings {
public:
    using Int = int64_t;

    QvrVirPRGCont() = default;
    // A control that goes away stops being the key target.
    virtual ~QvrVirPRGCont();
    QvrVirPRGCont(const QvrVirPRGCont&) = delete;
    QvrVirPRGCont& operator=(const QvrVirPRGCont&) = delete;

    // ---- properties, in the class's own order ------------------------------------------------
    Int mValue = 0;
    float Range = 0.0f;        // sliders/drawbar: value units per pixel; knob: Max - Min
    std::string ValueLabel;    // bytes
    Int SliderZone = 0;
    Int Offset = 0;
    Int KnobIndex = 0;         // value box: x of the press; knob: the last frame number
    Int KnLeft = 0;
    Int CapLeft = 0;
    QImage LabP;               // the value-field background
    Int KnTop = 0;
    // Knob and value box: the value at the press that starts a drag. Sliders and drawbars
    // without bevel: the number of the shared value-field surface (Visual_Par_Module::ContrLabSurf)
    // they put under their value text.
    Int BackValue = 0;
    Int nValue = 0;            // the value last drawn by a refresh; -999: draw whatever comes
    // (ControlSettings) Domain: value-text kind 0, 1, 5, 99, -1; ParamType: 567 a control-source
    // choice (the wheel leaves it), -1 left by Increase.
    Int EQT = 0;
    Int MixP = 0;              // algorithm block 0..3
    QRgb LayParCaptionColor = 0x000000;
    QRgb LayParCntColor = 0x000000;
    Int LayParCntFontSize = 0;
    QRgb LayParLabColor = 0x000000;
    Int DownB = 0;
    Int sValue = 0;
    Int Cur_X = 0;
    Int Cur_Y = 0;
    bool DB_ON = false;
    float ScaleWN = 0.0f;
    QImage ImageQ;
    std::string HelpTag;
    bool ButtonHeld = false; // a button between its press and its release (pressed face)
    // Set while a whole picture is about to be drawn anyway (f_ImageX): the value's refresh then
    // only records the face and text it would draw, and the picture is drawn once.
    bool faceDeferred = false;
    bool FXMoD = false;
    Int FXnoIndex = 0;
    Int mcntTypex = 0;
    Int FXPmIndex = 0;
    Int Unit_type = 0;
    Int Display_Type = 0;
    Int BoxNo = 0;
    Int NRPN_i = 0;
    Int NRPN_s = 0;
    Int NRPN_p = 0;
    QRgb SliderColor = 0x202020;
    Int SliderType = 0;
    bool BlockDragSend = false;
    bool DragON = false;
    bool isMOD = false;
    Int NRPN_d = 0;
    Int NRPN_l = 0;
    bool popmode_modal = false;
    Int iValue = -3;

    // ---- overridable operations, in the class's order ------------------------------------------
    virtual void SetMinMax(Int min, Int max);
    virtual void Repaint();
    virtual void PutValue(Int channel, Int layer, Int value);
    virtual void SetCaption(const std::string& text);
    // contextual: the right button (or the platform's equivalent) was pressed.
    virtual bool EH_MouseDown(Int channel, Int layer, Int x, Int y, bool contextual = false);
    virtual void EH_MouseUp(Int channel, Int layer, Int x, Int y);
    virtual void EH_MouseDrag(Int channel, Int layer, Int x, Int y);
    virtual void EH_GotFocus(Int channel, Int layer);
    virtual bool EH_MouseWheel(Int channel, Int layer, Int x, Int y, Int delta);
    virtual void EH_LostFocus(Int channel, Int layer);
    virtual void InitBounds(Int left, Int top, Int w, Int h, bool visible, Int backStyle);
    virtual void InitParams(Int index, const std::string& cap, Int domainType, Int min, Int max, Int domain,
                            Int spare, Int paramType, Int param, Int group, Int tpn);
    virtual void InitApear(Int cntType, Int valueLabWidth, Int align, bool hasBevel, bool hasCaption,
                           Int sliderSize);
    virtual void CEXE_Show_Menu(Int channel, Int layer, Int param, Int value, Int dx, Int dy);
    // key: the key as the platform's character codes (3/13 Enter/Return, 28..31 arrows).
    virtual bool EH_KeyDown(Int channel, Int layer, const std::string& key);
    virtual void PROPERT();
    virtual const QImage& f_ImageX(Int channel, Int layer);
    virtual void EH_MouseMove(Int channel, Int layer, Int x, Int y);
    virtual void Show_Menu(Int channel, Int layer, Int x, Int y);
    virtual void SetFXMOD(bool modulated);
    virtual void SetParamFXC(Int algorithm, Int index);
    virtual void InitializeFX(Int algorithm, Int index);
    virtual void SetValueFXR();
    virtual void InitFXR(Int box, Int index, Int w, Int h);
    virtual void MFX_SetParam_X(Int algorithm, Int index);
    virtual void MFX_SetParam_D(Int algorithm, Int index);
    virtual void SetCont(Int index, const std::string& cap, Int min, Int max, Int domainType, Int group, Int nrpnS,
                         Int nrpnI, Int nrpnP, Int param);
    virtual std::string ValueText(Int channel, Int layer);
    virtual void PaintDrawBar();
    virtual QImage f_AddShadow(Int w, Int h, Int startGrey, Int steps, Int greyStep);
    virtual void SetParamGlass(const QImage& background);
    virtual void Indic_SliderDrvV();
    virtual void Indic_SliderBlmV();
    virtual void CEXE_ValueChanging(Int channel, Int layer, Int param, Int value);
    virtual bool ToggleValue(Int channel, Int layer);
    virtual void Indic_SliderHestaV(Int sliderLength);
    virtual Int FXM_Exceptions();
    virtual void set_NRPN(Int d, Int l, Int s, Int i, Int p);
    virtual void send_NRPN(Int channel, Int value);
    virtual Int getValue(Int channel, Int layer);
    virtual const QImage& f_Image_X(Int channel, Int layer);

    // ---- plain operations ----------------------------------------------------------------------
    // range and stepping (a control family with its own value path overrides Increment, and one
    // with its own value texts FindLabel and Increase)
    virtual void Increment(Int channel, Int layer, Int step);
    virtual void Increase(Int channel, Int layer, Int direction);
    virtual std::string FindLabel(Int value);
    void FindNext(Int channel, Int layer, Int value, Int step);
    Int GetValueV(Int y) const;
    Int GetValueH(Int x) const;
    Int GetValueK(Int x, Int y) const;
    // A dragged value held in the range: above Max becomes Max, then below Min becomes Min.
    Int atMaxThenMin(Int v) const;
    // input
    virtual void CEXE_PopCnt(Int channel, Int layer, Int param, Int value);
    void InFocus();
    // The cyan focus frame around the control's place (Left, Top, width x Height), as its host
    // draws it over the picture.
    static void paintFocusFrame(QPainter& painter, const QvrVirPRGCont& control);
    void Outfocus();
    // routing: by domain here; a control family that routes its own way overrides these
    virtual void CEXE_ValueChanged(Int channel, Int layer, Int param, Int value);
    virtual void CEXE_MouseUp(Int channel, Int layer, Int param, Int value);
    virtual void CEXE_RightClick(Int channel, Int layer, Int param, Int value);
    virtual void SetValue(Int channel, Int layer, Int value);
    // Stores the value text and paints it with the domain's value-text painter.
    virtual void ValueLab(const std::string& text);
    // painting
    void PaintLed();
    void DrawBevel(Int w, Int h);
    void PicUp();
    void PicDn();
    void PaintKnob_Hesta();
    void PaintSlidH_Hesta();
    void PaintSlidV_Hesta();
    void PaintKnob_Blm() {}
    void PaintSlidV_Blm() {}
    void PaintSlidH_Blm() {}
    void PaintSlidV_Bvs() {}
    void PaintSlidV_Lumo() {}
    // The Mor and Vor looks draw the horizontal slider as the Hesta look does.
    void PaintSlidH_Mor() { PaintSlidH_Hesta(); }
    void PaintSlidH_Vor() { PaintSlidH_Hesta(); }
    void PaintSlidH_Bvs() {}
    void PaintSlidH_Lumo() {}
    void PaintKnob_Bvs() {}
    void PaintKnob_Lumo() {}
    // lookup
    void SetLayPedValue(Int channel, Int layer);
    // domain refreshers
    void SetValueLAY(Int channel, Int layer);
    void SetValueVIR(Int channel);
    void SetValueCOM(Int channel);
    void SetValueZuv(Int channel);
    // An organ control that shows its maximum minus the value it holds (a drawbar: pushed in is
    // 0 held, Max shown).
    bool showsMaxMinusValue() const;
    void SetValueMST();
    void SetValueSTP();
    void SetValueARP();
    void SetValueFXF();
    // value-text painters
    void ValueLabPRG();
    void ValueLabFXF();
    void ValueLabCOM();
    void ValueLabZuv();
    void ValueLabMST();
    void ValueLabSTP();
    void ValueLabFXR();
    // look presets
    void InitPRG();
    void InitCOM();
    void InitMST();
    void InitSTP();

    // True while a label search of this control is running (a second step is refused meanwhile).
    bool searching() const { return searching_; }
    // True once set_NRPN or SetCont gave the control a parameter-message address.
    bool hasAddress() const { return addressSet_; }

    // Whether every pixel of the picture is known to be opaque without looking at it: the host
    // found ImageQ opaque (notePictureOpaque) and since then only the control's own redraw in
    // f_ImageX drew into it, which draws over (never through) what lies there. Anything else that
    // draws into ImageQ or replaces it moves its cache key and ends the claim.
    bool pictureKnownOpaque(const QImage& picture) const
    {
        return opaqueKey_ != 0 && &picture == &ImageQ && ImageQ.cacheKey() == opaqueKey_;
    }
    // The host found the picture opaque (a picture other than ImageQ is not noted).
    void notePictureOpaque(const QImage& picture)
    {
        if (&picture == &ImageQ)
            opaqueKey_ = ImageQ.cacheKey();
    }

protected:
    // helpers shared by the member files and the control families built on this one
    bool refreshGate();
    // Draws the face of a slider, knob, LED (or drawbar) for a refresher; false for a button,
    // whose refresh ends with its face.
    bool paintRefreshFace(bool withDrawbar);
    void standardPreset(bool setupCaption);
    // Whether the vertical slider's scale draws its third mark as an oval (the FM and pads
    // controls) rather than a bar like the others.
    virtual bool roundThirdTick() const { return false; }
    // Whether a button of this domain has faces at all (the face table then picks them by
    // parameter and value): the layer (709) and program-common (701) buttons; a family with
    // buttons of other domains (the FM data) names its own.
    virtual bool hasFacesFor(Int domainType) const { return domainType == 709 || domainType == 701; }
    // The look preset of the control's domain, run by InitApear; a family with a look of its own
    // overrides it.
    virtual void applyLookOfDomain();
    void labelSearchReport(Int channel, Int layer, Int n, Int step);
    // The value-text painter shared by the domains: layerPanels adds the layer domain's panel
    // rules (centring over the control, bold, Align 2); setupKnob the setup domain's knob text.
    void paintValueText(bool layerPanels, bool setupKnob);
    void mountBackground(QPainter& p, double x, double y, const char* what);
    void drawKnobTextStrip(QPainter& p);
    // The value field (LabP at (fieldX, fieldY)) or the knob's text strip of metal, with the value
    // text at (x, baseline) over it, laid as one kept picture (controls::drawFieldText); false
    // when this field cannot be (the caller lays it and draws the text itself).
    bool layFieldAndText(QPainter& p, double fieldX, double fieldY, double x, double baseline);
    bool layStripAndText(QPainter& p, double x, double baseline);
    bool haveImage(const char* where) const;
    // The control's picture, or the nil-object failure when its bounds were never set.
    void needImage(const char* where) const;
    // Lays again in place what the picture showed there before any face was drawn on its ground
    // (the glass and caption), so a face with blended edges (an LED's lamp) lands on the same
    // pixels whatever the picture showed before: the first call for a place on a new ground
    // (a picture made anew, SetParamGlass) takes those pixels, later calls lay them.
    void layGround(QPainter& p, QRect place);
    // The painter a whole redraw (f_ImageX) holds open on ImageQ, or nullptr: every drawing step
    // into ImageQ goes through a PicturePainter on it (controls/PicturePainter.h).
    QPainter* redrawPainter_ = nullptr;

private:
    // What a whole picture (f_ImageX) is drawn from: the value and its text, the look, the place
    // and size, the pictures it copies. The picture is drawn again only when this changed or
    // something else drew into it since (its cache key moved), so a page repainted with nothing
    // changed only copies its controls' pictures.
    struct DrawnFace {
        std::array<Int, 31> numbers{};
        std::string text;
        float range = 0.0f;
        bool operator==(const DrawnFace&) const = default;
    };
    DrawnFace drawnFace() const;
    // Whether Repaint of the shared looks leaves an opaque picture opaque.
    bool redrawKeepsOpacity() const;

    // The ground's pixels layGround took, by place, and the size of the picture they were taken
    // from. A new ground (a picture made anew, new glass) drops them: newGround. The picture's
    // cache key tells no new ground, as a copy someone holds moves it on the next drawing.
    struct GroundPatch {
        QRect place;
        QImage pixels;
    };
    void newGround();
    std::vector<GroundPatch> grounds_;
    QSize groundSize_;

    bool searching_ = false;
    bool addressSet_ = false;
    bool faceKept_ = false;
    DrawnFace keptFace_;
    qint64 keptPicture_ = 0;
    qint64 opaqueKey_ = 0; // ImageQ's cache key when it was last known opaque; 0 not known
};
