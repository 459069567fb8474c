#pragma once

#include <cstdint>

struct stSoundChannel {
    bool bOn = false;
    int32_t nVolume = 0; ///< 0 to 100
};

/// What the settings window shows. One set holds the present values, another the defaults.
struct stOptions {
    // The device keeps these.
    int32_t nDisplayMode = 0;
    bool bFullScreen = false;
    bool bVerticalSync = false;

    // These are in the settings files.
    int32_t nSelfNameMode = 1;
    int32_t nOthersNameMode = 1;
    int32_t nLoginF11Mode = 1;
    int32_t nLoginF11CustomOne = 1; ///< five switches, the first in bit 4
    int32_t nLoginF11CustomTwo = 1;
    int32_t nLoginF11CustomOneUse = 1;
    int32_t nLoginF11CustomTwoUse = 1;
    int32_t bShowMonsterName = 1;
    int32_t bShowChatTips = 1;
    int32_t bShowCover = 1;
    int32_t bShowSkillEffect = 1;

    // The sound module keeps these.
    stSoundChannel music;
    stSoundChannel effects;
};

/// The options that are saved together.
enum class EOptionGroup { General, F11Custom, F11Use };

/// The defaults file, and the user's file over it. What is absent keeps its value.
void ReadDefaultOptions(stOptions& options);
void ReadUserOptions(stOptions& options);
void WriteUserOptions(const stOptions& options, EOptionGroup eGroup);

// Single values of the user's file. A write keeps the other keys, and its failure is ignored.
int32_t ReadUserValue(const char* pszKey, int32_t nDefault);
void WriteUserValue(const char* pszKey, int32_t nValue);
