#pragma once
// Connects the value-text tables with the FX catalogue, the FX exception codes and the source
// name tables: each side reaches the other through a small set of functions, installed here
// once at start-up, so neither table module depends on the other's build order.
namespace ValueTextWiring {

void install();

} // namespace ValueTextWiring
