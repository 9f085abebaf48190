#pragma once
// What File > Quit's question names: the question asked, answered Cancel (or No), and what it
// names read from it, whatever the sentence around them ("The multi, the global settings and the
// programs on channels 1 and 7 have unsaved edits."): the channels (in multi mode the zones), the
// multi, the FX chain, the global settings and the master FX.
#include "app/App.h"
#include "support/TestEnvironment.h"

#include <cctype>
#include <set>
#include <string>

namespace testsupport {

// The question the quit asks now, answered with its first button: "" when it asks none.
inline std::string quitQuestionAsked()
{
    setMessageAnswer(0);
    shownMessages().clear();
    (void)App::instance().confirmQuit();
    const std::string asked = shownMessages().empty() ? std::string() : shownMessages().back();
    shownMessages().clear();
    return asked;
}

struct QuitNamed {
    std::set<int> channels; // 1-16
    bool multi = false;
    bool fxChain = false;
    bool globalSettings = false;
    bool masterFX = false;
    // Edits kept aside by the other mode: program mode's channels' (named in multi mode), and the
    // zones' edits of their programs (named outside multi mode).
    bool programModesChannels = false;
    bool zonesPrograms = false;
};

inline QuitNamed namedByQuitQuestion(const std::string& question)
{
    QuitNamed n;
    std::string lower = question;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    n.multi = lower.find("the multi") != std::string::npos;
    n.fxChain = lower.find("the fx chain") != std::string::npos;
    n.globalSettings = lower.find("the global settings") != std::string::npos;
    n.masterFX = lower.find("the master fx") != std::string::npos;
    n.programModesChannels = lower.find("program mode's channels") != std::string::npos;
    n.zonesPrograms = lower.find("the zones' programs") != std::string::npos;
    const std::size_t at = question.find("channel");
    if (at == std::string::npos)
        return n;
    const std::size_t end = question.find_first_of(".\n", at);
    const std::string list = question.substr(at, end == std::string::npos ? std::string::npos : end - at);
    for (std::size_t i = 0; i < list.size();) {
        if (!std::isdigit(static_cast<unsigned char>(list[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < list.size() && std::isdigit(static_cast<unsigned char>(list[j])))
            ++j;
        n.channels.insert(std::stoi(list.substr(i, j - i)));
        i = j;
    }
    return n;
}

} // namespace testsupport
