/*
 * Shows a task's hint text in a panel and plays a short animation in it after a submission. Both
 * texts come from the task's row in the hint table, and a missing row or empty text opens nothing.
 * ShowSubmitHint loads the image and rewinds it, Update moves the frame on with time, and
 * DrawAnimation paints it; the three share the image and the frame number.
 */
#include "questbook/tasks/TaskHints.h"

#include "kernel/Wire.h"
#include "questbook/TaskHost.h"
#include "questbook/tasks/TaskRows.h"

namespace {

constexpr const char* HINT_TABLE = SCRAMBLED("TaskHint");
constexpr const char* HINT_CONTROL = SCRAMBLED("UI.gameui.taskhintdlg");
constexpr const char* HINT_FORMAT = SCRAMBLED("/C16提示：/C00%s\n");
constexpr const char* ANIMATION_PATH = SCRAMBLED("res/uires/questbook/hint/%d.gsa");

// Sent as the panel's value by hints that belong to no item; CTaskItems::UseTaskItem sends the
// item's slot there instead.
constexpr double NO_VALUE = -1.0;
constexpr int32_t FRAME_MS = 100;

} // namespace

const stTaskHintRow* CTaskHints::FindHint(int32_t nTaskId) const
{
    return RowByKey<stTaskHintRow>(m_Host.pRecords ? m_Host.pRecords->GetTable(Unscramble(HINT_TABLE)) : nullptr,
                                   nTaskId);
}

void CTaskHints::ShowAcceptHint(int32_t nTaskId)
{
    const stTaskHintRow* pHint = FindHint(nTaskId);
    if (pHint && !TextOf(pHint->szAccepted).empty())
        ShowHint(TextOf(pHint->szAccepted), NO_VALUE);
}

void CTaskHints::ShowSubmitHint(int32_t nTaskId)
{
    const stTaskHintRow* pHint = FindHint(nTaskId);
    if (!pHint || TextOf(pHint->szSubmitted).empty())
        return;
    ShowHint(TextOf(pHint->szSubmitted), NO_VALUE);
    m_pAnimImage = MakeImage(m_Host.pDisplay, Format(Unscramble(ANIMATION_PATH), pHint->nAnimation).c_str());
    // Also ends the HIDDEN state, without which Update and DrawAnimation would ignore the new
    // image.
    m_nAnimFrame = 0;
    m_nAnimFrameMs = FRAME_MS;
}

void CTaskHints::ShowHint(std::string_view text, double dValue)
{
    IControl* pPanel = m_Host.FindControl(Unscramble(HINT_CONTROL));
    SetTextProperty(pPanel, UIP_RICH_TEXT, Format(Unscramble(HINT_FORMAT), std::string(text).c_str()).c_str());
    SetProperty(pPanel, UIP_VALUE, dValue);
    SetProperty(pPanel, UIP_VISIBLE, 1.0);
}

void CTaskHints::Update(int32_t nElapsedMs)
{
    if (!m_pAnimImage || m_nAnimFrame == HIDDEN || m_nAnimFrame >= m_pAnimImage->GetFrameCount())
        return;
    m_nAnimFrameMs -= nElapsedMs;
    // One call moves at most one frame and drops the excess: with 100 ms left, a call of 250 ms
    // advances once and starts again at 100.
    if (m_nAnimFrameMs < 0) {
        m_nAnimFrameMs = FRAME_MS;
        ++m_nAnimFrame;
    }
}

/// The animation plays once and rests on its last frame.
void CTaskHints::DrawAnimation(IControl* pControl)
{
    if (!m_pAnimImage || !pControl)
        return;
    // Update can step one past the end, so of 8 frames number 8 is drawn as 7. HIDDEN and an image
    // without frames both give -1, which the next test catches.
    m_nAnimFrame = std::min(m_nAnimFrame, m_pAnimImage->GetFrameCount() - 1);
    if (m_nAnimFrame < 0)
        return;
    const stRect rect = pControl->GetRect();
    m_pAnimImage->DrawFrame(rect.nX, rect.nY, m_nAnimFrame, 0, COLOUR_WHITE);
}
