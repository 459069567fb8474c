#pragma once

#include "playcore/settings/Hotkeys.h"
#include "playcore/settings/Options.h"

/// The server option that keeps other players from seeing the role's details.
constexpr int32_t SERVER_OPTION_HIDE_DETAILS = 1;

/// The player's settings. The scripts change the values (SystemConfigLua.cpp); this class reads, applies and saves
/// them.
class CSystemConfig : public CSingleton<CSystemConfig> {
public:
    explicit CSystemConfig(CGameHost& gameHost) : host(gameHost) {}

    CGameHost& host;
    stOptions current;
    stOptions defaults;
    CHotkeys hotkeys{host};
    int32_t nRequestedDisplayMode = 0; ///< becomes the current one when the player has confirmed it
    bool bServerSwitch = true;
    bool bAllowDetailInfo = false;
    bool bLimitTask = false;

    /// Registers with the interface, reads the files, and tells every module that a setting concerns.
    void Initialise();
    void ApplyAndSave();
    void SaveF11Custom();
    void SaveF11Use();
    void SaveTaskLimit() const;
    void ApplySkillEffects() const;
    /// Clears the flag again, with a tip, while the game runs inside a web page.
    void SetFullScreen(bool bOn);

    int32_t OnVolumes(const stEvent* pEvent);
    int32_t OnServerSwitch(const stEvent* pEvent);
    int32_t OnServerOption(const stEvent* pEvent);
    int32_t OnDeviceReset(const stEvent* pEvent);

private:
    void RegisterFunctions();
    void Read();
    void AnnounceOptions();
    void AnnounceServerSwitch();
    void AnnounceF11Mode(int32_t nMode);
    void ApplyLocally();
    void ApplyDisplay(IDevice& device);
    void ApplyFrameLimit() const;
    void SendServerSwitch() const;
    int32_t OnBoxAnswer(stBoxAnswer& answer, IControl*);

    int32_t m_nVolumeAnswers = 0;
};
