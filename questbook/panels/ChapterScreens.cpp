/*
 * Shows a full-screen picture when a chapter opens or closes, and plays its animation from one
 * elapsed time. ShowForTask turns a task into a chapter, ShowChapterScreen loads the pictures,
 * Update moves the clock and closes the screen at its end, and Draw derives the frame from the
 * clock. An opening only fades out, while a closing drops a stamp, shakes the screen and then
 * fades. LoadImages must have run before a closing, which draws nothing without the stamp.
 */
#include "questbook/panels/ChapterScreens.h"

#include "kernel/Random.h"
#include "questbook/QuestBook.h"
#include "questbook/panels/Drawing.h"
#include "questbook/texts/Fill.h"

namespace {

// Chapter 1 first.
constexpr int32_t OPENING_TASKS[] = {10, 55, 164, 296, 453, 659, 3000};
// The place in the list gives the chapter: task 276 is third, so it closes chapter 3.
constexpr int32_t CLOSING_TASKS[] = {52, 142, 276, 396, 575, 695};

constexpr const char* PICTURE_PATH = SCRAMBLED("res/uires/questbook/chapter/chapter%d.gsa");
constexpr const char* STAMP_PATH = SCRAMBLED("res/uires/questbook/chapter/stamp.gsa");

struct stLayout {
    const char* pszBackground;
    stPoint pictureCentre;
    stPoint stampCentre;
};

constexpr stLayout USUAL_LAYOUT{SCRAMBLED("res/uires/questbook/chapter/back1024x768.gsa"), {512, 330}, {515, 534}};
constexpr stLayout WIDE_LAYOUT{SCRAMBLED("res/uires/questbook/chapter/back1280x800.gsa"), {640, 350}, {641, 582}};
constexpr stLayout LOW_LAYOUT{SCRAMBLED("res/uires/questbook/chapter/back1024x576.gsa"), {512, 265}, {515, 474}};
// The point of the stamp picture that is laid on a layout's stampCentre, at any scale.
constexpr stPoint STAMP_HANDLE{115, 64};

constexpr int32_t OPENING_MS = 5000;
constexpr int32_t OPENING_FADES_AT = OPENING_MS / 2;

constexpr int32_t CLOSING_MS = 7500;
// In whole milliseconds the stamp drops at 625 and lands at 937, the shake ends at 1666 and the
// fade begins at 2500.
constexpr int32_t STAMP_DROPS_AT = CLOSING_MS / 12;
constexpr int32_t STAMP_LANDS_AT = CLOSING_MS / 8;
constexpr double SHAKE_BEGINS_AT = STAMP_LANDS_AT * 1.1;
constexpr int32_t SHAKE_ENDS_AT = 2 * CLOSING_MS / 9;
constexpr int32_t CLOSING_FADES_AT = CLOSING_MS / 3;

constexpr int32_t DROP_SCALE = 15;
constexpr int32_t SWAY_MS = 120;
// About 635 ms of shaking at 120 ms a sway gives 5.
constexpr int32_t SWAY_COUNT = static_cast<int32_t>((SHAKE_ENDS_AT - SHAKE_BEGINS_AT) / SWAY_MS);
constexpr int32_t LEAST_SWAY = 10;
constexpr int32_t MOST_SWAY = 13;

constexpr int32_t AFTER_IMAGES = 5;
constexpr int32_t AFTER_IMAGE_STEP_MS = (CLOSING_FADES_AT - STAMP_LANDS_AT) / AFTER_IMAGES;
constexpr double AFTER_IMAGE_GROWTH_PER_MS = 0.0004;
constexpr double AFTER_IMAGE_ALPHA = 0.6;
constexpr int32_t OPAQUE_ALPHA = 255;

const stLayout& LayoutFor(const stTaskHost& host)
{
    // Without a device, or in a mode not named below, the usual layout applies.
    const int32_t nMode = host.pDevice ? host.pDevice->GetDisplayMode() : DISPLAY_MODE_1024x768;
    return nMode == DISPLAY_MODE_1280x800 ? WIDE_LAYOUT : nMode == DISPLAY_MODE_1024x576 ? LOW_LAYOUT : USUAL_LAYOUT;
}

uint32_t FadingWhite(int32_t nElapsedMs, int32_t nFadesAt, int32_t nEndsAt)
{
    // Before the fade begins the quotient exceeds 255 and is capped. In an opening, 3750 ms gives
    // 1250 * 255 / 2500 = 127. It cannot turn negative, because Update closes the screen once the
    // end is reached.
    return WithAlpha(COLOUR_WHITE,
                     std::min(OPAQUE_ALPHA, (nEndsAt - nElapsedMs) * OPAQUE_ALPHA / (nEndsAt - nFadesAt)));
}

void DrawTinted(IImage& image, stPoint at, stPoint offset, uint32_t dwColour)
{
    image.DrawTinted(at.nX + offset.nX, at.nY + offset.nY, dwColour, 0);
}

} // namespace

CChapterScreens::CChapterScreens(CQuestBook& book) : m_Book(book), m_Host(book.Host()) {}

void CChapterScreens::LoadImages()
{
    m_pStamp = MakeImage(m_Host.pDisplay, Unscramble(STAMP_PATH));
}

void CChapterScreens::Stop()
{
    CloseChapterScreen();
    // The two pictures are dropped here as well, because a show that failed may have left one
    // loaded with no screen for CloseChapterScreen to close.
    m_pStamp.reset();
    m_pBackground.reset();
    m_pPicture.reset();
}

void CChapterScreens::ShowForTask(EChapterScreen eScreen, int32_t nTaskId)
{
    using Tasks = std::span<const int32_t>;
    const Tasks tasks = eScreen == EChapterScreen::Opening ? Tasks(OPENING_TASKS) : Tasks(CLOSING_TASKS);
    if (const auto found = std::ranges::find(tasks, nTaskId); found != tasks.end())
        ShowChapterScreen(eScreen, static_cast<int32_t>(found - tasks.begin()) + 1);
}

// The scripts are told last, because they may show a screen in their turn.

bool CChapterScreens::ShowChapterScreen(EChapterScreen eScreen, int32_t nChapter)
{
    // Compares only the kind of screen, so a second closing is turned down even for another
    // chapter.
    if (m_eShown == eScreen)
        return false;
    CloseChapterScreen();
    if (m_eShown) // a script answered the closing with a screen of its own
        return false;
    m_pBackground = m_Host.pDevice ? MakeImage(m_Host.pDisplay, Unscramble(LayoutFor(m_Host).pszBackground)) : nullptr;
    m_pPicture = MakeImage(m_Host.pDisplay, Fill(PICTURE_PATH, nChapter).c_str());
    // m_eShown is still empty here, so after a failed load nothing is drawn and no script hears of
    // a screen.
    if (!m_pBackground || !m_pPicture)
        return false;

    m_eShown = eScreen;
    m_bStarted = false;
    m_nElapsedMs = 0;
    m_Book.PostEvent(EVC_TASK, EV_TASK_CHAPTER_SHOWN);
    if (m_Host.pHintCenter)
        m_Host.pHintCenter->HideRender();
    m_Host.FireUIEvent(UIE_OnShowTaskChptrFinScr);
    return true;
}

void CChapterScreens::CloseChapterScreen()
{
    // Emptied before the scripts are called, so that a script closing the screen again finds
    // nothing to do.
    if (!std::exchange(m_eShown, std::nullopt))
        return;
    m_pBackground.reset();
    m_pPicture.reset();
    if (m_Host.pHintCenter)
        m_Host.pHintCenter->ShowRender();
    m_Host.FireUIEvent(UIE_OnCloseTaskChptrFinScr);
}

/// The first frame does not count: it is as long as the pictures took to load.
void CChapterScreens::Update(int32_t nElapsedMs)
{
    if (!m_eShown || !std::exchange(m_bStarted, true))
        return;
    // The sum is made in 64 bits and clamped, so a very long frame cannot overflow it.
    m_nElapsedMs = ClampedInt32(int64_t{m_nElapsedMs} + nElapsedMs);
    if (m_nElapsedMs >= (m_eShown == EChapterScreen::Opening ? OPENING_MS : CLOSING_MS))
        CloseChapterScreen();
}

void CChapterScreens::Draw()
{
    if (!m_pBackground || !m_pPicture)
        return;
    if (m_eShown == EChapterScreen::Opening)
        DrawBackdrop({}, FadingWhite(m_nElapsedMs, OPENING_FADES_AT, OPENING_MS));
    else if (m_eShown == EChapterScreen::Closing && m_pStamp)
        DrawClosing();
}

void CChapterScreens::DrawClosing()
{
    if (m_nElapsedMs < STAMP_DROPS_AT) {
        DrawBackdrop({}, COLOUR_WHITE);
    } else if (m_nElapsedMs < STAMP_LANDS_AT) {
        // Shrinks the stamp from 15 times its size to 1. Halfway, at 781 ms, nShrunk is 14 * 156 /
        // 312 = 7 and the scale is 8.
        const int32_t nShrunk = (DROP_SCALE - 1) * (m_nElapsedMs - STAMP_DROPS_AT) / (STAMP_LANDS_AT - STAMP_DROPS_AT);
        DrawBackdrop({}, COLOUR_WHITE);
        DrawScaledStamp({}, static_cast<float>(DROP_SCALE - nShrunk), COLOUR_WHITE);
    } else if (m_nElapsedMs < CLOSING_FADES_AT) {
        DrawImpact();
    } else {
        const uint32_t dwColour = FadingWhite(m_nElapsedMs, CLOSING_FADES_AT, CLOSING_MS);
        DrawBackdrop({}, dwColour);
        DrawRestingStamp({}, dwColour);
        // No sway has this number, so the next closing picks a new one at its first shaking frame.
        m_Shake.nSegment = -1;
    }
}

/// The screen shakes, and after-images of the stamp grow and fade.
void CChapterScreens::DrawImpact()
{
    const stPoint offset = m_Shake.OffsetAt(m_nElapsedMs);
    DrawBackdrop(offset, COLOUR_WHITE);
    const int32_t nSinceLanding = m_nElapsedMs - STAMP_LANDS_AT;
    // An image joins after each full step of 312 ms and is already one step old when it first
    // shows. At 700 ms after landing there are two, aged 700 and 388 ms.
    for (int32_t i = 0; i < nSinceLanding / AFTER_IMAGE_STEP_MS; ++i) {
        const int32_t nAge = nSinceLanding - i * AFTER_IMAGE_STEP_MS;
        // Later images live shorter, so that all of them run out together, 1560 ms after the
        // landing.
        const int32_t nLife = (AFTER_IMAGES - i) * AFTER_IMAGE_STEP_MS;
        // The impact lasts up to 1562 ms, slightly longer than the images. Without the lower
        // bound, a negative alpha would be converted to an unsigned number.
        const double dAlpha = std::max(0.0, AFTER_IMAGE_ALPHA - AFTER_IMAGE_ALPHA * nAge / nLife);
        DrawScaledStamp(offset, static_cast<float>(1 + AFTER_IMAGE_GROWTH_PER_MS * nAge),
                        WithAlpha(COLOUR_WHITE, static_cast<uint32_t>(dAlpha * OPAQUE_ALPHA)));
    }
    // Drawn last, so that the stamp itself lies over its after-images.
    DrawRestingStamp(offset, COLOUR_WHITE);
}

stPoint CChapterScreens::stShake::OffsetAt(int32_t nElapsedMs)
{
    if (nElapsedMs <= SHAKE_BEGINS_AT || nElapsedMs >= SHAKE_ENDS_AT)
        return {};
    // The 600 ms cycle is a whole number of sways, so the number changes exactly when nDone
    // returns to 0, and the blend starts from the offset just reached.
    const int32_t nNow = nElapsedMs % (SWAY_COUNT * SWAY_MS) / SWAY_MS;
    if (std::exchange(nSegment, nNow) != nNow) {
        // The sign alternates, so successive sways swing to opposite sides. Both axes share it,
        // which makes the movement diagonal.
        const int32_t nSign = std::exchange(bForwards, !bForwards) ? 1 : -1;
        previous = current;
        current = {nSign * RandomInt(LEAST_SWAY, MOST_SWAY), nSign * RandomInt(LEAST_SWAY, MOST_SWAY)};
    }
    const int32_t nDone = nElapsedMs % SWAY_MS;
    // Slides from the last offset to the new one. At 1110 ms nDone is 30, so going from 10 to -12
    // gives (900 - 360) / 120 = 4.
    const auto blend = [&](int32_t nFrom, int32_t nTo) { return (nFrom * (SWAY_MS - nDone) + nTo * nDone) / SWAY_MS; };
    return {blend(previous.nX, current.nX), blend(previous.nY, current.nY)};
}

void CChapterScreens::DrawBackdrop(stPoint offset, uint32_t dwColour) const
{
    const stPoint centre = LayoutFor(m_Host).pictureCentre;
    DrawTinted(*m_pBackground, {}, offset, dwColour);
    // Moving back by half the picture's size centres it, whatever size the chapter's picture has.
    DrawTinted(*m_pPicture, Moved(centre, -m_pPicture->GetWidth() / 2, -m_pPicture->GetHeight() / 2), offset, dwColour);
}

void CChapterScreens::DrawRestingStamp(stPoint offset, uint32_t dwColour) const
{
    DrawTinted(*m_pStamp, Moved(LayoutFor(m_Host).stampCentre, -STAMP_HANDLE.nX, -STAMP_HANDLE.nY), offset, dwColour);
}

void CChapterScreens::DrawScaledStamp(stPoint offset, float fScale, uint32_t dwColour) const
{
    m_pStamp->SetScale(fScale);
    m_pStamp->SetHandlePoint(STAMP_HANDLE.nX, STAMP_HANDLE.nY);
    DrawTinted(*m_pStamp, LayoutFor(m_Host).stampCentre, offset, dwColour);
    // The settings stay on the shared image. DrawRestingStamp subtracts the handle itself, so a
    // handle left set would shift the stamp twice.
    m_pStamp->SetScale(1);
    m_pStamp->SetHandlePoint(0, 0);
}
