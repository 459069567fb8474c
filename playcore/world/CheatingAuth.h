#pragma once

#include "host/IImage.h"
#include "playcore/GameHost.h"
#include "playcore/world/QuestionMessages.h"

/// The question by which the server tells players from bots: it keeps the window open while the time runs, draws the
/// question and sends the answer.
class CCheatingAuth : public CSingleton<CCheatingAuth> {
public:
    explicit CCheatingAuth(CGameHost& host) : m_Host(host) {}

    void RegisterFunctions();
    int32_t OnMessage(const stEvent* pEvent);
    void Update(int32_t nElapsedMs);

    void DrawContent(IDisplay& display, const stRect& rect) const;
    void DrawCountdown(IDisplay& display, const stRect& rect) const;

    int LuaGetChoices(lua_State* L);
    int LuaChoose(lua_State* L);
    int LuaAnswerText(lua_State* L);
    int LuaGetValue(lua_State* L);
    int LuaSetValue(lua_State* L);
    int LuaAskNewPicture(lua_State* L);
    int LuaIsTimedOut(lua_State* L);

private:
    enum class EPictureStore { Static, Managed };

    void Ask(const stQuestion& question);
    void ReplacePicture(const stNewPicture& picture);
    void LoadContent(EPictureStore eStore);
    void LoadPicture(EPictureStore eStore);
    void ShowWindow(bool bWholeQuestion);
    std::span<const stQuestionContent> Choices() const;
    stAnswerHead AnswerHead(EAnswerKind eKind) const;

    CGameHost& m_Host;
    ImagePtr m_pPicture;
    int32_t m_nTimeLeftMs = 0; ///< above 0 while a question is open
    int64_t m_nAgeMs = 0;
    int32_t m_nScriptValue = 0; ///< the scripts' own
    int32_t m_nContentKind = 0;
    std::string m_strText;
    stQuestion m_Question{};
};
