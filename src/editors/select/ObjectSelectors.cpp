#include "editors/select/ObjectSelectors.h"

#include "editors/select/FXSelect.h"
#include "editors/select/PatternSelectors.h"
#include "editors/select/ProgSelect.h"
#include "editors/select/SongSelect.h"

namespace ObjectSelectors {

void install()
{
    FXSelect::install();
    SongSelect::install();
    ProgSelect::install();
    PatternSelectors::install();
}

} // namespace ObjectSelectors
