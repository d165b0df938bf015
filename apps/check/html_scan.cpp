/*
 * Finds references, anchors, base and title in HTML, and references in CSS, with a tolerant
 * forward scan instead of a full parser. scanHtml goes from one '<' to the next, has readTag split
 * the tag into a name and decoded attributes, and passes it to referencesOf, which chooses by tag
 * name. CSS from style elements and style attributes goes through scanCss into the same list. Both
 * scanners ask a LineCounter for line numbers, at places that must not go backwards. A missing
 * quote or '>' makes a tag run to the end of the text.
 */
#include "apps/check/html_scan.h"

#include "host/text.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace quorant::check {

namespace {

// A no-break space is not a blank here, so a decoded &nbsp; survives foldBlanks and trimmed.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Works byte by byte, so the result keeps the length and a position found in it fits the original
// text. The cast to unsigned char is needed because std::tolower is undefined for most negative
// values.
std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A character reference's character in UTF-8; an impossible one (and NUL)
// as the replacement character.
void appendUtf8(std::string& out, unsigned long code)
{
    out += toUtf8(std::wstring(1, static_cast<wchar_t>(code == 0 || code > 0x10FFFF ? 0xFFFD : code)));
}

// Character references: numeric ones and the few names a catalogue uses in
// addresses and titles. Others stay as written.
std::string decodeEntities(std::string_view text)
{
    // std::less<> lets find take a string_view without building a string. Names are
    // case-sensitive: auml and Auml are different letters.
    static const std::map<std::string, unsigned long, std::less<>> names = {
        {"amp", '&'},   {"lt", '<'},       {"gt", '>'},       {"quot", '"'},    {"apos", '\''},
        {"nbsp", 0xA0}, {"ndash", 0x2013}, {"mdash", 0x2014}, {"middot", 0xB7}, {"copy", 0xA9},
        {"reg", 0xAE},  {"deg", 0xB0},     {"auml", 0xE4},    {"ouml", 0xF6},   {"uuml", 0xFC},
        {"Auml", 0xC4}, {"Ouml", 0xD6},    {"Uuml", 0xDC},    {"szlig", 0xDF},  {"euro", 0x20AC},
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        // A ';' more than 10 characters after the '&' is not taken as its end, so the '&' in "Nuts
        // & bolts in many sizes;" is copied as it stands.
        if (end == std::string_view::npos || end - i > 10) {
            out += text[i];
            continue;
        }
        const std::string_view name = text.substr(i + 1, end - i - 1);
        if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string digits(name.substr(hex ? 2 : 1));
            char* stop = nullptr;
            // strtoul needs the terminated copy in digits, and stop tells whether all of it was
            // read. &#228; gives 228; &#xE4; reads E4 in base 16, also 228; &#12z; stops at the z
            // and stays as written.
            const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            if (!digits.empty() && stop && *stop == '\0') {
                appendUtf8(out, code);
                i = end;
                continue;
            }
        } else if (const auto known = names.find(name); known != names.end()) {
            appendUtf8(out, known->second);
            i = end;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Leading blanks vanish because out is still empty, trailing ones because a space is written only
// before a following character. "  Spare \r\n parts " becomes "Spare parts".
std::string foldBlanks(std::string_view text)
{
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (isBlank(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::string trimmed(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

// Counts lines up to a place, moving forward only.
class LineCounter {
public:
    explicit LineCounter(std::string_view text, int first = 1) : text_(text), line_(first) {}
    // Counts only the newlines since the previous place, so a whole page costs one pass. A place
    // before an earlier one would turn the range given to std::count backwards. With "a\nb\nc" and
    // first 1, at(2) gives 2 and then at(4) gives 3.
    int at(std::size_t place)
    {
        place = std::min(place, text_.size());
        line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(counted_),
                                             text_.begin() + static_cast<std::ptrdiff_t>(place), '\n'));
        counted_ = std::max(counted_, place);
        return line_;
    }

private:
    std::string_view text_;
    int line_;
    std::size_t counted_ = 0;
};

struct Tag {
    std::string name; // lower case
    bool closing = false;
    std::map<std::string, std::string> attributes; // lower-case names, decoded values
    std::size_t end = 0;                           // just after the '>'
};

// The tag that begins at text[at] == '<'.
Tag readTag(std::string_view text, std::size_t at)
{
    Tag tag;
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-'))
        ++i;
    tag.name = lower(text.substr(nameStart, i - nameStart));
    // Each round skips a blank or '/', or reads one attribute. A stray '=' yields an empty name,
    // whose value is read past and dropped.
    while (i < text.size() && text[i] != '>') {
        if (isBlank(text[i]) || text[i] == '/') {
            ++i;
            continue;
        }
        const std::size_t attrStart = i;
        while (i < text.size() && !isBlank(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/')
            ++i;
        std::string name = lower(text.substr(attrStart, i - attrStart));
        while (i < text.size() && isBlank(text[i]))
            ++i;
        std::string value;
        if (i < text.size() && text[i] == '=') {
            ++i;
            while (i < text.size() && isBlank(text[i]))
                ++i;
            if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
                const char quote = text[i];
                // Only the same quote character ends the value, so a '>' or the other quote inside
                // it does not end the tag.
                const std::size_t close = text.find(quote, i + 1);
                const std::size_t stop = close == std::string_view::npos ? text.size() : close;
                value = decodeEntities(text.substr(i + 1, stop - i - 1));
                i = stop == text.size() ? stop : stop + 1;
            } else {
                const std::size_t valueStart = i;
                // A '/' is part of an unquoted value, so href=parts/a.html stays whole.
                while (i < text.size() && !isBlank(text[i]) && text[i] != '>')
                    ++i;
                value = decodeEntities(text.substr(valueStart, i - valueStart));
            }
        }
        // emplace keeps the first of repeated attributes: href="a" href="b" gives a.
        if (!name.empty())
            tag.attributes.emplace(std::move(name), std::move(value));
    }
    tag.end = i < text.size() ? i + 1 : text.size();
    return tag;
}

// Null means the attribute is absent, which is not the same as an empty value. The pointer reaches
// into the tag and must not outlive it.
const std::string* attribute(const Tag& tag, const char* name)
{
    const auto found = tag.attributes.find(name);
    return found == tag.attributes.end() ? nullptr : &found->second;
}

// The references of one tag, by its name and attributes.
void referencesOf(const Tag& tag, int line, std::vector<Reference>& out)
{
    const auto add = [&](ReferenceKind kind, const char* name) {
        if (const std::string* value = attribute(tag, name)) {
            const std::string address = trimmed(*value);
            if (!address.empty())
                out.push_back(Reference{kind, address, line});
        }
    };
    const std::string& name = tag.name;
    if (name == "a" || name == "area") {
        add(ReferenceKind::Link, "href");
    } else if (name == "frame" || name == "iframe") {
        add(ReferenceKind::Frame, "src");
    } else if (name == "img") {
        add(ReferenceKind::Picture, "src");
    } else if (name == "input") {
        const std::string* type = attribute(tag, "type");
        if (type && lower(*type) == "image")
            add(ReferenceKind::Picture, "src");
    } else if (name == "link") {
        const std::string* rel = attribute(tag, "rel");
        // rel may hold several words, so "alternate stylesheet" counts too; a link without rel
        // becomes Other.
        const bool stylesheet = rel && lower(*rel).find("stylesheet") != std::string::npos;
        add(stylesheet ? ReferenceKind::Stylesheet : ReferenceKind::Other, "href");
    } else if (name == "script") {
        add(ReferenceKind::Script, "src");
    } else if (name == "object") {
        add(ReferenceKind::Object, "data");
    } else if (name == "embed" || name == "audio" || name == "source" || name == "track") {
        add(ReferenceKind::Object, "src");
    } else if (name == "meta") {
        // <meta http-equiv="refresh" content="0; url=StartETK.html">: a page
        // that sends the browser on, as a start page often does.
        const std::string* equiv = attribute(tag, "http-equiv");
        const std::string* content = attribute(tag, "content");
        if (equiv && content && lower(*equiv) == "refresh") {
            // The search runs on a lower-case copy, the address is cut from the original and keeps
            // its case. In "0; url=StartETK.html" the match is at 3, so the address starts at 7.
            const std::size_t url = lower(*content).find("url=");
            if (url != std::string::npos) {
                std::string address = trimmed(content->substr(url + 4));
                if (address.size() >= 2 && (address.front() == '\'' || address.front() == '"') &&
                    address.back() == address.front())
                    address = address.substr(1, address.size() - 2);
                if (!address.empty())
                    out.push_back(Reference{ReferenceKind::Link, address, line});
            }
        }
    } else if (name == "video") {
        add(ReferenceKind::Object, "src");
        add(ReferenceKind::Picture, "poster");
    }
    // Outside the chain above because any tag can carry a style attribute; its lines are counted
    // from the tag's line.
    if (const std::string* style = attribute(tag, "style")) {
        for (Reference& reference : scanCss(*style, line))
            out.push_back(std::move(reference));
    }
}

// Where the raw text of a script or style element ends.
std::size_t rawTextEnd(std::string_view text, std::size_t from, const std::string& name)
{
    // Leaving out the '>' lets "</script >" match as well. A "</" that begins another name is
    // stepped over, such as the "</b>" in a script that writes HTML.
    const std::string close = "</" + name;
    for (std::size_t at = from; at < text.size(); ++at) {
        at = text.find("</", at);
        if (at == std::string_view::npos)
            return text.size();
        if (lower(text.substr(at, close.size())) == close)
            return at;
    }
    return text.size();
}

} // namespace

HtmlPage scanHtml(std::string_view text)
{
    HtmlPage page;
    LineCounter lines(text);
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        // Must come before the '!' test below, which would end a comment at its first '>' and let
        // tags that are commented out be read as live.
        if (text.substr(at, 4) == "<!--") {
            const std::size_t end = text.find("-->", at + 4);
            at = end == std::string_view::npos ? text.size() : end + 3;
            continue;
        }
        if (at + 1 < text.size() && (text[at + 1] == '!' || text[at + 1] == '?')) {
            const std::size_t end = text.find('>', at);
            at = end == std::string_view::npos ? text.size() : end + 1;
            continue;
        }
        const Tag tag = readTag(text, at);
        const int line = lines.at(at);
        at = tag.end;
        if (tag.name.empty() || tag.closing)
            continue;
        if (const std::string* id = attribute(tag, "id"))
            page.anchors.insert(*id);
        if (tag.name == "a") {
            if (const std::string* name = attribute(tag, "name"))
                page.anchors.insert(*name);
        }
        if (tag.name == "base" && !page.base) {
            if (const std::string* href = attribute(tag, "href"))
                page.base = trimmed(*href);
        }
        referencesOf(tag, line, page.references);
        // A '<' inside these elements is text: "if (a<b)" in a script must not begin a tag.
        if (tag.name == "title" || tag.name == "script" || tag.name == "style" || tag.name == "textarea") {
            const std::size_t end = rawTextEnd(text, at, tag.name);
            const std::string_view inside = text.substr(at, end - at);
            // Decoding comes before folding, so &#10; in a title folds like a typed line break.
            // Only the first title counts.
            if (tag.name == "title" && !page.title)
                page.title = foldBlanks(decodeEntities(inside));
            else if (tag.name == "style")
                for (Reference& reference : scanCss(inside, lines.at(at)))
                    page.references.push_back(std::move(reference));
            // This is the end tag itself, which the next round reads and skips as closing.
            at = end;
        }
    }
    return page;
}

std::vector<Reference> scanCss(std::string_view text, int firstLine)
{
    std::vector<Reference> references;
    LineCounter lines(text, firstLine);
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.substr(at, 2) == "/*") {
            const std::size_t end = text.find("*/", at + 2);
            at = end == std::string_view::npos ? text.size() : end + 2;
            continue;
        }
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
        // The character before must not be a letter or digit, so "myurl(" does not match. Testing
        // c first saves making a lower-case copy at every character.
        if (c == 'u' && lower(text.substr(at, 4)) == "url(" &&
            (at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1])))) {
            const std::size_t close = text.find(')', at + 4);
            const std::size_t stop = close == std::string_view::npos ? text.size() : close;
            std::string value = trimmed(text.substr(at + 4, stop - at - 4));
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            // An @import url(...) is a stylesheet; every other url() a picture or font.
            const std::size_t before = text.rfind('@', at);
            // The text from the last '@' up to here must be @import alone. It is in "@import
            // url(a.css)"; in "@media print { b { background: url(a.gif)" more stands between, so
            // a.gif is a picture.
            const bool import =
                before != std::string_view::npos && lower(trimmed(text.substr(before, at - before))) == "@import";
            if (!value.empty())
                references.push_back(
                    Reference{import ? ReferenceKind::Stylesheet : ReferenceKind::Picture, value, lines.at(at)});
            at = stop;
            continue;
        }
        // Takes the quoted form, @import "a.css". For @import url(a.css) it falls through to ++at,
        // and the url( test above finds the address a few characters on.
        if (c == '@' && lower(text.substr(at, 7)) == "@import") {
            std::size_t i = at + 7;
            while (i < text.size() && isBlank(text[i]))
                ++i;
            if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
                const std::size_t close = text.find(text[i], i + 1);
                const std::size_t stop = close == std::string_view::npos ? text.size() : close;
                references.push_back(
                    Reference{ReferenceKind::Stylesheet, std::string(text.substr(i + 1, stop - i - 1)), lines.at(at)});
                at = stop;
                continue;
            }
        }
        ++at;
    }
    return references;
}

const char* referenceKindName(ReferenceKind kind)
{
    switch (kind) {
    case ReferenceKind::Link: return "link";
    case ReferenceKind::Frame: return "frame";
    case ReferenceKind::Picture: return "picture";
    case ReferenceKind::Stylesheet: return "stylesheet";
    case ReferenceKind::Script: return "script";
    case ReferenceKind::Object: return "object";
    case ReferenceKind::Other: return "reference";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new kind lacks its case.
    return "reference";
}

} // namespace quorant::check
