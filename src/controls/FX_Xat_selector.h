#pragma once
// The FX category panel of the FX chain selector: three view buttons ("A...Z", "All FX",
// "Found") over seventeen category buttons ("Reverb" … "EQ") and a hidden "Select None". It keeps
// no state and filters nothing: each click becomes an event the host answers.
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class Button_Class;

class FX_Xat_selector : public QWidget {
public:
    using Int = int64_t;
    explicit FX_Xat_selector(QWidget* parent = nullptr);

    // A category button (index 1-17 and its caption), a view button (0 "Found", 1 "A...Z",
    // 2 "All FX"), "Select None".
    std::function<void(Int index, const std::string& caption)> Action;
    std::function<void(Int index)> ActionFound;
    std::function<void()> ActionSelnone;

    // "---" for 0, the category names for 1-17, "Recommended" for 99, else empty.
    static std::string GetFXCatName(Int index);

    Button_Class* categoryButton(Int index) const;
    Button_Class* viewButton(Int index) const;
    Button_Class* BFXselnone = nullptr;

private:
    std::array<Button_Class*, 18> cat_{};
    std::array<Button_Class*, 3> view_{};
};
