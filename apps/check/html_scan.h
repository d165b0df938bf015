#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorant::check {

// What a catalogue page refers to, by what the engine does with it.
enum class ReferenceKind {
    Link,       // a, area, meta refresh: a page the operator goes to
    Frame,      // frame, iframe: a page shown inside this one
    Picture,    // img, input type=image, video poster, CSS url()
    Stylesheet, // link rel=stylesheet, CSS @import
    Script,     // script src
    Object,     // object data, embed src, audio, video and source src
    Other,      // any other link element (an icon, say)
};

struct Reference {
    ReferenceKind kind;
    std::string value; // as written, entities decoded
    int line;          // from 1
};

// An HTML page as the engine would read it before any script runs: no
// script is run, nothing is fetched. The text is taken as UTF-8.
struct HtmlPage {
    std::optional<std::string> title; // the <title>'s text, blanks folded; nullopt without one
    std::set<std::string> anchors;    // every id, and the name of every a
    std::optional<std::string> base;  // <base href>
    std::vector<Reference> references;
};

HtmlPage scanHtml(std::string_view text);

// The url() and @import references of a stylesheet (or a style attribute),
// with their lines counted from firstLine.
std::vector<Reference> scanCss(std::string_view text, int firstLine = 1);

// "a link", "a frame", ...: the kind as the report names it.
const char* referenceKindName(ReferenceKind kind);

} // namespace quorant::check
