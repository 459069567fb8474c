#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Numbers under text keys, in "RoleConfig.txt". Several clients may share the file, so it is read for every access.
class CRoleConfig {
public:
    /// False when the file cannot be read; a missing one is created.
    bool Load();
    /// The first entry with that key, or 0.
    int32_t Get(const char* pszKey);
    /// Changes every entry with that key. False when the file could not be rewritten, or cannot hold the key.
    bool Set(const char* pszKey, int32_t nValue);

private:
    struct stEntry {
        std::string strKey;
        int32_t nValue;
    };

    bool Save() const;

    std::vector<stEntry> m_vecEntries; ///< in the file's order
};
