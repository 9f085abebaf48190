#pragma once
// Installs the value pop-ups into the parameter controls (controls::setValuePopup) and keeps the
// editor window that comes back to the front after a pop-up lost activation.
class QWidget;
class QvrVirPRGCont;

namespace controls {

struct PopupRequest;

// The control's pop-up request: the master value menu for a master control of group 31, else the
// modal or the plain value pop-up window at the request's place and width.
void openValuePopup(QvrVirPRGCont& control, const PopupRequest& request);
// setValuePopup(openValuePopup); run once at start-up.
void installValuePopups();

// The editor window activated last (editor windows record themselves on activation); nullptr
// when none is recorded or it was closed.
void setCur_Form(QWidget* window);
QWidget* Cur_Form();

} // namespace controls
