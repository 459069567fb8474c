#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Windows profile (INI) files. Sections and keys match in any case. A relative path starts in the working directory,
/// also when it is a bare name. A null section or key is never found and never written.
namespace platform {

/// The number that the value begins with (0 when it is no number); the default when the key is absent or empty.
int32_t ProfileInt(std::string_view path, const char* pszSection, const char* pszKey, int32_t nDefault);

/// The value without the blanks or the pair of quotes around it; the default when the key is absent.
std::string ProfileString(std::string_view path, const char* pszSection, const char* pszKey,
                          const char* pszDefault = "");

/// Both keep the file's other keys, and create the file and the section when they are missing.
bool SetProfileInt(std::string_view path, const char* pszSection, const char* pszKey, int32_t nValue);
bool SetProfileString(std::string_view path, const char* pszSection, const char* pszKey, const char* pszValue);

/// False for texts that would be read back as some other entry, such as a value with a line break. Those are refused.
bool IsProfileEntry(const char* pszSection, const char* pszKey, const char* pszValue);

} // namespace platform
