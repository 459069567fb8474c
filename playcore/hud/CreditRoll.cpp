/*
 * Reads the credits and their layout from one text file, announces them to the interface and the
 * login events, and rewinds them for Lua. The constructor fills the lines and layout; Update then
 * counts calls until it announces, once. LuaRestart resets the scroll and lets Update announce
 * again.
 */
#include "playcore/hud/CreditRoll.h"

#include "kernel/Text.h"
#include "platform/Files.h"

namespace {

constexpr char CREDITS_FILE[] = "res\\uires\\uifile\\credit.txt";
constexpr size_t MAX_LINE_LENGTH = 255;
constexpr int32_t FRAMES_BEFORE_START = 10;

using Layout = CCreditRoll::stLayout;
// Pairs each scrambled key with the layout field it sets, so a new setting needs only a field and
// a row here.
constexpr std::pair<const char*, int32_t Layout::*> LAYOUT_KEYS[] = {
    {SCRAMBLED("StartX"), &Layout::nStartX},
    {SCRAMBLED("StartY"), &Layout::nStartY},
    {SCRAMBLED("Width"), &Layout::nWidth},
    {SCRAMBLED("Height"), &Layout::nHeight},
    {SCRAMBLED("Font"), &Layout::nFont},
    {SCRAMBLED("FontSize"), &Layout::nFontSize},
    {SCRAMBLED("Red"), &Layout::nRed},
    {SCRAMBLED("Green"), &Layout::nGreen},
    {SCRAMBLED("Blue"), &Layout::nBlue},
    {SCRAMBLED("Alpha"), &Layout::nAlpha},
    {SCRAMBLED("LineHeight"), &Layout::nLineHeight},
    {SCRAMBLED("Speed"), &Layout::nSpeed},
    {SCRAMBLED("LogoX"), &Layout::nLogoX},
    {SCRAMBLED("LogoY"), &Layout::nLogoY},
};

} // namespace

CCreditRoll::CCreditRoll(CGameHost& host)
    : m_Host(host), m_pBackground(MakeImage(host.pDisplay, Unscramble(SCRAMBLED("res\\uires\\credit\\back.png")))),
      m_pLogo(MakeImage(host.pDisplay, Unscramble(SCRAMBLED("res\\uires\\credit\\logo.png"))))
{
    // A file that cannot be read leaves no lines and the default layout.
    for (const std::string& strLine : platform::ReadLines(CREDITS_FILE).value_or(std::vector<std::string>{}))
        ReadLine(ClipText(strLine, MAX_LINE_LENGTH));
}

void CCreditRoll::ReadLine(std::string_view line)
{
    // Any line with an equals sign is a setting and never shown: "Width=400" sets nWidth to 400,
    // and an unknown key is ignored. Other lines are numbered from 0, settings not counted.
    const size_t nEquals = line.find('=');
    if (nEquals == std::string_view::npos) {
        m_vecLines.push_back({std::string(line), static_cast<int32_t>(m_vecLines.size())});
        return;
    }
    for (const auto& [pszKey, pField] : LAYOUT_KEYS) {
        if (line.substr(0, nEquals) == Unscramble(pszKey))
            m_Layout.*pField = LeadingInt(line.substr(nEquals + 1));
    }
}

void CCreditRoll::Update()
{
    if (m_bStarted)
        return;
    // Nine calls return early and the tenth announces. The counter stays at 10, so after
    // LuaRestart the very next call announces.
    m_nFrames = std::min(m_nFrames + 1, FRAMES_BEFORE_START);
    if (m_nFrames < FRAMES_BEFORE_START)
        return;
    m_bStarted = true;
    m_Host.FireUIEvent(UIE_OnOpenCredit, Unscramble(SCRAMBLED("%d")), 0);
    m_Host.module.PostEvent(EVC_LOGIN, EV_LOGIN_CREDITS_STARTED);
}

int CCreditRoll::LuaRestart(lua_State*)
{
    for (stLine& line : m_vecLines)
        line.bShown = true;
    m_Scroll = {0, {m_Layout.nStartX, m_Layout.nStartY}, m_Host.pDevice ? m_Host.pDevice->GetFrameTime() : 0};
    m_bStarted = false;
    return 0;
}
