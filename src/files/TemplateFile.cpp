#include "files/TemplateFile.h"

#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <unordered_map>

namespace TemplateFile {

using kit::Int;
using kit::KitValue;

const DocumentType& fileType()
{
    static const DocumentType type{"application/mtn mtt", ".mtt", "", "", "", true};
    return type;
}

namespace {

std::string number3(size_t n)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%03zu", n);
    return buf;
}

std::string escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string unescape(const std::string& text)
{
    if (text.find('&') == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (text.compare(i, 5, "&amp;") == 0) { out += '&'; i += 4; continue; }
            if (text.compare(i, 4, "&lt;") == 0) { out += '<'; i += 3; continue; }
            if (text.compare(i, 4, "&gt;") == 0) { out += '>'; i += 3; continue; }
        }
        out += text[i];
    }
    return out;
}

void put(std::string& out, const char* name, const std::string& value)
{
    out += '<';
    out += name;
    out += value;
    out += name;
    out += '>';
}

// The numbered blocks "<NAMEnnn" ... "NAME>nnn" of a text, found in one pass: for each number,
// where its open tags end and where its close tags begin and end, in text order. A tag's number
// is all the digits after it, so "<Control100" is never taken for part of "<Control1000".
class NumberedBlocks {
public:
    struct Tag {
        size_t begin, end;
        bool operator<(size_t p) const { return begin < p; }
    };
    struct Block {
        std::string body;
        size_t end; // where the close tag ends
    };

    NumberedBlocks(const std::string& data, const std::string& name) : data_(data)
    {
        scan("<" + name, opens_);
        scan(name + ">", closes_);
    }

    // Block n: from the first open tag of n to the first close tag of n after it.
    std::optional<Block> block(size_t n) const
    {
        const auto o = opens_.find(n);
        const auto c = closes_.find(n);
        if (o == opens_.end() || c == closes_.end())
            return std::nullopt;
        const size_t start = o->second.front().end;
        const auto q = std::lower_bound(c->second.begin(), c->second.end(), start);
        if (q == c->second.end())
            return std::nullopt;
        return Block{data_.substr(start, q->begin - start), q->end};
    }

    // The lowest number with an open tag that no close tag of its number follows.
    std::optional<size_t> firstUnclosed() const
    {
        std::optional<size_t> found;
        for (const auto& [n, opens] : opens_) {
            const auto c = closes_.find(n);
            if ((c == closes_.end() || c->second.back().begin < opens.back().end) && (!found || n < *found))
                found = n;
        }
        return found;
    }

private:
    void scan(const std::string& tag, std::unordered_map<size_t, std::vector<Tag>>& into)
    {
        for (size_t p = data_.find(tag); p != std::string::npos; p = data_.find(tag, p + 1)) {
            size_t e = p + tag.size();
            size_t n = 0;
            size_t digits = 0;
            while (e < data_.size() && std::isdigit(static_cast<unsigned char>(data_[e]))) {
                if (digits < 9)
                    n = n * 10 + static_cast<size_t>(data_[e] - '0');
                ++digits;
                ++e;
            }
            if (digits < 3 || digits > 9)
                continue;
            into[n].push_back({p, e});
        }
    }

    const std::string& data_;
    std::unordered_map<size_t, std::vector<Tag>> opens_, closes_;
};

bool blank(const std::string& text, size_t from)
{
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(),
                       [](unsigned char ch) { return std::isspace(ch); });
}

KitValue valueOf(const std::string& raw)
{
    if (raw.empty())
        return {};
    return KitValue::text(unescape(raw));
}

bool within(Int v, Int lo, Int hi) { return v >= lo && v <= hi; }

// A value read as a number outside lo..hi becomes the nearest bound; others stay as they are.
void bound(KitValue& value, Int lo, Int hi)
{
    const Int v = value.toInt();
    if (!within(v, lo, hi))
        value = KitValue::integer(std::clamp(v, lo, hi));
}

} // namespace

std::string field(const std::string& openTag, const std::string& closeTag, const std::string& data)
{
    const size_t p = data.find(openTag);
    if (p == std::string::npos)
        return {};
    const size_t start = p + openTag.size();
    // The first close tag from the fifth byte on, wherever the open tag stands: one that stands
    // before the open tag leaves the field empty.
    const size_t q = data.find(closeTag, 4);
    if (q == std::string::npos || q < start)
        return {};
    return data.substr(start, q - start);
}

std::string writeRecord(size_t index, const Record& r)
{
    const std::string n = number3(index);
    const kit::KitContent& c = r.content;
    std::string out = "<Control" + n;
    put(out, "ControlCap", escape(c.caption));
    put(out, "ControlMin", escape(c.min.toText()));
    put(out, "ControlMax", escape(c.max.toText()));
    put(out, "ControlLeft", std::to_string(r.left));
    put(out, "ControlTop", std::to_string(r.top));
    put(out, "ControlWdh", std::to_string(r.width));
    put(out, "ControlHigh", std::to_string(r.height));
    put(out, "ControlType", escape(c.kind.toText()));
    put(out, "ParCount", escape(c.count.toText()));
    const Int count = c.bindingCount();
    for (Int i = 0; i < count; ++i) {
        const kit::Binding& b = c.bindings[static_cast<size_t>(i)];
        const std::string m = number3(static_cast<size_t>(i));
        out += "<Parameter" + m;
        put(out, "ParIndex", escape(b.parameter.toText()));
        put(out, "ParLayer", escape(b.layer.toText()));
        put(out, "ParMin", escape(b.low.toText()));
        // The maximum's open tag is spelt in capitals, its close tag not: files have it so.
        out += "<ParMAX" + escape(b.high.toText()) + "ParMax>";
        put(out, "ParAct", escape(b.active.toText()));
        out += "Parameter>" + m;
    }
    out += "Control>" + n;
    return out;
}

std::string write(const std::vector<Record>& panel)
{
    std::string out;
    for (size_t i = 0; i < panel.size(); ++i)
        out += writeRecord(i, panel[i]);
    return out;
}

std::optional<std::vector<Record>> read(const std::string& text, std::string& error)
{
    error.clear();
    std::vector<Record> panel;
    const NumberedBlocks records(text, "Control");
    // A file cut short or run on is damaged: nothing of it is taken.
    if (const std::optional<size_t> open = records.firstUnclosed()) {
        error = "The file is damaged: control " + std::to_string(*open + 1) + " is begun but not closed.";
        return std::nullopt;
    }
    size_t end = 0; // where the last whole control read ends
    for (size_t n = 0;; ++n) {
        std::optional<NumberedBlocks::Block> record = records.block(n);
        if (!record || record->body.empty()) {
            if (!blank(text, end)) {
                error = n == 0 ? std::string("The file is damaged: it holds no whole control.")
                               : "The file is damaged: text follows its last whole control (control " +
                                     std::to_string(n) + ").";
                return std::nullopt;
            }
            break;
        }
        end = std::max(end, record->end);
        const std::string* body = &record->body;
        if (n >= kMaxControls) {
            error = "The template holds more than " + std::to_string(kMaxControls) + " controls.";
            return std::nullopt;
        }
        const std::string& b = *body;
        Record r;
        kit::KitContent& c = r.content;
        const std::string where = "Control " + std::to_string(n + 1) + ": ";
        c.caption = unescape(field("<ControlCap", "ControlCap>", b));
        c.min = valueOf(field("<ControlMin", "ControlMin>", b));
        c.max = valueOf(field("<ControlMax", "ControlMax>", b));
        c.kind = valueOf(field("<ControlType", "ControlType>", b));
        r.left = kit::leadingInteger(field("<ControlLeft", "ControlLeft>", b));
        r.top = kit::leadingInteger(field("<ControlTop", "ControlTop>", b));
        r.width = kit::leadingInteger(field("<ControlWdh", "ControlWdh>", b));
        r.height = kit::leadingInteger(field("<ControlHigh", "ControlHigh>", b));
        c.count = valueOf(field("<ParCount", "ParCount>", b));
        // A control draws into a picture of its own size: a width or height the file asks for
        // past kMaxSize would have the editor allocate gigabytes for one control and fail, so it
        // takes the nearest bound (a negative one 0, as the window system would).
        r.width = std::clamp<Int>(r.width, 0, kMaxSize);
        r.height = std::clamp<Int>(r.height, 0, kMaxSize);
        const Int count = c.count.toInt();
        if (!within(count, 0, kit::kBindingSlots)) {
            error = where + "it has " + std::to_string(count) + " bindings; a control holds at most " + std::to_string(kit::kBindingSlots) + ".";
            return std::nullopt;
        }
        const NumberedBlocks blocks(b, "Parameter");
        for (Int i = 0; i < count; ++i) {
            kit::Binding& bind = c.bindings[static_cast<size_t>(i)];
            const std::optional<NumberedBlocks::Block> found = blocks.block(static_cast<size_t>(i));
            if (!found)
                continue; // a missing block leaves the binding empty, and so inactive
            const std::string* block = &found->body;
            bind.parameter = valueOf(field("<ParIndex", "ParIndex>", *block));
            bind.layer = valueOf(field("<ParLayer", "ParLayer>", *block));
            bind.low = valueOf(field("<ParMin", "ParMin>", *block));
            bind.high = valueOf(field("<ParMAX", "ParMax>", *block));
            bind.active = valueOf(field("<ParAct", "ParAct>", *block));
            // A layer past the 32 a program has takes the nearest one, as the panel holds a typed
            // layer: kept as read, a moved control would send its value to a layer the instrument
            // does not have.
            bound(bind.layer, 0, kLayers - 1);
        }
        panel.push_back(std::move(r));
    }
    return panel;
}

std::optional<std::vector<Record>> load(const std::string& path, std::string& error)
{
    // Judged by its size before a byte is read: a folder, a missing file or one longer than any
    // template is refused with the reason.
    std::optional<std::string> text = platform::readFileWithin(path, std::size_t(kMaxFileBytes), "template", &error);
    if (!text)
        return std::nullopt;
    return read(*text, error);
}

bool save(const std::string& path, const std::vector<Record>& panel, std::string& error)
{
    if (panel.empty()) {
        error = "The panel holds no controls.";
        return false;
    }
    if (!platform::writeWholeFile(path, write(panel))) {
        error = "The file could not be written." +
                (platform::lastWriteProblem().empty() ? std::string() : " " + platform::lastWriteProblem());
        return false;
    }
    return true;
}

bool hasExtension(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return tail == ".mtt";
}

std::string withExtension(const std::string& path) { return hasExtension(path) ? path : path + ".mtt"; }

} // namespace TemplateFile
