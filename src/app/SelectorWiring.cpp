#include "app/SelectorWiring.h"

#include "app/mainwin/BankFileMenus.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/select/FXSelectPstID.h"
#include "editors/select/ObjectSelectors.h"
#include "editors/select/ProgSelect.h"
#include "editors/select/SetupSel.h"

namespace SelectorWiring {

void install()
{
    ObjectSelectors::install();
    // The selector asks the instrument for the changed chain when it closes.
    TMAIN_Module::setOpener("fx-preset-select", [](int64_t chain, int64_t box) {
        FXSelectPstID::instance().ShowMe(chain, box);
    });
    Menu_Module::installBankMenus();
    ProgSelect::openLibrarian() = [] { TMAIN_Module::open("librarian"); };
    SetupSel::toMultiMode() = [] { TMAIN_Module::Belmar_SelectMode(0); };
}

} // namespace SelectorWiring
