/*
 * Cuts a dialog text into numbered pages and labels, and puts such texts together again under new
 * numbers. GetTextSection finds one section by its markers, and SplitTextSections asks it for 1,
 * 2, 3 and so on. DropFirstSection and PrependSections split a text and join the pieces from
 * another first number. Split results are views, so the text must outlive them; joined texts are
 * new strings.
 */
#include "questbook/texts/TextSections.h"

#include "kernel/Scramble.h"
#include "kernel/Text.h"
#include "questbook/texts/Fill.h"

#include <span>

namespace {

constexpr int MAX_SECTIONS = 10;
// GetTextSection clips to this size first. SplitTextSections then clips pages and labels to the
// smaller limits below, so joined texts hold the shortened content.
constexpr size_t MAX_SECTION_BYTES = 1279;
constexpr size_t MAX_PAGE_BYTES = 1023;
constexpr size_t MAX_LABEL_BYTES = 63;

constexpr const char* OPENING_MARKER = SCRAMBLED("[%d%c]");
constexpr const char* CLOSING_MARKER = SCRAMBLED("[/%d%c]");

std::string Marker(const char* pszFormat, int nNumber, ESectionKind eKind)
{
    return Fill(pszFormat, nNumber, eKind == ESectionKind::Page ? 'D' : 'A');
}

std::string Marked(int nNumber, ESectionKind eKind, std::string_view content)
{
    return Marker(OPENING_MARKER, nNumber, eKind).append(content) + Marker(CLOSING_MARKER, nNumber, eKind);
}

std::string Join(std::span<const stTextSection> sections, int nFirstNumber)
{
    std::string strText;
    int nNumber = nFirstNumber;
    for (const stTextSection& section : sections) {
        strText += Marked(nNumber, ESectionKind::Page, section.page);
        if (section.label)
            strText += Marked(nNumber, ESectionKind::Label, *section.label);
        // The number goes up with or without a label, which keeps a label on its page's number.
        ++nNumber;
    }
    return strText;
}

} // namespace

std::optional<std::string_view> GetTextSection(int nNumber, std::string_view text, ESectionKind eKind)
{
    const std::string strOpening = Marker(OPENING_MARKER, nNumber, eKind);
    const size_t nOpening = text.find(strOpening);
    if (nNumber < 1 || nOpening == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(nOpening + strOpening.size());
    // Searched only behind the opening marker, so a closing marker that stands earlier doesn't
    // count.
    const size_t nClosing = text.find(Marker(CLOSING_MARKER, nNumber, eKind));
    if (nClosing == std::string_view::npos)
        return std::nullopt;
    return ClipText(text.substr(0, nClosing), MAX_SECTION_BYTES);
}

stTextSections SplitTextSections(std::string_view text)
{
    stTextSections result;
    std::vector<stTextSection>& vecSections = result.vecSections;
    for (int n = 1; n <= MAX_SECTIONS; ++n) {
        const auto page = GetTextSection(n, text, ESectionKind::Page);
        if (!page)
            break;
        vecSections.push_back({ClipText(*page, MAX_PAGE_BYTES)});
        if (const auto label = GetTextSection(n, text, ESectionKind::Label))
            vecSections.back().label = ClipText(*label, MAX_LABEL_BYTES);
    }
    if (!vecSections.empty())
        result.firstPage = vecSections.front().page;
    // Runs after firstPage is set, because it may remove every section. If only 1 and 3 of four
    // sections have labels, 4 is dropped and 2 stays.
    while (!vecSections.empty() && !vecSections.back().label)
        vecSections.pop_back();
    return result;
}

std::string DropFirstSection(std::string_view text)
{
    const std::vector<stTextSection> vecSections = SplitTextSections(text).vecSections;
    // The check for empty must come first, since subspan(1) is undefined on an empty span.
    return vecSections.empty() ? std::string() : Join(std::span(vecSections).subspan(1), 1);
}

std::string PrependSections(std::string_view head, std::string_view text)
{
    return std::string(head) + Join(SplitTextSections(text).vecSections, 2);
}
