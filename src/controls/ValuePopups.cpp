/*
 * Routes a control's pop-up request to the master menu or to one of two shared windows, and
 * remembers the editor window to bring back afterwards.
 */
#include "controls/ValuePopups.h"

#include "controls/Cnt_POP_mod.h"
#include "controls/Cnt_POP_nor.h"
#include "controls/ControlDomains.h"
#include "controls/QvrVirPRGCont.h"

#include <QPointer>
#include <QWidget>

namespace controls {

namespace {
QPointer<QWidget>& curForm()
{
    // A QPointer becomes null when its widget is destroyed, so Cur_Form never returns a dangling
    // window.
    static QPointer<QWidget> window;
    return window;
}
} // namespace

void openValuePopup(QvrVirPRGCont& c, const PopupRequest& r)
{
    if (c.CntType == 1)
        return;
    if (c.DomainType == kMaster && c.Group == 31) {
        // The menu gets the control's own value and position 0, 0, not those of the request.
        c.CEXE_Show_Menu(r.channel, r.layer, c.xIndex, c.mValue, 0, 0);
        return;
    }
    ValuePopupWindow& w = r.modal ? static_cast<ValuePopupWindow&>(Cnt_POP_mod::instance())
                                  : static_cast<ValuePopupWindow&>(Cnt_POP_nor::instance());
    w.Show_Me(&c, r.channel, r.layer, r.value, r.x, r.y, r.width);
}

void installValuePopups() { setValuePopup(&openValuePopup); }

void setCur_Form(QWidget* window) { curForm() = window; }
QWidget* Cur_Form() { return curForm().data(); }

} // namespace controls
