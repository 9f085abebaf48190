#include "model/KitControlContent.h"

#include "platform/TextNumbers.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <limits>

namespace kit {

namespace {
Int toWhole(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double t = std::trunc(v);
    return static_cast<Int>(std::clamp(t, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                       static_cast<double>(std::numeric_limits<int32_t>::max())));
}
} // namespace

Int leadingInteger(const std::string& text)
{
    return std::clamp<long long>(platform::leadingWholeNumber(text), std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max());
}

KitValue KitValue::integer(Int v)
{
    KitValue k;
    k.value_ = v;
    return k;
}

KitValue KitValue::real(double v)
{
    KitValue k;
    k.value_ = v;
    return k;
}

KitValue KitValue::text(std::string v)
{
    KitValue k;
    k.value_ = std::move(v);
    return k;
}

Int KitValue::toInt() const
{
    if (auto* i = std::get_if<Int>(&value_))
        return *i;
    if (auto* d = std::get_if<double>(&value_))
        return toWhole(*d);
    if (auto* s = std::get_if<std::string>(&value_))
        return leadingInteger(*s);
    return 0;
}

std::string KitValue::toText() const
{
    if (auto* i = std::get_if<Int>(&value_))
        return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value_)) {
        if (std::isfinite(*d) && *d == std::trunc(*d) && std::fabs(*d) < 1e15)
            return std::to_string(static_cast<Int>(*d));
        // Fifteen significant digits and a point, whatever the locale: the text a template file holds.
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, *d, std::chars_format::general, 15);
        return std::string(buf, r.ptr);
    }
    if (auto* s = std::get_if<std::string>(&value_))
        return *s;
    return {};
}

Int KitContent::bindingCount() const { return std::clamp<Int>(count.toInt(), 0, kBindingSlots); }

KitContent KitContent::fresh()
{
    KitContent c;
    c.caption = "Untitled";
    c.min = KitValue::integer(0);
    c.max = KitValue::integer(100);
    c.kind = KitValue::integer(3);
    c.count = KitValue::integer(0);
    return c;
}

void KitContent::copyFrom(const KitContent& source)
{
    caption = source.caption;
    min = source.min;
    max = source.max;
    kind = source.kind;
    count = source.count;
    const Int n = source.bindingCount();
    for (Int j = 0; j < n; ++j)
        bindings[static_cast<size_t>(j)] = source.bindings[static_cast<size_t>(j)];
}

void KitContent::removeBinding(Int row)
{
    // A row at or past the count was never written here (a row the panel added and removed
    // before its first edit): taking one from the count would drop the last binding in use.
    if (row < 0 || row >= bindingCount())
        return;
    if (row < kBindingSlots) {
        for (Int k = row; k + 1 < kBindingSlots; ++k)
            bindings[static_cast<size_t>(k)] = bindings[static_cast<size_t>(k + 1)];
        bindings[kBindingSlots - 1] = Binding{};
    }
    count = KitValue::integer(std::max<Int>(0, count.toInt() - 1));
}

Int bindingValue(Int min, Int max, Int low, Int high, Int v)
{
    const Int e = max - min;
    if (e == 0)
        return low;
    // Exact: (high - low) * (v - min) / e truncated toward zero, so the control's maximum sends
    // the binding's maximum (a scale rounded to single precision first fell one short there).
    const __int128 step = static_cast<__int128>(high - low) * static_cast<__int128>(v - min) / e;
    return low + static_cast<Int>(step);
}

std::optional<Int> controlValueFor(Int min, Int max, Int low, Int high, Int p)
{
    if (max < min || high == low)
        return std::nullopt;
    // The linear estimate, then the nearest of its neighbours: the binding values are truncated
    // toward low, so the estimate can lie one off.
    const long double share = static_cast<long double>(p - low) / static_cast<long double>(high - low);
    const long double estimate = std::round(static_cast<long double>(min) + share * static_cast<long double>(max - min));
    const Int centre = static_cast<Int>(std::clamp(estimate, static_cast<long double>(min), static_cast<long double>(max)));
    Int best = centre;
    Int bestDistance = std::numeric_limits<Int>::max();
    for (Int d : {0, -1, 1, -2, 2}) {
        const Int v = centre + d;
        if (v < min || v > max)
            continue;
        const Int b = bindingValue(min, max, low, high, v);
        const Int distance = b > p ? b - p : p - b;
        if (distance < bestDistance) {
            best = v;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace kit
