/*
 * Builds the value list for a parameter-set code and sends the chosen value to the target that
 * code stands for. Set_Me records the code and number, has build pick the list maker, refills the
 * rows and shows the host unless StandAlone is set. Later apply goes by the recorded TyPeX, so the
 * references set for the build must still be valid when a value is confirmed.
 */
#include "controls/CntCombo.h"

#include "controls/ValueListBuilders.h"
#include "platform/Exceptions.h"

namespace controls {

namespace {
ValueListBuilders::ListSource sourceOf(const ParameterSetControl& c, ValueComboBox::Int number)
{
    ValueListBuilders::ListSource s;
    s.MinX = c.Min;
    s.MaxX = c.Max;
    s.xIndex = number;
    s.Domain = c.Domain;
    s.Param = c.Param;
    s.MixP = c.MixP;
    s.DB_ON = c.DB_ON;
    s.OldValue = c.mValue;
    ValueListBuilders::readCurrent(s);
    return s;
}
} // namespace

bool CntCombo::build(const std::string& code, Int number)
{
    using namespace ValueListBuilders;
    // Cleared before the code is looked at, so an unknown code leaves no entries of the former
    // list.
    list.clear();
    if (code == "LMX") {
        ParameterSetControl* c = layerMixCaller();
        if (!c)
            throw platform::NilObjectException("value list LMX: no calling control");
        ListSource s = sourceOf(*c, number);
        MinX = s.MinX, MaxX = s.MaxX, OldValue = s.OldValue;
        return MakeLMX(list, s);
    }
    if (code == "STP") {
        if (!PSTP)
            throw platform::NilObjectException("value list STP: no calling control");
        ListSource s = sourceOf(*PSTP, number);
        MinX = s.MinX, MaxX = s.MaxX, OldValue = s.OldValue;
        const bool ok = MakeSTP(list, s);
        // Taken from the source a second time, so that whatever MakeSTP sets there reaches the
        // combo.
        MinX = s.MinX, MaxX = s.MaxX, OldValue = s.OldValue;
        return ok;
    }
    if (code == "FXC") {
        ListSource s;
        // No control is consulted for this code: the owner must set MinX and MaxX before calling
        // Set_Me.
        s.MinX = MinX;
        s.MaxX = MaxX;
        return MakeFXC(list, s);
    }
    if (code == "MAFX") {
        if (!ParArr)
            throw platform::NilObjectException("value list MAFX: no knob row");
        ListSource s;
        const bool ok = MakeMAFX(list, s, *ParArr, number);
        // IndexX replaces the number stored by Set_Me and is the knob index that apply later
        // passes to PutValue.
        MinX = s.MinX, MaxX = s.MaxX, OldValue = s.OldValue, IndexX = s.IndexX, Caption = s.Caption;
        return ok;
    }
    // "FXMST" has no list here; neither have the other codes.
    return false;
}

bool CntCombo::Set_Me(const std::string& code, Int number)
{
    BlockMe = true;
    IndexX = number;
    TyPeX = code;
    NewValue = -9888;
    built_ = false;
    // A failed build passes to the caller; the text is not held back afterwards.
    struct Unblock {
        bool& flag;
        ~Unblock() { flag = false; }
    } unblock{BlockMe};
    built_ = build(code, number);
    fillRows();
    BlockMe = false;
    if (!built_)
        return false;
    if (StandAlone)
        return true;
    if (Host) {
        resize(Host->width(), height());
        Host->show();
        Host->activateWindow();
        setFocus();
        clearEditText();
    }
    // False here does not mean failure; callers tell the cases apart with built().
    return false;
}

bool CntCombo::SetMe(const std::string& code, Int number, QWidget* window)
{
    TheForm = window;
    return Set_Me(code, number);
}

void CntCombo::apply(Int value)
{
    auto need = [](auto* target, const char* what) {
        if (!target)
            throw platform::NilObjectException(std::string("value entry: no ") + what);
        return target;
    };
    // Any other code, "FXC" among them, passes through without handing the value on.
    if (TyPeX == "LMX")
        need(layerMixCaller(), "calling control")->PutValue(value);
    else if (TyPeX == "STP")
        need(PSTP, "calling control")->PutValue(value);
    else if (TyPeX == "MAFX")
        need(ParArr, "knob row")->PutValue(IndexX, value);
}

void CntCombo::closeHost()
{
    if (Host)
        Host->close();
}

} // namespace controls
