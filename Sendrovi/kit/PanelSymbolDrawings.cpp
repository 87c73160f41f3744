// Drawings for the symbols of the play, analysis and editor panels, on the same 24 x 24 grid
// as the other symbols (SymbolIcons.cpp); "C" stands for the colour the caller asks for.

#include "kit/SymbolIcons.h"

namespace sendrovi::kit::symbolIcons {

// Returns the panel symbols as pairs of a dotted name and an SVG fragment. A fragment holds only
// inner elements, with no enclosing svg element or viewBox, so it is usable only once wrapped in
// one. Outlined symbols use fill="none" with the placeholder as the stroke. Filled ones use the
// placeholder as the fill and draw their inner marks in fixed #ffffff, which stays white whatever
// colour is asked for. Example: checkmark.circle.fill has a circle of radius 9.5 at (12,12),
// spanning 2.5 to 21.5, so 2.5 units of margin remain on each side.
const std::vector<std::pair<const char*, const char*>>& panelDrawings() {
    // A function-local static, built once on the first call with the thread-safe initialization
    // the language guarantees, and alive until exit. The name and markup pointers refer to string
    // literals with static storage, so they stay valid that whole time. Raw string literals let
    // the attribute quotes stand unescaped. Curves here use the relative command c in lower case,
    // so an upper-case C appears in this table only as the colour placeholder in fill and stroke
    // values. A new drawing with an absolute C curve would put a second C into its markup.
    static const std::vector<std::pair<const char*, const char*>> table{
        {"trash",
         R"(<path d="M4 6.5h16M9.5 6.5V4h5v2.5M6.5 6.5l1 13.5h9l1-13.5M10 10v7M14 10v7" fill="none" stroke="C" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"doc.on.doc",
         R"(<rect x="8" y="7.5" width="11" height="13" rx="2" fill="none" stroke="C" stroke-width="1.8"/><path d="M5.5 16V5.5a2 2 0 0 1 2-2H15" fill="none" stroke="C" stroke-width="1.8" stroke-linecap="round"/>)"},
        {"arrow.uturn.backward",
         R"(<path d="M9 5L4.5 9.5 9 14M4.5 9.5H14a5.5 5.5 0 0 1 0 11h-4" fill="none" stroke="C" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"arrow.uturn.forward",
         R"(<path d="M15 5l4.5 4.5L15 14M19.5 9.5H10a5.5 5.5 0 0 0 0 11h4" fill="none" stroke="C" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"checkmark.circle.fill",
         R"(<circle cx="12" cy="12" r="9.5" fill="C"/><path d="M7.5 12.3l3 3 6-6.3" fill="none" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"exclamationmark.triangle.fill",
         R"(<path d="M12 2.8L22 20.5H2z" fill="C" stroke="C" stroke-width="1.5" stroke-linejoin="round"/><path d="M12 9v5.5" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round"/><circle cx="12" cy="17.4" r="1.3" fill="#ffffff"/>)"},
        {"exclamationmark.circle.fill",
         R"(<circle cx="12" cy="12" r="9.5" fill="C"/><path d="M12 6.8v6.4" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round"/><circle cx="12" cy="16.8" r="1.3" fill="#ffffff"/>)"},
        {"brain.head.profile",
         R"(<path d="M9 21v-3.5H6.5a1.5 1.5 0 0 1-1.5-1.5v-2.5l-2-1 2-3.5A7 7 0 0 1 19 9.5c0 2.3-1 4-2.5 5.2V21" fill="none" stroke="C" stroke-width="1.8" stroke-linejoin="round"/><path d="M10.5 8.5a1.8 1.8 0 0 1 3 0M11 12a1.8 1.8 0 0 0 3 0" fill="none" stroke="C" stroke-width="1.5" stroke-linecap="round"/>)"},
        {"crown.fill",
         R"(<path d="M3 7.5l4.5 4L12 4l4.5 7.5L21 7.5 19 18H5z" fill="C" stroke="C" stroke-width="1.2" stroke-linejoin="round"/><rect x="5" y="19" width="14" height="2" rx="0.8" fill="C"/>)"},
        {"flag.fill",
         R"(<path d="M5.5 21.5V3" stroke="C" stroke-width="2" stroke-linecap="round"/><path d="M6 3.8c4-2 7 2 12.5 0v9c-5.5 2-8.5-2-12.5 0z" fill="C"/>)"},
        {"timer",
         R"(<circle cx="12" cy="13" r="8" fill="none" stroke="C" stroke-width="1.9"/><path d="M12 13V8.5M9.5 2.8h5" stroke="C" stroke-width="2" stroke-linecap="round"/>)"},
        {"equal.circle.fill",
         R"(<circle cx="12" cy="12" r="9.5" fill="C"/><path d="M7.5 9.8h9M7.5 14.2h9" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round"/>)"},
        {"hands.clap.fill",
         R"(<path d="M7 11.5l3.5-5.5a1.4 1.4 0 0 1 2.4 1.4l-1.5 2.6 4-4.8a1.4 1.4 0 0 1 2.2 1.7l-3 4.2 2.6-2.6a1.4 1.4 0 0 1 2 2l-5 5.8a6 6 0 0 1-9.2-1.2c-1-1.6-0.6-3.1 0.5-4.1z" fill="C"/><path d="M5 5.5L3.5 4M8 3.5V1.8M3.2 8.5H1.5" stroke="C" stroke-width="1.5" stroke-linecap="round"/>)"},
        {"pause.circle.fill",
         R"(<circle cx="12" cy="12" r="9.5" fill="C"/><path d="M9.5 8v8M14.5 8v8" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round"/>)"},
        {"hourglass",
         R"(<path d="M6 3h12M6 21h12M7.5 3c0 5 4.5 6 4.5 9s-4.5 4-4.5 9M16.5 3c0 5-4.5 6-4.5 9s4.5 4 4.5 9" fill="none" stroke="C" stroke-width="1.8" stroke-linecap="round"/><path d="M9.5 19.5c0-2 2.5-3 2.5-3s2.5 1 2.5 3z" fill="C"/>)"},
        {"hand.point.up.left.fill",
         R"(<path d="M9 2.8a1.5 1.5 0 0 1 3 0V10l1-0.2a1.5 1.5 0 0 1 3 0.2v0.6a1.5 1.5 0 0 1 3 0.4V15a7 7 0 0 1-7 7h-0.5a6.5 6.5 0 0 1-5.6-3.2L4.3 14a1.6 1.6 0 0 1 2.7-1.7L9 14.5z" fill="C"/>)"},
    };
    // Every call returns a reference to this same vector, so callers see one set of sixteen
    // entries in the order written above, and nothing is copied.
    return table;
}

} // namespace sendrovi::kit::symbolIcons
