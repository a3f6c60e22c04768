/*
 * Places styled characters as runs, each with one face, style and direction. `LayOut` splits the
 * text at line feeds, `AddParagraph` breaks each paragraph into lines that fit, and `Shape` cuts a
 * line into runs and puts them in display order. Breaking comes before reordering, since lines are
 * filled in reading order. Heights and alignment come last, once the widest line is known. The
 * origin is the top left corner, and y falls from line to line.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <span>

#include "platform/text/font_library.h"

namespace kibu {
namespace {

using Characters = std::span<const StyledCharacter>;

// In font sizes. With these, capitals and digits sit in the middle of their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.98f;

constexpr bool Within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Characters that belong to the one before them: `Shape` tries to keep them in its run, and a word
// that has to be split is not split in front of them.
bool IsCombining(char32_t c) {
    return Within(c, 0x0300, 0x036F) || Within(c, 0x064B, 0x065F) || c == 0x0E31 ||
           Within(c, 0x0E33, 0x0E3A) || Within(c, 0x0E47, 0x0E4E) || Within(c, 0x200C, 0x200D);
}

/// Chinese and Japanese, which may break between any two characters.
bool IsIdeographic(char32_t c) { return Within(c, 0x2E80, 0x9FFF) || Within(c, 0xFF00, 0xFFEF); }

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ,.:;!?)、。，．：；！？）」』】ー";
    constexpr std::u32string_view kNeverLast = U"(（「『【";
    // Spaces stay with the word before them: of "a  b", only the place right before the b allows a
    // break.
    if (before == U' ') {
        return after != U' ';
    }
    return (IsIdeographic(before) || IsIdeographic(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

// The order matters: `ReadsRightToLeft` takes everything from `LeftToRight` on for a letter with a
// direction.
enum class Flow { Neutral, Number, LeftToRight, RightToLeft };

Flow FlowOf(char32_t c) {
    // Digits are tested first, because the Arabic ones lie inside the right-to-left span below.
    if (Within(c, U'0', U'9') || Within(c, 0x0660, 0x0669) || Within(c, 0x06F0, 0x06F9)) {
        return Flow::Number;
    }
    if (Within(c, 0x0590, 0x08FF) || Within(c, 0xFB1D, 0xFDFF) || Within(c, 0xFE70, 0xFEFC) || c == 0x200F) {
        return Flow::RightToLeft;
    }
    const bool letter =
        Within(c, U'A', U'Z') || Within(c, U'a', U'z') || (c >= 0xC0 && !Within(c, 0x2000, 0x2BFF));
    return letter ? Flow::LeftToRight : Flow::Neutral;
}

bool ReadsRightToLeft(Characters paragraph) {
    // The first letter with a direction decides; digits and punctuation before it are passed over.
    // Without such a letter, the paragraph reads left to right.
    const auto first = std::ranges::find_if(
        paragraph, [](const StyledCharacter& c) { return FlowOf(c.code) >= Flow::LeftToRight; });
    return first != paragraph.end() && FlowOf(first->code) == Flow::RightToLeft;
}

/// The embedding levels of Unicode's bidirectional algorithm, without explicit embeddings; odd is right to
/// left.
std::vector<int> Levels(Characters line, bool rightToLeft) {
    const auto isNumber = [&](std::size_t i) {
        return i < line.size() && FlowOf(line[i].code) == Flow::Number;
    };
    constexpr std::u32string_view kWithinNumbers = U".,:/";
    const int base = rightToLeft ? 1 : 0;
    std::vector<int> levels(line.size(), base);
    // The start of the line counts as a letter of the paragraph's own direction.
    bool afterRtlLetter = rightToLeft;
    std::size_t firstNeutral = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A single mark between two digits belongs to the number, so "3.5" or "12:30" is not torn
        // apart.
        const bool separator = kWithinNumbers.find(line[i].code) != kWithinNumbers.npos && i > 0 &&
                               isNumber(i - 1) && isNumber(i + 1);
        const Flow direction = separator ? Flow::Number : FlowOf(line[i].code);
        if (direction == Flow::Neutral) {
            continue;
        }
        // A number takes the side of the letter before it. After an Arabic word it gets level 2,
        // so its digits still run left to right within the right-to-left text.
        const bool rtl = direction == Flow::Number ? afterRtlLetter : direction == Flow::RightToLeft;
        const int level = rtl ? 1 : 2 * base;
        for (; firstNeutral < i; ++firstNeutral) {
            // Neutral characters between two stretches of the same direction join them; between
            // different ones they take the paragraph's level. Those at the end of the line keep
            // the level they began with.
            levels[firstNeutral] = rtl == afterRtlLetter ? level : base;
        }
        levels[i] = direction == Flow::Number && rtl ? 2 : level;
        afterRtlLetter = rtl;
        firstNeutral = i + 1;
    }
    return levels;
}

struct LeveledRun {
    TextRun run;
    int level;
};

void ReorderForDisplay(std::vector<LeveledRun>& runs) {
    // No level exceeds 2, so two passes do, the deeper first. Take an Arabic run R at level 1,
    // then Latin runs a and b at level 2: the first pass gives R b a, the second a b R, with the
    // Latin back in reading order.
    for (const int level : {2, 1}) {
        const auto deep = [level](const LeveledRun& each) { return each.level >= level; };
        for (auto from = runs.begin(); from != runs.end();) {
            const auto first = std::find_if(from, runs.end(), deep);
            from = std::find_if_not(first, runs.end(), deep);
            std::reverse(first, from);
        }
    }
}

/// The runs of one line from left to right, measured, with `pen.x` set.
std::vector<TextRun> Shape(Characters line, bool rightToLeft, FontLibrary& fonts) {
    const std::vector<int> levels = Levels(line, rightToLeft);
    std::vector<LeveledRun> runs;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto& [code, style] = line[i];
        const FontFace* face = &fonts.FaceFor(code, style.bold);
        const bool alike = !runs.empty() && runs.back().level == levels[i] && runs.back().run.style == style;
        // A space or combining mark stays in the current run if that run's face has it, even where
        // `FaceFor` would pick another face. This keeps a mark with its letter and avoids needless
        // runs.
        const bool clings = alike && (code == U' ' || IsCombining(code)) && runs.back().run.face->Has(code);
        if (!clings && !(alike && runs.back().run.face == face)) {
            runs.push_back({{{{}, levels[i] % 2 == 1, style.italic}, face, style}, levels[i]});
        }
        runs.back().run.shaping.text += code;
    }
    ReorderForDisplay(runs);

    std::vector<TextRun> placed;
    float x = 0;
    for (auto& [run, level] : runs) {
        run.pen.x = x;
        // The face measures at a size of 1, so the width has to be scaled by the style's size.
        run.width = run.face->Width(run.shaping) * run.style.size;
        x += run.width;
        placed.push_back(std::move(run));
    }
    return placed;
}

float WidthOf(const std::vector<TextRun>& line) {
    // Relies on the runs being in display order, where the last one ends furthest right.
    return line.empty() ? 0 : line.back().pen.x + line.back().width;
}

Characters WithoutTrailingSpaces(Characters line) {
    while (!line.empty() && line.back().code == U' ') {
        line = line.first(line.size() - 1);
    }
    return line;
}

/// How many characters go on the next line: at least one.
std::size_t FittingLength(Characters rest, float width, FontLibrary& fonts) {
    const auto measure = [&](Characters piece) { return WidthOf(Shape(piece, false, fonts)); };
    // Adds one piece at a time, from one allowed break to the next, and returns the end of the
    // last that fits, or 0 if not even the first does.
    const auto longest = [&](auto mayBreak) {
        std::size_t best = 0;
        float used = 0;
        for (std::size_t end = 1; end <= rest.size(); ++end) {
            // The end of the text is checked first, since there is no character after it to look
            // at.
            if (end == rest.size() || mayBreak(rest[end - 1].code, rest[end].code)) {
                const Characters piece = rest.subspan(best, end - best);
                const float withSpaces = used + measure(piece);
                // Trailing spaces may hang over the edge. With characters 1 wide and a width of
                // 10, "aaaa bbbbb cc" takes "bbbbb " although it reaches 11, because it ends at 10
                // without its space.
                if (withSpaces > width && used + measure(WithoutTrailingSpaces(piece)) > width) {
                    break;
                }
                used = withSpaces;
                best = end;
            }
        }
        return best;
    };
    const std::size_t words = longest(MayBreakBetween);
    const auto betweenLetters = [](char32_t, char32_t after) { return !IsCombining(after); };
    // A first word too wide for the line is split between letters. The minimum of one character
    // keeps the loop in `AddParagraph` moving when even that is too wide.
    return words > 0 ? words : std::max<std::size_t>(1, longest(betweenLetters));
}

struct Line {
    std::vector<TextRun> runs;
    float alignment;
};

void AddParagraph(std::vector<Line>& lines, Characters text, const LayoutRules& rules, FontLibrary& fonts) {
    const bool rightToLeft = ReadsRightToLeft(text);
    if (rules.wrapWidth <= 0 || text.empty()) {
        // An empty paragraph still adds a line, without runs, so that a blank line takes up
        // height.
        lines.push_back({Shape(text, rightToLeft, fonts), rules.alignment});
        return;
    }
    // A wrapped paragraph starts at the side that its reader starts from.
    const float alignment = rightToLeft && rules.alignment == 0 ? 1 : rules.alignment;
    while (!text.empty()) {
        const std::size_t length = FittingLength(text, rules.wrapWidth, fonts);
        lines.push_back({Shape(WithoutTrailingSpaces(text.first(length)), rightToLeft, fonts), alignment});
        // Steps over the trailing spaces as well, so they do not turn up at the start of the next
        // line.
        text = text.subspan(length);
    }
}

}  // namespace

TextLayout LayOut(const StyledText& text, const LayoutRules& rules, FontLibrary& fonts) {
    std::vector<Line> lines;
    // A line feed at the very end yields one more, empty paragraph, while an empty text yields no
    // line at all.
    for (auto start = text.begin(); !text.empty(); ++start) {
        const auto end = std::ranges::find(start, text.end(), U'\n', &StyledCharacter::code);
        AddParagraph(lines, Characters(start, end), rules, fonts);
        if ((start = end) == text.end()) {
            break;
        }
    }

    TextLayout layout;
    for (const Line& line : lines) {
        // The wrap width is the least width of the layout; a character wider than that still
        // widens it.
        layout.size.x = std::max({layout.size.x, rules.wrapWidth, WidthOf(line.runs)});
    }
    for (Line& line : lines) {
        // The largest run sets the height of its line; a line without runs takes the font size
        // from the rules.
        float size = line.runs.empty() ? rules.fontSize : 0;
        for (const TextRun& run : line.runs) {
            size = std::max(size, run.style.size);
        }
        // Alignment is the share of the free width that goes to the left: a line of 120 in a
        // layout of 200 moves by 40 at 0.5. With a size of 20, the first baseline is at -19.6 and
        // the next at -43.6.
        const Vec2 offset((layout.size.x - WidthOf(line.runs)) * line.alignment,
                          -layout.size.y - size * kBaseline);
        for (TextRun& run : line.runs) {
            run.pen += offset;
            layout.runs.push_back(std::move(run));
        }
        layout.size.y += size * kLineHeight;
    }
    return layout;
}

}  // namespace kibu
