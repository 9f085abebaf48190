#pragma once

#include <QPoint>

class QWidget;

namespace loader {

// The Options menu of the loaders' destination lists, shown at `globalAt`: the tag of the item
// chosen (a SetupArrangeClass::DestinationOption), or 0 when none was.
int runDestinationOptionsMenu(QWidget* parent, QPoint globalAt);

} // namespace loader
