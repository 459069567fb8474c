/*
 * Maps named values in an ini section to the fields of the options through one table, which serves
 * both reading and writing. The defaults file and the user file share the same reading code;
 * saving goes to the user file alone, one group at a time. Single values can also be read and
 * written by key, in the same section.
 */
#include "playcore/settings/Options.h"

#include "platform/Profile.h"

namespace {

// Both paths are relative, so they depend on the working directory of the process.
constexpr char DEFAULTS_FILE[] = ".\\config\\systemconfig.ini";
constexpr char USER_FILE[] = ".\\systemconfig.ini";
constexpr char SECTION[] = "SystemConfig";

// Ties a key to a field by a pointer to member, so a new option needs only a new row. A row that
// names no group is saved with the general ones.
struct stStoredOption {
    const char* pszKey;
    int32_t stOptions::*pField;
    EOptionGroup eGroup = EOptionGroup::General;
    bool bSwitch = false;
};

constexpr stStoredOption STORED_OPTIONS[] = {
    {"nSelfNameMode", &stOptions::nSelfNameMode},
    {"nOthersNameMode", &stOptions::nOthersNameMode},
    {"nLoginF11Mode", &stOptions::nLoginF11Mode},
    {"nLoginF11CustomOne", &stOptions::nLoginF11CustomOne, EOptionGroup::F11Custom},
    {"nLoginF11CustomTwo", &stOptions::nLoginF11CustomTwo, EOptionGroup::F11Custom},
    {"nLoginF11CustomOneUse", &stOptions::nLoginF11CustomOneUse, EOptionGroup::F11Use},
    {"nLoginF11CustomTwoUse", &stOptions::nLoginF11CustomTwoUse, EOptionGroup::F11Use},
    {.pszKey = "IsShowMonsterName", .pField = &stOptions::bShowMonsterName, .bSwitch = true},
    {.pszKey = "IsShowChatPPTips", .pField = &stOptions::bShowChatTips, .bSwitch = true},
    {.pszKey = "IsShowCover", .pField = &stOptions::bShowCover, .bSwitch = true},
    {.pszKey = "IsShowSkillEffect", .pField = &stOptions::bShowSkillEffect, .bSwitch = true},
};

void ReadOptions(const char* pszFile, stOptions& options)
{
    for (const stStoredOption& stored : STORED_OPTIONS) {
        // The field's present value is the fallback, so a missing key changes nothing. Reading the
        // defaults first and the user file second therefore lets the user's values win and keeps
        // the rest.
        const int32_t nValue = platform::ProfileInt(pszFile, SECTION, stored.pszKey, options.*stored.pField);
        // A switch is brought to 0 or 1, so a stored 5 becomes 1; other values are taken without a
        // range check.
        options.*stored.pField = stored.bSwitch ? nValue != 0 : nValue;
    }
}

} // namespace

void ReadDefaultOptions(stOptions& options)
{
    ReadOptions(DEFAULTS_FILE, options);
}

void ReadUserOptions(stOptions& options)
{
    ReadOptions(USER_FILE, options);
}

void WriteUserOptions(const stOptions& options, EOptionGroup eGroup)
{
    for (const stStoredOption& stored : STORED_OPTIONS) {
        // Options of other groups are not written, so unsaved changes to them stay out of the
        // file.
        if (stored.eGroup == eGroup)
            WriteUserValue(stored.pszKey, options.*stored.pField);
    }
}

int32_t ReadUserValue(const char* pszKey, int32_t nDefault)
{
    return platform::ProfileInt(USER_FILE, SECTION, pszKey, nDefault);
}

// Writes into the same section as the options, so a key used here must not match one in the table.
void WriteUserValue(const char* pszKey, int32_t nValue)
{
    platform::SetProfileInt(USER_FILE, SECTION, pszKey, nValue);
}
