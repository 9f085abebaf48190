#pragma once
// The list of stored programs that use one FX chain, under "FX Chain usage in Programs:", with a
// progress bar while the programs are read, "Refresh" (read them again) and "Close" (asks the
// host, through HideMe, to hide the panel). The FX chain selector embeds it as its usage view.
#include <QWidget>

#include <cstdint>
#include <functional>

class Button_Class;
class PBarClass;
class QLabel;
class QTextEdit;

class FX_UsageCont : public QWidget {
public:
    using Int = int64_t;
    explicit FX_UsageCont(QWidget* parent = nullptr);

    // Lists the uses of chain (nothing changes for a chain below 1, or while the host's usage
    // view is off).
    void DisplayUsage(Int chain);
    // Searches again, without the cache, for the current chain (Declaration_Module::Cur_FXChain).
    void RefreshB_Click();

    // The host's usage view is shown (FXSelect.Usage).
    std::function<bool()> usageShown;
    std::function<void()> HideMe;

    QTextEdit* EditF = nullptr;
    QLabel* StatCap = nullptr;
    PBarClass* pbAR = nullptr;
    Button_Class* RefreshB = nullptr;
    Button_Class* ButClose = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override;
};
