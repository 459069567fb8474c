/*
 * Holds the server's current question and carries it from message to window to answer. OnMessage
 * stores a question or a new picture in m_Question, the window and the Lua functions are fed from
 * there, and an answer repeats its sequence number and keys. m_nTimeLeftMs ties the parts
 * together: Ask sets it, Update counts it down and reopens the window while it is above 0, and
 * answering sets it below 0, which stops both.
 */
#include "playcore/world/CheatingAuth.h"

#include "kernel/Wire.h"
#include "playcore/Live.h"
#include "playcore/hud/Drawing.h"

namespace {

constexpr int32_t ANSWERED = -1; ///< as the time left
// 40 minutes, measured against m_nAgeMs, which grows whether or not a question is open.
constexpr int32_t TIMED_OUT_AFTER_MS = 2400000;
constexpr uint32_t COLOUR_COUNTDOWN = 0xffff0000;

/// For a picture that shows the choices itself.
constexpr const char* LETTERED_CHOICES[] = {SCRAMBLED("选项A"), SCRAMBLED("选项B"), SCRAMBLED("选项C"),
                                            SCRAMBLED("选项D")};

// lua_CloseAuth does nothing, and Update opens a closed window again while time is left.
constexpr stLuaFunction FUNCTIONS[] = {
    {SCRAMBLED("lua_GetAuthChoices"), LIVE_LUA<&CCheatingAuth::LuaGetChoices>},
    {SCRAMBLED("lua_ChooseAuthAnswer"), LIVE_LUA<&CCheatingAuth::LuaChoose>},
    {"AnswerCheatingAuth2", LIVE_LUA<&CCheatingAuth::LuaAnswerText>},
    {SCRAMBLED("lua_GetAuthValue"), LIVE_LUA<&CCheatingAuth::LuaGetValue>},
    {SCRAMBLED("lua_SetAuthValue"), LIVE_LUA<&CCheatingAuth::LuaSetValue>},
    {SCRAMBLED("lua_AskNewAuthPicture"), LIVE_LUA<&CCheatingAuth::LuaAskNewPicture>},
    {SCRAMBLED("lua_CloseAuth"), LuaDoNothing},
    {SCRAMBLED("lua_IsAuthTimedOut"), LIVE_LUA<&CCheatingAuth::LuaIsTimedOut>},
};

} // namespace

void CCheatingAuth::RegisterFunctions()
{
    RegisterLuaFunctions<FUNCTIONS>(m_Host.pUI, m_Host.module.GetId());
}

// The server's side

int32_t CCheatingAuth::OnMessage(const stEvent* pEvent)
{
    // The head alone is read first, because its result and operation tell which message the whole
    // body holds.
    const auto* pHead = BodyOf<stQuestionHead>(pEvent);
    if (!pHead)
        return EVENT_CONTINUE;
    if (pHead->nResult == QUESTION_RESULT_REJECTED)
        m_Host.module.SendEvent(EVC_GAME, EV_GAME_ANTIBOT_QUESTION);
    else if (pHead->nResult == 0 && pHead->nOperation == QUESTION_ASK)
        Ask(*BodyOf<stQuestion>(pEvent));
    else if (pHead->nResult == 0 && pHead->nOperation == QUESTION_NEW_PICTURE)
        ReplacePicture(*BodyOf<stNewPicture>(pEvent));
    return EVENT_CONTINUE;
}

void CCheatingAuth::Ask(const stQuestion& question)
{
    m_Question = question;
    m_nTimeLeftMs = question.nSeconds * 1000;
    m_nContentKind = question.sheet.content.nKind;
    m_nScriptValue = 1;
    LoadContent(EPictureStore::Static);
    ShowWindow(true);
}

void CCheatingAuth::ReplacePicture(const stNewPicture& picture)
{
    // Time left, content kind and keys stay those of the question; only the sheet and the number
    // of pictures left are replaced.
    m_Question.nPicturesLeft = picture.nPicturesLeft;
    m_Question.sheet = picture.sheet;
    LoadPicture(EPictureStore::Static);
    ShowWindow(false);
}

void CCheatingAuth::LoadContent(EPictureStore eStore)
{
    if (m_nContentKind == CONTENT_PICTURE)
        LoadPicture(eStore);
    else if (m_nContentKind == CONTENT_TEXT)
        m_strText = TextOf(m_Question.sheet.content.szText);
}

void CCheatingAuth::LoadPicture(EPictureStore eStore)
{
    // Dropping the old picture first means that a missing display or empty data leaves nothing to
    // draw, instead of the picture before.
    m_pPicture.reset();
    const auto& picture = m_Question.sheet.content.picture;
    // The bytes are read from m_Question, so the new sheet has to be stored there before this
    // runs.
    const auto bytes = Counted(picture.aBytes, picture.nLength);
    const auto nSize = static_cast<int32_t>(bytes.size());
    if (!m_Host.pDisplay || bytes.empty())
        return;
    m_pPicture.reset(eStore == EPictureStore::Static
                         ? CreateStaticIImageByData(m_Host.pDisplay, bytes.data(), nSize)
                         : CreateIImageByData(m_Host.pDisplay, bytes.data(), nSize, nullptr, nullptr));
}

// The window

void CCheatingAuth::ShowWindow(bool bWholeQuestion)
{
    m_Host.FireUIEvent(UIE_OnAuthPicLeftChance, "%d", m_Question.nPicturesLeft);
    // The leading 1 opens the window, as the 0 in Update closes it. With 3 attempts allowed and 1
    // used, the third value is 2. The last value is 0 when only the picture is new.
    m_Host.FireUIEvent(UIE_OnOpenCheatingAuthDlg, "%d, %d, %d, %d, %d", 1, m_Question.nSequence,
                       m_Question.nAttemptsAllowed - m_Question.nAttemptsUsed, m_Question.nAttemptsAllowed,
                       bWholeQuestion);
}

void CCheatingAuth::Update(int32_t nElapsedMs)
{
    m_nAgeMs += nElapsedMs;
    // Stops here once the time has run out or an answer is given, so the closing event below is
    // sent once for a question.
    if (m_nTimeLeftMs <= 0)
        return;
    m_nTimeLeftMs -= nElapsedMs;
    if (m_nTimeLeftMs <= 0) {
        m_Host.FireUIEvent(UIE_OnOpenCheatingAuthDlg, "%d, %d, %d, %d, %d", 0, 0, 0, 0, 0);
    } else if (m_Host.pUI && !m_Host.IsWindowOpen(WINDOW_QUESTION)) {
        // The window is gone though time is left, so the content is made again from m_Question,
        // this time with the managed kind of picture.
        LoadContent(EPictureStore::Managed);
        ShowWindow(true);
    }
}

void CCheatingAuth::DrawContent(IDisplay& display, const stRect& rect) const
{
    if (m_nContentKind == CONTENT_PICTURE && m_pPicture) {
        display.FillRect(rect.nX, rect.nY, rect.nWidth, rect.nHeight, COLOUR_WHITE);
        DrawClipped(display, *m_pPicture, rect);
    } else if (m_nContentKind == CONTENT_TEXT && !m_strText.empty()) {
        display.BeginText();
        DrawLabel(display, rect, {}, m_strText.c_str(), COLOUR_WHITE);
        display.EndText();
    }
}

void CCheatingAuth::DrawCountdown(IDisplay& display, const stRect& rect) const
{
    // An answered question, at -1, shows no countdown, while 0 is still drawn.
    if (m_nTimeLeftMs < 0)
        return;
    // 125000 ms gives 125 seconds, shown as 2 minutes and 05 seconds.
    const int32_t nSeconds = m_nTimeLeftMs / 1000;
    char szText[64];
    SafeSprintf(szText, sizeof(szText), Unscramble(SCRAMBLED("剩余时间：%d分%02d秒")), nSeconds / 60, nSeconds % 60);
    DrawLabel(display, rect, {0, rect.nHeight / 2 - LABEL_FONT_SIZE / 2}, szText, COLOUR_COUNTDOWN);
}

// The player's side

std::span<const stQuestionContent> CCheatingAuth::Choices() const
{
    // A view into m_Question, which the next question or sheet overwrites, so it must not be kept.
    return Counted(m_Question.sheet.aChoices, m_Question.sheet.nChoiceCount);
}

stAnswerHead CCheatingAuth::AnswerHead(EAnswerKind eKind) const
{
    return {QUESTION_ASK, m_Question.nSequence, m_Question.nKeyA, m_Question.nKeyB, eKind};
}

int CCheatingAuth::LuaGetChoices(lua_State* L)
{
    if (!m_Host.pScript)
        return LuaPush(L, 0, nullptr);
    // The count pushed is the server's, so it stays 0 when the table is filled with the four
    // lettered choices instead.
    LuaPush(L, Choices().size());
    CLuaTable texts(L);
    for (const stQuestionContent& choice : Choices())
        texts.Append(TextOf(choice.szText));
    if (Choices().empty()) {
        for (const char* pszChoice : LETTERED_CHOICES)
            texts.Append(Unscramble(pszChoice));
    }
    return 2;
}

int CCheatingAuth::LuaChoose(lua_State* L)
{
    const int32_t nChoice = LuaInt(L, 1);
    // Choices count from 0. A false second argument or an index out of range sends nothing, yet
    // the question still ends below.
    if (LuaBool(L, 2) && nChoice >= 0 && nChoice < std::ssize(Choices()))
        SendBody(m_Host.pLoginMgr, MSG_QUESTION, stChoiceAnswer{AnswerHead(ANSWER_CHOICE), nChoice});
    m_nTimeLeftMs = ANSWERED;
    return 0;
}

int CCheatingAuth::LuaAnswerText(lua_State* L)
{
    const std::string_view text = LuaText(L, 1);
    if (text.size() == TYPED_ANSWER_LENGTH) {
        stTypedAnswer answer{AnswerHead(ANSWER_TYPED), {}};
        CopyText(answer.szText, text);
        SendBody(m_Host.pLoginMgr, MSG_QUESTION, answer);
    }
    m_nTimeLeftMs = ANSWERED;
    return 0;
}

int CCheatingAuth::LuaAskNewPicture(lua_State*)
{
    // The count is not lowered here: the server's reply brings the new one to ReplacePicture.
    if (m_Question.nPicturesLeft > 0)
        SendBody(m_Host.pLoginMgr, MSG_QUESTION, stPictureRequest{QUESTION_NEW_PICTURE, m_Question.nSequence});
    return 0;
}

int CCheatingAuth::LuaGetValue(lua_State* L)
{
    return LuaPush(L, m_nScriptValue);
}

int CCheatingAuth::LuaSetValue(lua_State* L)
{
    m_nScriptValue = LuaInt(L, 1);
    return 0;
}

int CCheatingAuth::LuaIsTimedOut(lua_State* L)
{
    return LuaPush(L, m_nAgeMs >= TIMED_OUT_AFTER_MS ? 1 : 0);
}
