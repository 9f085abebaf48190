/*
 * Builds message wording by choosing separators and changing the case of first letters; each
 * function returns a new string and leaves the caller's text untouched.
 */
#include "platform/Sentences.h"

#include <cctype>

namespace platform {

std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

std::string sentenceStart(std::string text)
{
    // The cast matters: toupper is undefined for negative char values other than EOF.
    if (!text.empty())
        text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string sentenceContinued(std::string text)
{
    // A first word of capitals (two at the start) is a name written so: it stays.
    if (text.size() >= 2 && std::isupper(static_cast<unsigned char>(text[1])))
        return text;
    if (!text.empty())
        text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string phraseOfTitle(std::string title)
{
    // The letter after a word's first decides: in "Play A MIDI File" the lone A is lowered because
    // a space follows it, while MIDI stays.
    for (std::size_t i = 0; i < title.size(); ++i)
        if ((i == 0 || title[i - 1] == ' ') && !(i + 1 < title.size() && std::isupper(static_cast<unsigned char>(title[i + 1]))))
            title[i] = char(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

std::string afterColon(const std::string& head, const std::string& tail)
{
    return head + ": " + sentenceContinued(tail);
}

} // namespace platform
