#pragma once
// "Select Multi": lists the stored multis; a pick with the key "M" becomes the master setting
// that names a multi (parameter 42), any other key makes the multi the instrument's current one
// (the editor switched to multi mode first) and asks for its base part and summary. The window
// stays open so several multis can be tried; the switch to multi mode, a change of mode as any
// other, closes it with the other selectors.
#include "editors/select/ObjectSelector.h"
#include "platform/SingleWindow.h"

#include <functional>

class SetupSel : public ObjectSelector, public SingleWindow<SetupSel> {
    friend class SingleWindow<SetupSel>;

public:
    void ShowMe(const std::string& key);
    void SelectObject(Int id) override;

    std::string TypeX;
    // Switches the editor to multi mode (the application installs it).
    static std::function<void()>& toMultiMode();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    SetupSel();
};
