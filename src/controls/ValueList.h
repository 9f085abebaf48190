#pragma once
// The entries of a value pop-up's list: the value texts and, in parallel, the values they stand
// for. Grows with the parameter's real range (FX parameters reach -32535..65535), so no walk ever
// runs past the end of a fixed table. No Qt: the builders and the matching are tested alone.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace controls {

class ValueList {
public:
    using Int = int64_t;
    // The value an entry may hold to mean "no value": a match on it applies nothing.
    static constexpr Int kNoValue = -99999;

    void clear();
    // Appends one entry; an empty text gives no entry (that value is not offered). True when added.
    bool add(const std::string& text, Int value);
    // Appends one entry even for an empty text (the few lists that list every value).
    void addAlways(const std::string& text, Int value);

    // The index of the last entry: entries - 1, so -1 for an empty list.
    Int Count() const { return static_cast<Int>(texts_.size()) - 1; }
    std::size_t size() const { return texts_.size(); }
    bool empty() const { return texts_.empty(); }
    const std::string& text(std::size_t i) const { return texts_.at(i); }
    Int value(std::size_t i) const { return values_.at(i); }
    const std::vector<std::string>& texts() const { return texts_; }
    const std::vector<Int>& values() const { return values_; }

    // The typed text as it is matched: trimmed, and a leading "." read as "0.".
    static std::string normalise(const std::string& typed);
    // How a typed text finds its entry: the first entry whose text is the typed text as a whole
    // word (all of it, or followed by a blank), else the first that begins with it (the value
    // pop-ups, where a typed -6 means -6 and not -64); or simply the first entry that begins with it
    // (the canvas controls' parameter-set lists). Letter case is ignored.
    enum class Matching { WholeWordFirst, FirstBeginning };
    // The index of the entry the typed text finds; nullopt for a blank text or no match.
    // afterMiss, when given, is called after each entry the search passes without a match.
    std::optional<std::size_t> findIndex(const std::string& typed, Matching how = Matching::WholeWordFirst,
                                         const std::function<void()>& afterMiss = {}) const;
    // The value of that entry; nullopt for no match or an entry holding kNoValue.
    std::optional<Int> match(const std::string& typed, Matching how = Matching::WholeWordFirst,
                             const std::function<void()>& afterMiss = {}) const;

private:
    std::vector<std::string> texts_;
    std::vector<Int> values_;
};

} // namespace controls
