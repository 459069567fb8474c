#include "kernel/Registry.h"

#include "kernel/Wire.h"

std::vector<stRegistryEntry> g_vecRegistry;
std::mutex g_hRegistryMutex;

void RegistryAdd(const void* /*pContext*/, int32_t nKey, int32_t nFirstValue, const char* pszName, int32_t nSecondValue,
                 const char* pszDescription)
{
    stRegistryEntry entry{.nKey = nKey, .nFirstValue = nFirstValue, .nSecondValue = nSecondValue};
    CopyText(entry.szName, OrEmpty(pszName));
    CopyText(entry.szDescription, OrEmpty(pszDescription));
    const std::lock_guard lock(g_hRegistryMutex);
    g_vecRegistry.push_back(entry);
}

void RegistryRemove(const void* /*pContext*/, int32_t nKey)
{
    const std::lock_guard lock(g_hRegistryMutex);
    const auto it = std::ranges::find(g_vecRegistry, nKey, &stRegistryEntry::nKey);
    if (nKey != 0 && it != g_vecRegistry.end())
        g_vecRegistry.erase(it);
}
