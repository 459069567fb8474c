#pragma once

#include "standin/host/Host.h"
#include "standin/host/ScratchDirectory.h"
#include "standin/world/GameServer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One scripted run of the game: the host with the built libraries, and the story that is printed as it goes.
/// An expectation that is not met throws std::runtime_error, which ends the run.
class CPlaythrough {
    // Declared before the host, so that they outlive the modules.
    CScratchDirectory m_Scratch;
    std::vector<std::shared_ptr<void>> m_Kept;

public:
    CHost host;
    CGameServer server{host}; ///< its replies arrive with the next frame

    /// Builds an object, such as a peer, that lives until the modules are gone.
    template <class T, class... TArgs>
    T& Keep(TArgs&&... args)
    {
        auto pObject = std::make_shared<T>(std::forward<TArgs>(args)...);
        m_Kept.push_back(pObject);
        return *pObject;
    }

    void Heading(std::string_view title);
    /// Ends the step before, and begins the next with what the player or the server does.
    void Step(std::string_view title);
    /// Prints a line under the step and counts it as seen; for what the stand-ins do not tell by themselves.
    void Note(std::string_view who, std::string_view what);

    /// Runs Lua as a UI script would, and gives its results as text. A Lua error ends the run.
    std::string Lua(std::string_view code);
    void Frames(int32_t nMs = CHost::FRAME_MS);
    /// Goes to a stage, unless the modules have already led there.
    void EnterStage(const char* pszState);

    /// Waits for a line of this step that contains the text.
    void Expect(std::string_view text);
    /// Runs frames until the condition holds, giving threads and peers some seconds of real time.
    void WaitUntil(std::string_view what, const std::function<bool()>& isMet);
    void Check(std::string_view what, bool bHolds);

    /// Writes what has been drawn since the host's last frame began to build/play/<name>.svg. Call it before anything
    /// narrates, which forgets the drawing.
    void SavePicture(std::string_view name);

    /// Prints and forgets what the stand-ins have recorded.
    void Narrate();
    int StepCount() const { return m_nSteps; }

private:
    std::vector<std::string> m_Seen; ///< the lines of this step
    int m_nSteps = 0;
};

/// The chapters in the order of playing.
enum class EChapter { Launch, Login, Roles, World, Tips, Tasks, Activities, Settings, Download, Quit, Unload };

/// A file in chapters/ joins the run by defining one of these at namespace scope. Chapters in the same place play in
/// the order of their titles.
struct stChapter {
    using Action = void (*)(CPlaythrough& play);

    stChapter(EChapter ePlace, const char* pszTitle, Action pfnPlay, Action pfnPrepare = nullptr);

    EChapter ePlace;
    const char* pszTitle;
    Action pfnPlay;
    Action pfnPrepare; ///< runs before any module exists: files, tables, peers
};

std::vector<const stChapter*> SortedChapters();

/// Writes a line of the game's GBK text as UTF-8.
void PrintLine(std::string_view text);
