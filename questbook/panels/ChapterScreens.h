#pragma once

#include "host/IImage.h"
#include "host/Point.h"

#include <optional>

class CQuestBook;
struct stTaskHost;

enum class EChapterScreen {
    Opening, ///< a picture that fades
    Closing, ///< a picture on which a stamp comes down
};

/// The pictures that cover the screen when a chapter of the story begins or ends. One is up at a time.
class CChapterScreens {
public:
    explicit CChapterScreens(CQuestBook& book);

    void LoadImages();
    void Stop();

    /// False when that screen is already up, or its images are missing.
    bool ShowChapterScreen(EChapterScreen eScreen, int32_t nChapter);
    /// Shows the screen if the task is one that opens, or closes, a chapter.
    void ShowForTask(EChapterScreen eScreen, int32_t nTaskId);
    void CloseChapterScreen();
    bool IsShown() const { return m_eShown.has_value(); }

    void Update(int32_t nElapsedMs);
    void Draw();

private:
    /// The screen sways to and fro between random offsets.
    struct stShake {
        int32_t nSegment = -1;
        bool bForwards = false;
        stPoint previous;
        stPoint current;

        stPoint OffsetAt(int32_t nElapsedMs);
    };

    void DrawClosing();
    void DrawImpact();
    void DrawBackdrop(stPoint offset, uint32_t dwColour) const;
    void DrawRestingStamp(stPoint offset, uint32_t dwColour) const;
    void DrawScaledStamp(stPoint offset, float fScale, uint32_t dwColour) const;

    CQuestBook& m_Book;
    const stTaskHost& m_Host;
    ImagePtr m_pStamp;
    ImagePtr m_pBackground;
    ImagePtr m_pPicture;
    std::optional<EChapterScreen> m_eShown;
    bool m_bStarted = false;
    int32_t m_nElapsedMs = 0;
    stShake m_Shake;
};
