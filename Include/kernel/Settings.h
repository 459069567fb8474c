#pragma once

#include "kernel/Scramble.h"

#include <string>

/// A text that an installation can change in `config\modules.ini` under the working directory.
struct stSetting {
    const char* pszSection;
    const char* pszKey;
    const char* pszScrambledDefault;
};

/// The file's value, or the default when the file or the key is missing. Reads the file: not for every frame.
std::string ReadSetting(const stSetting& setting);

/// Whether the file that a marker setting names is in the working directory.
bool IsMarkerPresent(const stSetting& marker);

inline constexpr stSetting SETTING_DEBUG_MARKER{"Markers", "Debug", SCRAMBLED("#80917")};
inline constexpr stSetting SETTING_PROBE_MARKER{"Markers", "Probe", SCRAMBLED("#PROBE#")};
inline constexpr stSetting SETTING_DISPLAY_TOGGLES_MARKER{"Markers", "DisplayToggles", SCRAMBLED("#op80917")};
inline constexpr stSetting SETTING_RING_STATISTICS_MARKER{"Markers", "RingStatistics", SCRAMBLED("#trc#80917")};

// The keys have 16 bytes and must be those of the gateway.
inline constexpr stSetting SETTING_NETBAR_GATEWAY{"NetBar", "Gateway", SCRAMBLED("localhost")};
inline constexpr stSetting SETTING_NETBAR_KEY{"NetBar", "Key", SCRAMBLED("Wobe#Pin#Sauce##")};
inline constexpr stSetting SETTING_NETBAR_ANSWER_KEY{"NetBar", "AnswerKey", SCRAMBLED("Lark#Tin#Gravy##")};

// The crash reporter opens the crash archive with the same password.
inline constexpr stSetting SETTING_LOG_ARCHIVE_PASSWORD{"Crash", "LogArchivePassword",
                                                        SCRAMBLED("~&*((^^+qwd77''5*~~~bk9933h871620VN(b(^xp77^^**ss")};
inline constexpr stSetting SETTING_CRASH_ARCHIVE_PASSWORD{"Crash", "CrashArchivePassword", SCRAMBLED("qfz")};

inline constexpr stSetting SETTING_REPORT_RECIPIENT_NAME{"ErrorReport", "RecipientName", SCRAMBLED("Client team")};
inline constexpr stSetting SETTING_REPORT_RECIPIENT_ADDRESS{"ErrorReport", "RecipientAddress",
                                                            SCRAMBLED("errors@localhost")};
