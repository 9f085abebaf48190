#pragma once
// What a control of the template kit is made of: its caption, range, kind and up to 401
// bindings to layer parameters. Range, kind, count and every binding field are dynamic values:
// the panel stores the text typed, the template reader the text read, the canvas numbers; each
// is read as a whole number where it is used, and written back in its own form.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace kit {

using Int = int64_t;

// The number a text begins with, the fraction dropped toward zero ("12.9" is 12, "-3.7" -3,
// "7abc" 7, "abc" 0), held to the 32-bit range.
Int leadingInteger(const std::string& text);

class KitValue {
public:
    KitValue() = default;
    static KitValue integer(Int v);
    static KitValue real(double v);
    static KitValue text(std::string v);

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    // Read as a whole number: an empty value is 0, a real or a text is cut toward zero.
    Int toInt() const;
    // The value's text form: empty, decimal digits, a real without a needless fraction, or the
    // text itself.
    std::string toText() const;

    bool operator==(const KitValue&) const = default;

private:
    std::variant<std::monostate, Int, double, std::string> value_;
};

inline constexpr int kBindingSlots = 401;  // bindings 0..400
inline constexpr Int kNoParameter = -1;

struct Binding {
    KitValue parameter;  // layer parameter number, -1 when none is chosen
    KitValue layer;      // counted from 0
    KitValue low;        // sent at the control's minimum
    KitValue high;       // sent at the control's maximum
    KitValue active;     // on when above 0
    bool operator==(const Binding&) const = default;
};

struct KitContent {
    std::string caption;
    KitValue min, max, kind, count;
    std::array<Binding, kBindingSlots> bindings{};

    // The bindings in use: the count read as a number, held to 0..401.
    Int bindingCount() const;
    // A fresh control: "Untitled", 0 to 100, a knob, no bindings.
    static KitContent fresh();
    // Takes another control's caption, range, kind, count and bindings in use, as they are
    // stored; the bindings above the count keep what they held.
    void copyFrom(const KitContent& source);
    // Removes binding row and closes the gap; the count drops by one. Slot 400 is cleared, so
    // no binding is left twice. A row at or past the count (never written) removes nothing.
    void removeBinding(Int row);
};

// The value a binding receives for the control's value v: low at min, moving linearly to high
// at max, truncated toward low in between. A control whose range is one value sends low.
Int bindingValue(Int min, Int max, Int low, Int high, Int v);

// The other way: the control's value (min..max) whose binding value lies nearest to p, the
// parameter's value now, so the control shows where its parameter stands and a step moves the
// parameter by one step of the mapping. Nothing when the binding's range is one value or the
// control's range runs backwards.
std::optional<Int> controlValueFor(Int min, Int max, Int low, Int high, Int p);

// The kinds a kit control can take, in the order of the panel's kind list.
inline constexpr std::array<const char*, 6> kKindNames = {"0 Panel Cnt", "1 LED", "2 Slider H", "3 Knob", "4 Slider V", "5 Box Cnt"};

} // namespace kit
