#pragma once
// What the parameter canvases ask of modules that are built elsewhere: the value-entry pop-up
// and the layer texts. Each is a hook a provider installs; without one the request is logged
// and nothing happens (a wheel search then finds no value and changes nothing).
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace ParameterSeams {

// The value-entry pop-up: code "STP" (setup canvas) or "LMX" (layer mix), the index the list
// is built for, the pop-up's place and width on the screen, and where a chosen value goes;
// with what the list is built from (the control's range, value and value-text kind) and the
// window the control sits in, which comes back to the front when the pop-up goes.
struct PopupRequest {
    std::string code;
    int64_t index = 0;
    int64_t left = 0, top = 0, width = 0;
    std::function<void(int64_t value)> apply;
    int64_t min = 0, max = 0, value = 0;
    int64_t param = 0, domain = 0, mixP = 0, cntType = 0, valueLabWidth = 0;
    QWidget* window = nullptr;
};
void showValuePopup(const PopupRequest& request);
void installValuePopup(std::function<void(const PopupRequest&)> provider);

// The display text of a layer parameter value (empty when the value has none), for a layer
// row, a parameter number and a value.
std::string layerValueText(int64_t layer, int64_t parameter, int64_t value);
void installLayerValueText(std::function<std::string(int64_t, int64_t, int64_t)> provider);

// The caption of a layer parameter offered by the mixers, by parameter number 0-500 (empty for
// numbers no mixer offers).
std::string layerParameterCaption(int64_t parameter);
void installLayerParameterCaption(std::function<std::string(int64_t)> provider);

// Whether the store holds a key map under that number.
bool keyMapExists(int64_t id);

} // namespace ParameterSeams
