/*
 * Runs the story: it starts steps, advances the host frame by frame, prints what happens and waits
 * for what should happen. Lines reach the output through Note, which keeps them in m_Seen until
 * the next step; Expect searches that list and runs more frames until the text turns up. A
 * condition that stays unmet for too long ends in Check, which throws.
 */
#include "standin/orbhost/Playthrough.h"

#include "platform/Time.h"
#include "standin/host/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr uint32_t PATIENCE_MS = 15'000;
constexpr size_t WHO_WIDTH = 8;
constexpr size_t MAX_PRINTED = 200;

// Chapters register while global objects are still being built, in no fixed order between source
// files. A static inside the function exists from the first call on, whichever file comes first.
std::vector<const stChapter*>& Chapters()
{
    static std::vector<const stChapter*> chapters;
    return chapters;
}

/// One line of limited length, cut between characters.
std::string Abridged(std::string_view text)
{
    // A byte above 0x80 begins a character of two bytes. After 199 plain characters such a pair is
    // kept whole, which makes 201 bytes.
    size_t nEnd = 0;
    while (nEnd < std::min(text.size(), MAX_PRINTED))
        nEnd += static_cast<uint8_t>(text[nEnd]) > 0x80 ? 2 : 1;
    std::string line(text.substr(0, nEnd));
    std::ranges::replace_if(
        line, [](uint8_t c) { return c < ' '; }, ' ');
    return nEnd < text.size() ? line + "..." : line;
}

} // namespace

stChapter::stChapter(EChapter ePlace, const char* pszTitle, Action pfnPlay, Action pfnPrepare)
    : ePlace(ePlace), pszTitle(pszTitle), pfnPlay(pfnPlay), pfnPrepare(pfnPrepare)
{
    Chapters().push_back(this);
}

std::vector<const stChapter*> SortedChapters()
{
    // Sorts the shared list itself, by place and then by title, and gives out a copy.
    std::ranges::sort(Chapters(), {}, [](const stChapter* pChapter) {
        return std::pair(pChapter->ePlace, std::string_view(pChapter->pszTitle));
    });
    return Chapters();
}

void PrintLine(std::string_view text)
{
    std::puts(GbkToUtf8(text).c_str());
    std::fflush(stdout);
}

void CPlaythrough::Heading(std::string_view title)
{
    Narrate();
    PrintLine("\n== " + std::string(title));
}

void CPlaythrough::Step(std::string_view title)
{
    // Leftover lines belong to the step before, so they are told before the list of seen lines is
    // emptied.
    Narrate();
    m_Seen.clear();
    PrintLine(std::to_string(++m_nSteps) + ". " + std::string(title));
}

void CPlaythrough::Note(std::string_view who, std::string_view what)
{
    std::string line = std::string(who) + ' ' + std::string(what);
    // A text that is drawn every frame is told once.
    if (std::ranges::find(m_Seen, line) != m_Seen.end())
        return;
    // The full line is kept although the printed one may be cut, so Expect also finds text beyond
    // the cut.
    m_Seen.push_back(std::move(line));
    // A name of 3 letters gets 5 spaces; a name of 8 or more still gets one.
    const std::string strPadding(WHO_WIDTH - std::min(who.size(), WHO_WIDTH - 1), ' ');
    PrintLine("      " + std::string(who) + strPadding + Abridged(what));
}

std::string CPlaythrough::Lua(std::string_view code)
{
    const std::string strResults = host.script.Eval(code);
    // Printed before the check, so that the text of a Lua error is shown before the run ends.
    Note("script", std::string(code) + (strResults.empty() ? "" : " -> " + strResults));
    Check("the script runs", !strResults.starts_with("error: "));
    Narrate();
    return strResults;
}

void CPlaythrough::Frames(int32_t nMs)
{
    // A remainder shorter than a frame still gets a whole frame; zero or less runs none.
    for (; nMs > 0; nMs -= CHost::FRAME_MS) {
        server.DeliverReplies();
        Narrate(); // a frame begins by forgetting what was drawn
        host.Frame();
        Narrate();
    }
}

void CPlaythrough::EnterStage(const char* pszState)
{
    if (IsInState(&host, pszState))
        return;
    host.SwitchState(pszState);
    Frames();
}

void CPlaythrough::Expect(std::string_view text)
{
    const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    WaitUntil(text, [&] { return std::ranges::any_of(m_Seen, holdsText); });
}

void CPlaythrough::WaitUntil(std::string_view what, const std::function<bool()>& isMet)
{
    const uint32_t nStart = platform::Ticks();
    for (Narrate(); !isMet(); Frames()) {
        // The unsigned difference stays right when the tick counter wraps around.
        Check(what, platform::Ticks() - nStart < PATIENCE_MS);
        // At the game's own pace, or the modules' time limits would run out while a peer is still answering.
        platform::SleepMs(CHost::FRAME_MS);
    }
}

void CPlaythrough::Check(std::string_view what, bool bHolds)
{
    if (!bHolds)
        throw std::runtime_error("expected: " + std::string(what));
}
