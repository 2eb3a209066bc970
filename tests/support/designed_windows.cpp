// Reads the transcription of the designed windows, expanding the settings of the build.
#include "support/designed_windows.h"

#include <charconv>
#include <fstream>
#include <map>
#include <stdexcept>

#include "window/settings.h"

namespace kalimbra::testing {

namespace {

// Gives one part more than there are separators, empty ones included: "a", tab, tab, "b" makes
// three parts, the middle one empty. An empty text makes one empty part, so callers may use
// front() and back() unchecked. The separator must not be empty, or the loop would make no
// headway.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        // When no separator is left, the count is far larger than the text, and substr stops at
        // the end by itself.
        parts.emplace_back(text.substr(from, at - from));
        if (at == std::string_view::npos) return parts;
        from = at + separator.size();
    }
}

// Accepts a text only if the whole of it is a number in the range of the type. from_chars stops at
// the first character it cannot use, so "12a" is caught by comparing the end. Leading blanks and a
// plus sign are refused too, and the decimal mark is a point whatever the locale.
template <class Number>
Number number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument("not a number: '" + std::string{text} + "'");
    return value;
}

// "{CONTACT_EMAIL}" and the other settings, and "{87 spaces}".
std::string expanded(std::string_view text) {
    // The transparent comparison lets a string_view be looked up without building a string first.
    static const std::map<std::string, std::string_view, std::less<>> SETTINGS{
        {"CONTACT_EMAIL", CONTACT_EMAIL},       {"CONTACT_PHONE", CONTACT_PHONE},
        {"AUTHOR_FULL_NAME", AUTHOR_FULL_NAME}, {"AUTHOR_NATIONALITY", AUTHOR_NATIONALITY},
        {"AUTHOR_WEB_SITE", AUTHOR_WEB_SITE},
    };
    std::string result;
    std::size_t from = 0;
    // Copies the text before each placeholder, then its replacement, and goes on behind the
    // closing brace. "a{3 spaces}b" gives "a", three blanks and "b".
    for (std::size_t open; (open = text.find('{', from)) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::invalid_argument("unclosed '{'");
        result += text.substr(from, open - from);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (const auto setting = SETTINGS.find(name); setting != SETTINGS.end()) {
            result += setting->second;
        } else if (name.ends_with(" spaces")) {
            // The suffix has 7 characters: "87 spaces" has 9, which leaves the first 2, "87", as
            // the count.
            result.append(number<std::size_t>(name.substr(0, name.size() - 7)), ' ');
        } else {
            throw std::invalid_argument("unknown placeholder {" + std::string{name} + "}");
        }
        // Continues after the placeholder in the source text, so braces inside a setting's value
        // are not expanded again.
        from = close + 1;
    }
    // The rest after the last placeholder, or the whole text if there was none.
    return result + std::string{text.substr(from)};
}

// An empty name means no picture; a name missing from the table is an error and not treated as
// none.
Picture picture(std::string_view name) {
    static const std::map<std::string, Picture, std::less<>> PICTURES{
        {"", Picture::None},
        {"icon", Picture::Icon},
        {"index_waves", Picture::IndexWaves},
        {"math_streaks", Picture::MathStreaks},
        {"physique_moon", Picture::PhysiqueMoon},
        {"chimie_bands", Picture::ChimieBands},
        {"zako_portrait", Picture::ZakoPortrait},
    };
    const auto found = PICTURES.find(name);
    if (found == PICTURES.end())
        throw std::invalid_argument("unknown picture '" + std::string{name} + "'");
    return found->second;
}

Rgb colour(std::string_view hex) {
    // The length is tested first, so an empty text is refused before its first character is read.
    if (hex.size() != 7 || hex[0] != '#')
        throw std::invalid_argument("not a #RRGGBB colour: '" + std::string{hex} + "'");
    std::uint32_t rgb = 0;
    // Reads the six digits after the '#' in base 16: "#00FF00" gives 0x00FF00. In "#12G456"
    // reading stops at the G, so the end does not match and the text is refused below.
    const auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), rgb, 16);
    if (error != std::errc{} || end != hex.data() + hex.size())
        throw std::invalid_argument("not a #RRGGBB colour: '" + std::string{hex} + "'");
    return {rgb};
}

// "background #00FF00, text default", "text #0000FF", or empty.
void readColours(std::string_view field, DesignedControl& row) {
    // An empty field leaves both colours as the row was created with.
    if (field.empty()) return;
    for (const std::string& item : split(field, ", ")) {
        // Has to come before the test for "text ", which would also match and then fail to read
        // "default" as a colour.
        if (item == "text default") continue;
        // The prefix with its blank is 11 characters long, and "text " is 5; what follows is the
        // colour.
        if (item.starts_with("background "))
            row.background = colour(std::string_view{item}.substr(11));
        else if (item.starts_with("text "))
            row.foreground = colour(std::string_view{item}.substr(5));
        else
            throw std::invalid_argument("unknown colour '" + item + "'");
    }
}

// "Times New Roman 9.75 bold italic"; empty (none) or "default": the toolkit's own font.
void readFont(std::string_view field, DesignedControl& row) {
    if (field.empty() || field == "default") return;
    // Read from the end, since the face may have several words. "Times New Roman 9.75 bold italic"
    // loses "italic" and "bold", then 9.75 is the size, and the three words left make up the face.
    std::vector<std::string> words = split(field, " ");
    // Stops at two words, so that a size and a word of the face remain.
    while (words.size() > 2 && (words.back() == "bold" || words.back() == "italic")) {
        row.fontStyle = row.fontStyle | (words.back() == "bold" ? BOLD : ITALIC);
        words.pop_back();
    }
    row.fontPoints = number<double>(words.back());
    words.pop_back();
    // Joins the words again with single blanks and none in front.
    for (const std::string& word : words) row.fontFace += (row.fontFace.empty() ? "" : " ") + word;
}

// "button", "label, centred, opaque, leading spaces wrap", "picture, icon".
void readKind(std::string_view field, DesignedControl& row) {
    const std::vector<std::string> words = split(field, ", ");
    static const std::map<std::string, ControlKind, std::less<>> KINDS{
        {"button", ControlKind::Button},
        {"label", ControlKind::Label},
        {"picture", ControlKind::Picture}};
    // The first item is the kind, the others are settings.
    const auto kind = KINDS.find(words.front());
    if (kind == KINDS.end()) throw std::invalid_argument("unknown kind '" + words.front() + "'");
    // Set before the loop, which asks for the kind when it meets a word it does not know.
    row.kind = kind->second;
    // Settings apply from left to right, so a later one overrides an earlier one of the same sort.
    // A word that none of the tests knows is, for a picture, the name of its image, and an error
    // for any other kind.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& setting = words[i];
        if (setting == "centred")
            row.options.alignment = Alignment::Centre;
        else if (setting == "left")
            row.options.alignment = Alignment::Left;
        else if (setting == "opaque")
            row.options.opaque = true;
        else if (setting == "transparent")
            row.options.opaque = false;
        else if (setting == "leading spaces wrap")
            row.options.leadingSpacesWrap = true;
        else if (row.kind == ControlKind::Picture)
            row.options.picture = picture(setting);
        else
            throw std::invalid_argument("unknown setting '" + setting + "'");
    }
}

// "none", "quit", "leave", "open Math", "run solveFirstDegree".
void readClick(std::string_view field, DesignedControl& row) {
    static const std::map<std::string, Click::Kind, std::less<>> CLICKS{
        {"none", Click::Kind::None},
        {"quit", Click::Kind::Quit},
        {"leave", Click::Kind::Leave},
        {"open", Click::Kind::Open},
        {"run", Click::Kind::Run}};
    // Without a blank this is npos, and the substr on the next line then takes the whole field as
    // the kind.
    const std::size_t space = field.find(' ');
    const auto kind = CLICKS.find(field.substr(0, space));
    if (kind == CLICKS.end())
        throw std::invalid_argument("unknown click '" + std::string{field} + "'");
    row.click = kind->second;
    const bool named = row.click == Click::Kind::Open || row.click == Click::Kind::Run;
    // Refuses both mismatches: "open" with no name, and "quit" with one.
    if (named != (space != std::string_view::npos))
        throw std::invalid_argument("a click to open or run names one thing, others none");
    // Everything after the first blank, so a name may itself contain blanks: "open Math" gives
    // "Math".
    if (named) row.clickTarget = field.substr(space + 1);
}

DesignedWindow readWindow(const std::vector<std::string>& fields) {
    // The word "window" is the first of the nine, so the data are fields 1 to 8.
    if (fields.size() != 9) throw std::invalid_argument("a window line has 9 fields");
    DesignedWindow window;
    window.name = fields[1];
    window.caption = expanded(fields[2]);
    window.clientWidthTwips = number<int>(fields[3]);
    window.clientHeightTwips = number<int>(fields[4]);
    // A window with no colour given keeps the background it was created with.
    if (!fields[5].empty()) window.background = colour(fields[5]);
    if (!fields[6].empty()) {
        // "index_waves 800x600"
        const std::vector<std::string> picture = split(fields[6], " ");
        // The size is split off before the number of words is checked, which works because split
        // gives at least one part.
        const std::vector<std::string> size = split(picture.back(), "x");
        if (picture.size() != 2 || size.size() != 2)
            throw std::invalid_argument("a background picture is 'name WIDTHxHEIGHT'");
        // Written with its namespace because the local list named picture hides the function
        // inside this block.
        window.backgroundPicture = kalimbra::testing::picture(picture.front());
        window.pictureWidth = number<int>(size[0]);
        window.pictureHeight = number<int>(size[1]);
    }
    // Outside the block the plain name means the function again; an empty field gives
    // Picture::None.
    window.icon = picture(fields[7]);
    window.focusAtStart = fields[8];
    return window;
}

DesignedControl readControl(const std::vector<std::string>& fields) {
    // The farewell, last, may be left out where there is none.
    if (fields.size() != 13 && fields.size() != 14)
        throw std::invalid_argument("a control line has 13 or 14 fields");
    // Fields are read strictly by position, so a column added to the file moves every index after
    // it.
    DesignedControl row;
    row.name = fields[1];
    readKind(fields[2], row);
    row.caption = expanded(fields[3]);
    // Four numbers in the order of the file, each of them required: an empty field is refused as
    // not a number.
    row.twips = {number<int>(fields[4]), number<int>(fields[5]), number<int>(fields[6]),
                 number<int>(fields[7])};
    readColours(fields[8], row);
    readFont(fields[9], row);
    row.tooltip = expanded(fields[10]);
    // An empty field and a written 0 give the same tab order.
    row.tabOrder = fields[11].empty() ? 0 : number<int>(fields[11]);
    readClick(fields[12], row);
    // With 13 fields the farewell stays as the row was created; index 13 exists only when there
    // are 14.
    if (fields.size() == 14) row.farewell = expanded(fields[13]);
    return row;
}

// Goes through the file line by line. A window line starts a new window, and the control lines
// after it belong to that window until the next one, so the order of lines carries meaning.
std::vector<DesignedWindow> readFile(const char* path) {
    std::ifstream file{path};
    // Reported at once with the path; otherwise an absent file would look like one without
    // windows.
    if (!file) throw std::runtime_error(std::string{"cannot read "} + path);
    std::vector<DesignedWindow> windows;
    std::string line;
    // The number also goes up for skipped lines, so an error names the line as an editor counts
    // it.
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.starts_with('#')) continue;
        // The readers above know only their own field and throw invalid_argument. It is caught
        // here, line by line, and thrown on as a runtime_error with the path and line number in
        // front.
        try {
            const std::vector<std::string> fields = split(line, "\t");
            if (fields.front() == "window") {
                windows.push_back(readWindow(fields));
            } else if (fields.front() == "control") {
                // Also keeps back() below from being called on an empty list.
                if (windows.empty()) throw std::invalid_argument("a control before any window");
                DesignedControl row = readControl(fields);
                // Names are unique within one window, as controls are looked up by name; two
                // windows may each have a control of the same name.
                if (windows.back().control(row.name))
                    throw std::invalid_argument("a second row named " + row.name);
                windows.back().controls.push_back(std::move(row));
            } else {
                throw std::invalid_argument("neither a window nor a control line");
            }
        } catch (const std::invalid_argument& fault) {
            throw std::runtime_error(std::string{path} + ":" + std::to_string(number) + ": " +
                                     fault.what());
        }
    }
    return windows;
}

}  // namespace

// Null when no control has that name. The pointer leads into the window's own list, so it holds
// only as long as that list is neither changed nor destroyed.
const DesignedControl* DesignedWindow::control(std::string_view controlName) const {
    for (const DesignedControl& row : controls)
        if (row.name == controlName) return &row;
    return nullptr;
}

const std::vector<DesignedWindow>& designedWindows() {
    // Read on the first call and kept until the program ends, so later calls cost nothing. If
    // reading throws, the variable stays uninitialised and the next call tries again.
    static const std::vector<DesignedWindow> windows = readFile(DESIGNED_WINDOWS_FILE);
    return windows;
}

// Gives the first window of that name, or null. The pointer stays valid for the rest of the run,
// because the list it leads into is kept and not changed.
const DesignedWindow* designedWindow(std::string_view name) {
    for (const DesignedWindow& window : designedWindows())
        if (window.name == name) return &window;
    return nullptr;
}

}  // namespace kalimbra::testing
