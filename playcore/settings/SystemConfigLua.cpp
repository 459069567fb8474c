/*
 * Gives the scripts their functions for reading and changing the settings held by CSystemConfig.
 * Argument 1 is either a question, for the present or the default value, or a new value; NewValue
 * and Asked tell these apart for nearly all the settings. Changes go into the current options in
 * memory. Some are also announced at once, but files, display mode and server wait for the apply
 * and save functions. The table at the end binds the script names to their functions.
 */
#include "playcore/Live.h"
#include "playcore/settings/SystemConfig.h"

// One function both reads and sets a setting, by its first argument. Most answer with the value as it then stands.

namespace {

constexpr int32_t ASK_CURRENT = -1;
constexpr int32_t ASK_DEFAULT = -2;
constexpr int32_t KEEP_VOLUME = -1;
constexpr int32_t LAST_F11_MODE = 2;
constexpr int F11_SWITCH_COUNT = 5;

using Field = int32_t stOptions::*;

/// Nothing when the script only asks.
std::optional<int32_t> NewValue(lua_State* L)
{
    // Consequently -1 and -2 can never be stored through this path.
    const int32_t nValue = LuaInt(L, 1);
    return nValue == ASK_CURRENT || nValue == ASK_DEFAULT ? std::nullopt : std::optional(nValue);
}

// After a change this gives the current set, so the setters answer with what was stored.
const stOptions& Asked(const CSystemConfig& config, lua_State* L)
{
    return LuaInt(L, 1) == ASK_DEFAULT ? config.defaults : config.current;
}

// The display

int DisplayMode(CSystemConfig& config, lua_State* L)
{
    // Only the request changes. With mode 2 current and 5 set, the answer is still 2 until the
    // player confirms.
    config.nRequestedDisplayMode = NewValue(L).value_or(config.nRequestedDisplayMode);
    return LuaPush(L, Asked(config, L).nDisplayMode);
}

int Windowed(CSystemConfig& config, lua_State* L)
{
    // The argument means windowed, the field full screen, hence both negations. SetFullScreen may
    // refuse, so setting 0 can still answer 1.
    if (const auto value = NewValue(L))
        config.SetFullScreen(*value == 0);
    return LuaPush(L, int{!Asked(config, L).bFullScreen});
}

int VerticalSync(CSystemConfig& config, lua_State* L)
{
    if (const auto value = NewValue(L))
        config.current.bVerticalSync = *value != 0;
    return LuaPush(L, int{Asked(config, L).bVerticalSync});
}

// What the scene shows

template <Field FIELD>
int Number(CSystemConfig& config, lua_State* L)
{
    config.current.*FIELD = NewValue(L).value_or(config.current.*FIELD);
    return LuaPush(L, Asked(config, L).*FIELD);
}

template <Field FIELD>
int Switch(CSystemConfig& config, lua_State* L)
{
    // Whatever is not 0 counts as on: 5 is stored as 1.
    if (const auto value = NewValue(L))
        config.current.*FIELD = *value != 0;
    return LuaPush(L, Asked(config, L).*FIELD);
}

/// A change shows at once, before it is saved.
template <auto ACCESS, ESettingsEvent EVENT>
int Announced(CSystemConfig& config, lua_State* L)
{
    // The value travels in the event, since ACCESS stores it only afterwards.
    if (const auto value = NewValue(L))
        config.host.module.PostEvent(EVC_SETTINGS, EVENT, *value);
    return ACCESS(config, L);
}

int ShowSkillEffect(CSystemConfig& config, lua_State* L)
{
    // Determined before Switch pushes its result: on an empty stack, that result would itself
    // become argument 1.
    const bool bChanges = NewValue(L).has_value();
    const int nResults = Switch<&stOptions::bShowSkillEffect>(config, L);
    if (bChanges)
        config.ApplySkillEffects();
    return nResults;
}

int F11Mode(CSystemConfig& config, lua_State* L)
{
    // Questions are negative, so the range check also keeps them from being stored. A mode of 3 is
    // ignored and the old one answered.
    if (const int32_t nMode = LuaInt(L, 1); nMode >= 0 && nMode <= LAST_F11_MODE)
        config.current.nLoginF11Mode = nMode;
    return LuaPush(L, Asked(config, L).nLoginF11Mode);
}

/// The first switch comes as a number, because it doubles as the question; the other four are booleans.
template <Field FIELD>
int F11Switches(CSystemConfig& config, lua_State* L)
{
    // Setting answers with one number, the new mask; asking answers with five booleans.
    if (const auto first = NewValue(L)) {
        auto dwMask = static_cast<uint32_t>(*first);
        // Each step shifts the mask and adds a switch. 1, true, false, true, false gives 1, 3, 6,
        // 13, 26, so the first switch ends in bit 4.
        for (int nArg = 2; nArg <= F11_SWITCH_COUNT; ++nArg)
            dwMask = dwMask * 2 + LuaBool(L, nArg);
        return LuaPush(L, config.current.*FIELD = static_cast<int32_t>(dwMask));
    }
    const int32_t nMask = Asked(config, L).*FIELD;
    // Reads from bit 4 down to restore the arguments' order: 26 gives true, true, false, true,
    // false.
    for (int nBit = F11_SWITCH_COUNT - 1; nBit >= 0; --nBit)
        lua_pushboolean(L, nMask >> nBit & 1);
    return F11_SWITCH_COUNT;
}

// Sound

template <stSoundChannel stOptions::*CHANNEL>
int Sound(CSystemConfig& config, lua_State* L)
{
    if (const auto value = NewValue(L)) {
        stOptions& options = config.current;
        stSoundChannel& changed = options.*CHANNEL;
        changed.bOn = *value != 0;
        // A volume of -1 switches the channel without touching its loudness.
        if (LuaInt(L, 2) != KEEP_VOLUME)
            changed.nVolume = LuaInt(L, 2);
        // The event sets both channels together, so the other one is sent along with its stored
        // switch; the changed one sends the script's own number.
        const auto switchOf = [&](const stSoundChannel& channel) {
            return &channel == &changed ? *value : channel.bOn;
        };
        config.host.module.PostEvent(EVC_SOUND, EV_SOUND_SET_VOLUMES, switchOf(options.music), options.music.nVolume,
                                     switchOf(options.effects), options.effects.nVolume);
    }
    const stSoundChannel& channel = Asked(config, L).*CHANNEL;
    return LuaPush(L, int{channel.bOn}, channel.nVolume);
}

// The rest

/// The server keeps these; their default is on, and setting one gives no result.
template <bool CSystemConfig::*FIELD>
int RoleSwitch(CSystemConfig& config, lua_State* L)
{
    const auto value = NewValue(L);
    if (!value)
        return LuaPush(L, int{LuaInt(L, 1) == ASK_DEFAULT || config.*FIELD});
    // Only 1 turns it on; 2 turns it off. The server learns of it with the next ApplyAndSave.
    config.*FIELD = *value == 1;
    return 0;
}

template <void (CSystemConfig::*ACTION)()>
int Run(CSystemConfig& config, lua_State*)
{
    (config.*ACTION)();
    return 0;
}

int IsTaskLimit(CSystemConfig& config, lua_State* L)
{
    lua_pushinteger(L, config.bLimitTask);
    return 1;
}

int ChangeTaskLimit(CSystemConfig& config, lua_State* L)
{
    // Changes the flag in memory; SaveTaskLimit writes it to the user's file.
    config.bLimitTask = LuaInt(L, 1) != 0;
    return 0;
}

// Scripts call by these names, so an entry must not be renamed or dropped without changing them
// too.
constexpr stLuaFunction FUNCTIONS[] = {
    {SCRAMBLED("lua_CfgDisplayMode"), LIVE_LUA<DisplayMode>},
    {SCRAMBLED("lua_CfgWindowed"), LIVE_LUA<Windowed>},
    {SCRAMBLED("lua_CfgSelfName"), LIVE_LUA<Announced<Number<&stOptions::nSelfNameMode>, EV_SETTINGS_SELF_NAME>>},
    {SCRAMBLED("lua_CfgOthersName"), LIVE_LUA<Announced<Number<&stOptions::nOthersNameMode>, EV_SETTINGS_OTHER_NAMES>>},
    {SCRAMBLED("lua_CfgF11Mode"), LIVE_LUA<F11Mode>},
    {SCRAMBLED("lua_CfgF11CustomOne"), LIVE_LUA<F11Switches<&stOptions::nLoginF11CustomOne>>},
    {SCRAMBLED("lua_CfgF11CustomTwo"), LIVE_LUA<F11Switches<&stOptions::nLoginF11CustomTwo>>},
    {SCRAMBLED("lua_CfgF11CustomOneUse"), LIVE_LUA<Number<&stOptions::nLoginF11CustomOneUse>>},
    {SCRAMBLED("lua_CfgF11CustomTwoUse"), LIVE_LUA<Number<&stOptions::nLoginF11CustomTwoUse>>},
    {SCRAMBLED("lua_CfgMonsterName"),
     LIVE_LUA<Announced<Switch<&stOptions::bShowMonsterName>, EV_SETTINGS_MONSTER_NAMES>>},
    {SCRAMBLED("lua_CfgChatTips"), LIVE_LUA<Announced<Switch<&stOptions::bShowChatTips>, EV_SETTINGS_CHAT_TIPS>>},
    {SCRAMBLED("lua_CfgCover"), LIVE_LUA<Announced<Switch<&stOptions::bShowCover>, EV_SETTINGS_COVER>>},
    {SCRAMBLED("lua_CfgSkillEffect"), LIVE_LUA<ShowSkillEffect>},
    {SCRAMBLED("lua_CfgMusic"), LIVE_LUA<Sound<&stOptions::music>>},
    {SCRAMBLED("lua_CfgSoundEffects"), LIVE_LUA<Sound<&stOptions::effects>>},
    {SCRAMBLED("lua_CfgVerticalSync"), LIVE_LUA<VerticalSync>},
    {SCRAMBLED("lua_CfgOpen"), LuaDoNothing},
    {SCRAMBLED("lua_CfgApply"), LIVE_LUA<Run<&CSystemConfig::ApplyAndSave>>},
    {SCRAMBLED("lua_CfgSaveF11Custom"), LIVE_LUA<Run<&CSystemConfig::SaveF11Custom>>},
    {SCRAMBLED("lua_CfgSaveF11Use"), LIVE_LUA<Run<&CSystemConfig::SaveF11Use>>},
    {SCRAMBLED("lua_CfgCancel"), LuaDoNothing},
    {SCRAMBLED("lua_CfgServerSwitch"), LIVE_LUA<RoleSwitch<&CSystemConfig::bServerSwitch>>},
    {"AllowDetailInfo", LIVE_LUA<RoleSwitch<&CSystemConfig::bAllowDetailInfo>>},
    {"lua_IsTaskLimit", LIVE_LUA<IsTaskLimit>},
    {"lua_ChangeTaskLimit", LIVE_LUA<ChangeTaskLimit>},
    {"lua_TranslateKeyValueToString", CHotkeys::LuaGetKeyText},
    {"lua_LoadCustomHotkey", LIVE_LUA<&CHotkeys::LuaGetCodes>},
    {"lua_SetChangingHotkeyIdx", LIVE_LUA<&CHotkeys::LuaSetChangingSlot>},
    {"lua_GetHotkeyMappingFunc", LIVE_LUA<&CHotkeys::LuaFindSlot>},
    {"lua_ClearHotkey", LIVE_LUA<&CHotkeys::LuaClear>},
    {"lua_SetCurHotkey", LIVE_LUA<&CHotkeys::LuaSetChanging>},
};

} // namespace

void CSystemConfig::RegisterFunctions()
{
    RegisterLuaFunctions<FUNCTIONS>(host.pUI, host.module.GetId());
}
