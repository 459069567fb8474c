/*
 * Keeps number settings as key=value lines of one text file. Get and Set each load the file anew
 * before they search the entries, and Set then writes the whole list back, so that earlier changes
 * by other clients survive.
 */
#include "playcore/settings/RoleConfig.h"

#include "kernel/Text.h"
#include "platform/Files.h"

#include <algorithm>

namespace {

constexpr char CONFIG_FILE[] = "RoleConfig.txt";
constexpr size_t MAX_KEY_LENGTH = 255;

// Keys are clipped alike when loaded and when looked up; otherwise a key of 300 characters would
// never match its stored 255.
std::string_view StoredKey(std::string_view key)
{
    return ClipText(key, MAX_KEY_LENGTH);
}

} // namespace

bool CRoleConfig::Load()
{
    const auto lines = platform::ReadLines(CONFIG_FILE);
    if (!lines) {
        platform::AppendToFile(CONFIG_FILE, ""); // creates it, and cannot harm one that is there
        return false;
    }
    m_vecEntries.clear();
    for (const std::string_view line : *lines) {
        const size_t nEquals = line.find('=');
        // A line without '=' is dropped here, so the next Save removes it from the file.
        if (nEquals != std::string_view::npos)
            m_vecEntries.push_back(
                {std::string(StoredKey(line.substr(0, nEquals))), LeadingInt(line.substr(nEquals + 1))});
    }
    return true;
}

int32_t CRoleConfig::Get(const char* pszKey)
{
    if (!Load() || !pszKey)
        return 0;
    const auto found = std::ranges::find(m_vecEntries, StoredKey(pszKey), &stEntry::strKey);
    return found != m_vecEntries.end() ? found->nValue : 0;
}

bool CRoleConfig::Set(const char* pszKey, int32_t nValue)
{
    // An '=' would end the key early on the next load, and a line break would split the entry in
    // two.
    if (!pszKey || std::strpbrk(pszKey, "=\r\n"))
        return false;
    // A file that is there but cannot be read would lose its other keys.
    if (!Load() && platform::FileSize(CONFIG_FILE).value_or(0) > 0)
        return false;

    const std::string_view key = StoredKey(pszKey);
    if (std::ranges::count(m_vecEntries, key, &stEntry::strKey) == 0)
        m_vecEntries.push_back({std::string(key), nValue});
    for (stEntry& entry : m_vecEntries) {
        if (entry.strKey == key)
            entry.nValue = nValue;
    }
    return Save();
}

bool CRoleConfig::Save() const
{
    std::string strText;
    for (const stEntry& entry : m_vecEntries)
        strText += entry.strKey + '=' + std::to_string(entry.nValue) + "\r\n";
    return platform::WriteWholeFile(CONFIG_FILE, strText);
}
