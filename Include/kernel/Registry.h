#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

struct stRegistryEntry {
    int32_t nKey;
    int32_t nFirstValue;
    char szName[256];
    char szDescription[64];
    int32_t nSecondValue;
};

/// Named entries that any thread may add and remove. Hold the mutex to read them.
extern std::vector<stRegistryEntry> g_vecRegistry;
extern std::mutex g_hRegistryMutex;

/// Appends, also when the key is there already. The context is not used.
void RegistryAdd(const void* pContext, int32_t nKey, int32_t nFirstValue, const char* pszName, int32_t nSecondValue,
                 const char* pszDescription);

/// Removes the oldest entry with the key. Entries with key 0 stay for good.
void RegistryRemove(const void* pContext, int32_t nKey);
