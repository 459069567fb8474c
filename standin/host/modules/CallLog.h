#pragma once

#include "kernel/Text.h"
#include "standin/host/Recording.h"

#include <string>

using Calls = std::vector<std::string>;

/// Keeps what a stand-in was told to do as lines that a test compares: "Follow 7 1 1".
struct stCallLog {
    TRecord<std::string> calls;

    PRINTF_FORMAT(2, 3) void Note(const char* pszFormat, ...)
    {
        if (!CRecording::IsOn())
            return;
        va_list args;
        va_start(args, pszFormat);
        calls.Add(FormatV(pszFormat, args));
        va_end(args);
    }
};

/// The value under a key, or null.
template <class TMap, class TKey>
auto* Lookup(TMap& map, const TKey& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class TMap, class TKey>
typename TMap::mapped_type LookupOr(const TMap& map, const TKey& key, typename TMap::mapped_type fallback = {})
{
    const auto* pValue = Lookup(map, key);
    return pValue ? *pValue : fallback;
}

template <class TMap, class TKey>
const char* LookupText(const TMap& map, const TKey& key)
{
    const std::string* pText = Lookup(map, key);
    return pText ? pText->c_str() : nullptr;
}
