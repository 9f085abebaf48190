/*
 * Keeps one replaceable provider for each hook in a function-local static, built on first use, so
 * installing works even during another file's static initialisation. Requests test the provider
 * before the call, because calling an empty std::function throws std::bad_function_call.
 * Installing again replaces the provider, and installing an empty one removes it.
 */
#include "controls/ParameterSeams.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"

#include <QDebug>

namespace ParameterSeams {
namespace {

std::function<void(const PopupRequest&)>& popup()
{
    static std::function<void(const PopupRequest&)> p;
    return p;
}
std::function<std::string(int64_t, int64_t, int64_t)>& valueText()
{
    static std::function<std::string(int64_t, int64_t, int64_t)> p;
    return p;
}
std::function<std::string(int64_t)>& caption()
{
    static std::function<std::string(int64_t)> p;
    return p;
}

void logMissing(const char* what)
{
    // Logged on every request, so a wheel search without a provider writes one line per value
    // tried.
    qInfo("parameter canvas: no %s installed", what);
}

} // namespace

void showValuePopup(const PopupRequest& request)
{
    if (!popup()) {
        logMissing("value pop-up");
        return;
    }
    popup()(request);
}

void installValuePopup(std::function<void(const PopupRequest&)> provider) { popup() = std::move(provider); }

std::string layerValueText(int64_t layer, int64_t parameter, int64_t value)
{
    if (!valueText()) {
        logMissing("layer value texts");
        return {};
    }
    return valueText()(layer, parameter, value);
}

void installLayerValueText(std::function<std::string(int64_t, int64_t, int64_t)> provider)
{
    valueText() = std::move(provider);
}

std::string layerParameterCaption(int64_t parameter)
{
    // Tested before the hook, so 501 gives an empty text without a log line.
    if (parameter < 0 || parameter > 500)
        return {};
    if (!caption()) {
        logMissing("layer parameter captions");
        return {};
    }
    return caption()(parameter);
}

void installLayerParameterCaption(std::function<std::string(int64_t)> provider) { caption() = std::move(provider); }

bool keyMapExists(int64_t id)
{
    // The store pointer is tested first, and an id equal to size() is already out of range.
    if (!Declaration_Module::MtnOBJ || id < 0 || id >= StoreArray<ObjKeyMapClass>::size())
        return false;
    return Declaration_Module::MtnOBJ->KeyMap[id].OK();
}

} // namespace ParameterSeams
