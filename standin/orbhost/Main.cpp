// Plays the game from launch to quit against the built libraries, which it knows only by their exports.

#include "standin/orbhost/Playthrough.h"

#include <exception>

namespace {

void PlayChapters(CPlaythrough& play)
{
    for (const stChapter* pChapter : SortedChapters()) {
        if (pChapter->pfnPrepare)
            pChapter->pfnPrepare(play);
    }
    for (const stChapter* pChapter : SortedChapters()) {
        play.Heading(pChapter->pszTitle);
        pChapter->pfnPlay(play);
    }
    play.Narrate();
}

} // namespace

int main()
{
    CPlaythrough play;
    try {
        PlayChapters(play);
    } catch (const std::exception& error) {
        PrintLine("\nFAILED at step " + std::to_string(play.StepCount()) + ", " + error.what());
        return 1;
    }
    PrintLine("\nAll " + std::to_string(play.StepCount()) + " steps went as expected.");
    return 0;
}
