/*
 * Loads the player's settings, spreads them to the modules they concern, and applies and saves
 * what the scripts have changed in them. Start-up reads the files and the device before it
 * announces anything; the volumes come back later through OnVolumes. ApplyAndSave does the local
 * part, which the answer to the display box runs again, and then sends the two role settings to
 * the server. The server's answers update the same fields the scripts read. A new display mode
 * stays a request, apart from the current one, until the player confirms it.
 */
#include "playcore/settings/SystemConfig.h"

#include "host/IInputMgr.h"
#include "host/ISync.h"
#include "platform/Window.h"
#include "playcore/Live.h"

namespace {

constexpr char KEY_LIMIT_TASK[] = "LimitTask";
constexpr int32_t ASK_FOR_VOLUMES = -1;
constexpr int32_t MAX_VOLUME = 100;
constexpr int32_t WITHOUT_LOCK_CHECK = 1;

// Operations of message 15
constexpr uint8_t ROLE_SET_SWITCH = 43;
constexpr uint8_t ROLE_OPTION = 55;
constexpr uint8_t OPTION_QUERY = 1;
constexpr uint8_t OPTION_SET = 2;

constexpr uint8_t SWITCH_STATE = 5;

#pragma pack(push, 1)
struct stOptionAnswer {
    uint8_t nOperation;
    uint8_t nAccess;
    uint8_t nOption;
    uint8_t nValue;
};

/// Message 124.
struct stSwitchAnswer {
    int16_t nResult;
    uint8_t nKind;
    uint8_t reserved[161];
    uint8_t nSwitch;
};
#pragma pack(pop)
static_assert(offsetof(stSwitchAnswer, nSwitch) == 164);

// A volume outside 0 to 100 leaves the old one standing, while the switch is taken in any case: 1
// and 130 turn the channel on at its previous volume.
void SetChannel(stSoundChannel& channel, int32_t bOn, int32_t nVolume)
{
    channel.bOn = bOn != 0;
    if (nVolume >= 0 && nVolume <= MAX_VOLUME)
        channel.nVolume = nVolume;
}

} // namespace

// Start-up

void CSystemConfig::Initialise()
{
    RegisterFunctions();
    host.RegisterHook(HOOK_BOX_ANSWER, LIVE_HOOK<&CSystemConfig::OnBoxAnswer, stBoxAnswer>);
    Read();
    AnnounceOptions();
    ApplySkillEffects();
    // Without the scripts or the input module, start-up ends here, so neither frame pacing nor the
    // F11 values are passed on.
    if (!host.pScript || !host.module.FindModule<IInputMgr>())
        return;

    if (host.pDisplay)
        host.pDisplay->SetVerticalSync(current.bVerticalSync);
    ApplyFrameLimit();
    host.TellActors(EV_GAME_F11_CUSTOM, current.nLoginF11CustomOne, current.nLoginF11CustomTwo, false);
    host.TellActors(EV_GAME_F11_CUSTOM_USE, current.nLoginF11CustomOneUse, current.nLoginF11CustomTwoUse, false);
    AnnounceF11Mode(current.nLoginF11Mode);
}

void CSystemConfig::Read()
{
    ReadDefaultOptions(defaults);
    // The defaults go in first, so an option missing from the user's file keeps its default.
    current = defaults;
    ReadUserOptions(current);
    hotkeys.Load();
    bLimitTask = ReadUserValue(KEY_LIMIT_TASK, 1) != 0;
    if (IDevice* pDevice = host.pDevice) {
        // The device has the last word on the display, and only for the current values; both mode
        // fields start equal, so no confirmation is pending.
        current.nDisplayMode = nRequestedDisplayMode = pDevice->GetDisplayMode();
        current.bFullScreen = pDevice->IsFullScreen();
        current.bVerticalSync = pDevice->IsVerticalSync();
    }
}

void CSystemConfig::AnnounceOptions()
{
    // First for the present volumes, then for their defaults; see OnVolumes.
    host.module.PostEvent(EVC_SOUND, EV_SOUND_VOLUMES, ASK_FOR_VOLUMES, 0);
    host.module.PostEvent(EVC_SOUND, EV_SOUND_VOLUMES, ASK_FOR_VOLUMES, -1);
    host.module.PostEvent(EVC_SETTINGS, EV_SETTINGS_SELF_NAME, current.nSelfNameMode);
    host.module.PostEvent(EVC_SETTINGS, EV_SETTINGS_OTHER_NAMES, current.nOthersNameMode);
    host.module.PostEvent(EVC_SETTINGS, EV_SETTINGS_MONSTER_NAMES, current.bShowMonsterName);
    host.module.PostEvent(EVC_SETTINGS, EV_SETTINGS_CHAT_TIPS, current.bShowChatTips);
    host.module.PostEvent(EVC_SETTINGS, EV_SETTINGS_COVER, current.bShowCover);
}

void CSystemConfig::AnnounceServerSwitch()
{
    host.TellActors(EV_GAME_SERVER_SWITCH, bServerSwitch);
}

void CSystemConfig::AnnounceF11Mode(int32_t nMode)
{
    host.TellActors(EV_GAME_F11_MODE, nMode);
}

// Applying and saving

void CSystemConfig::ApplySkillEffects() const
{
    if (host.pEffects)
        host.pEffects->HideSkillEffects(!current.bShowSkillEffect);
}

void CSystemConfig::SetFullScreen(bool bOn)
{
    void* hWebHost = host.pDevice ? host.pDevice->GetWebHostWindow() : nullptr;
    const bool bRefused = bOn && hWebHost && platform::IsLiveWindow(hWebHost);
    current.bFullScreen = bOn && !bRefused;
    if (bRefused && host.pHintCenter)
        host.pHintCenter->ShowTip(0, TIP_FREE_TEXT, "%s", "WEB模式下不支持全屏");
}

void CSystemConfig::ApplyAndSave()
{
    ApplyLocally();
    SendServerSwitch();
    if (host.pLoginMgr)
        host.pLoginMgr->SetServerOption(SERVER_OPTION_HIDE_DETAILS, !bAllowDetailInfo, WITHOUT_LOCK_CHECK);
    AnnounceServerSwitch();
}

void CSystemConfig::ApplyLocally()
{
    if (host.pDevice && host.pUI)
        ApplyDisplay(*host.pDevice);
    ApplyFrameLimit();
    WriteUserOptions(current, EOptionGroup::General);
    host.module.PostEvent(EVC_SOUND, EV_SOUND_SAVE_VOLUMES);
}

void CSystemConfig::ApplyDisplay(IDevice& device)
{
    // Resetting the device is spared when nothing differs. This also ends the round after the
    // player keeps a mode, because the device already runs it.
    if (device.GetDisplayMode() == nRequestedDisplayMode && device.IsFullScreen() == current.bFullScreen &&
        device.IsVerticalSync() == current.bVerticalSync)
        return;
    device.SetDisplayMode(nRequestedDisplayMode);
    device.SetFullScreen(current.bFullScreen);
    device.SetVerticalSync(current.bVerticalSync);
    device.ApplyMode();
    device.ResetDevice(true);
    current.bFullScreen = device.IsFullScreen(); // it may have refused
    host.FitToDevice(device);
    // With mode 2 confirmed and 5 requested, the box appears. A refusal sets the request back to 2
    // and applies again; both are then 2, so no second box opens.
    if (current.nDisplayMode != nRequestedDisplayMode)
        host.ShowBox(Unscramble(SCRAMBLED("是否保留当前的显示设置？")), Unscramble(SCRAMBLED("显示设置")),
                     BOX_KEEP_DISPLAY_MODE);
}

// Vertical sync paces the frames; without it the main loop must.
void CSystemConfig::ApplyFrameLimit() const
{
    IKernel* pKernel = host.module.GetHost();
    // The two flags must be opposites, so equal ones mean the kernel is not set for the present
    // vertical sync.
    if (pKernel && pKernel->IsFrameLimited() == current.bVerticalSync)
        pKernel->SetFrameLimited(!current.bVerticalSync);
}

int32_t CSystemConfig::OnBoxAnswer(stBoxAnswer& answer, IControl*)
{
    if (answer.nBoxKind != BOX_KEEP_DISPLAY_MODE)
        return 0;
    if (answer.nAnswer)
        current.nDisplayMode = nRequestedDisplayMode;
    else
        nRequestedDisplayMode = current.nDisplayMode;
    ApplyLocally();
    return 0;
}

void CSystemConfig::SendServerSwitch() const
{
    if (!host.pLoginNet)
        return;
    // The network takes as many bytes as the message's longest form has.
    std::vector<uint8_t> vecBody = {ROLE_SET_SWITCH, bServerSwitch};
    // The added bytes are zero; the stamps below likewise stay 0 without a sync module.
    vecBody.resize(SEND_BUFFER_SIZE);
    int32_t nSyncA = 0;
    int32_t nSyncB = 0;
    if (auto* pSync = host.module.FindModule<ISync>())
        pSync->GetSendStamp(&nSyncA, &nSyncB, true);
    host.pLoginNet->SendWithSession(0, MSG_ROLE_OPERATION, vecBody.data(), SEND_TIMEOUT_MS, nSyncA, nSyncB);
}

void CSystemConfig::SaveF11Custom()
{
    if (host.pDevice)
        WriteUserOptions(current, EOptionGroup::F11Custom);
    host.TellActors(EV_GAME_F11_CUSTOM, current.nLoginF11CustomOne, current.nLoginF11CustomTwo, true);
}

void CSystemConfig::SaveF11Use()
{
    if (host.pDevice)
        WriteUserOptions(current, EOptionGroup::F11Use);
    host.TellActors(EV_GAME_F11_CUSTOM_USE, current.nLoginF11CustomOneUse, current.nLoginF11CustomTwoUse, true);
}

void CSystemConfig::SaveTaskLimit() const
{
    WriteUserValue(KEY_LIMIT_TASK, bLimitTask);
}

// What the host and the server tell

int32_t CSystemConfig::OnVolumes(const stEvent* pEvent)
{
    // The order of arrival alone decides where an answer goes: the first to the present values,
    // the second to the defaults. Swapping the two questions in AnnounceOptions would swap the
    // results.
    stOptions* const apAskedFor[] = {&current, &defaults};
    // A first parameter of -1 is a question, not an answer, and must not use up a place. After two
    // answers, further ones pass by untouched.
    if (IntParam(pEvent, 0) == ASK_FOR_VOLUMES || m_nVolumeAnswers == std::ssize(apAskedFor))
        return EVENT_CONTINUE;
    stOptions& options = *apAskedFor[m_nVolumeAnswers++];
    SetChannel(options.music, IntParam(pEvent, 2), IntParam(pEvent, 1));
    SetChannel(options.effects, IntParam(pEvent, 0), IntParam(pEvent, 3));
    return EVENT_HANDLED;
}

int32_t CSystemConfig::OnServerSwitch(const stEvent* pEvent)
{
    const auto* pAnswer = BodyOf<stSwitchAnswer>(pEvent);
    if (pAnswer && pAnswer->nResult == 0 && pAnswer->nKind == SWITCH_STATE) {
        bServerSwitch = pAnswer->nSwitch == 1;
        AnnounceServerSwitch();
    }
    return EVENT_CONTINUE;
}

int32_t CSystemConfig::OnServerOption(const stEvent* pEvent)
{
    const auto* pAnswer = BodyOf<stOptionAnswer>(pEvent);
    if (!pAnswer || pAnswer->nOperation != ROLE_OPTION || pAnswer->nOption != SERVER_OPTION_HIDE_DETAILS ||
        (pAnswer->nAccess != OPTION_QUERY && pAnswer->nAccess != OPTION_SET))
        return EVENT_CONTINUE;
    // The server's flag hides and ours allows, so 0 becomes true and 1 false. A larger value
    // changes nothing, yet the message still counts as handled.
    if (pAnswer->nValue <= 1)
        bAllowDetailInfo = pAnswer->nValue == 0;
    return EVENT_HANDLED;
}

int32_t CSystemConfig::OnDeviceReset(const stEvent*)
{
    if (auto* pDevice = host.module.FindModule<IDevice>()) {
        pDevice->ResetDevice(false);
        host.FitToDevice(*pDevice);
        // The device may have come back in another mode; without this the next apply would switch
        // it to the old request.
        nRequestedDisplayMode = pDevice->GetDisplayMode();
    }
    return EVENT_CONTINUE;
}
