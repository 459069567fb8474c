#pragma once

#include "platform/Socket.h"

#include <cstddef>
#include <cstdint>

constexpr uint32_t UPDATE_CODE_ENTRY_LIST = 101;
constexpr uint32_t UPDATE_ENTRY_MIRRORS = 1001;

struct stUpdateText {
    uint32_t nLength;
    char szText[80];
};

/// A server that the updater downloads from.
struct stUpdateMirror {
    platform::Ipv4 nAddress;
    uint32_t nValue;
};

struct stUpdateEntry {
    uint32_t nKind;
    uint32_t nValue;
};

/// The update server's reply as the updater reads it: numbers in host order, texts terminated.
/// The client itself reads only the newest version.
struct stUpdateInfo {
    uint32_t nCode;
    uint32_t anUpdaterValues[2];
    uint32_t nNewestVersion;
    uint32_t nUpdaterValue;
    stUpdateText aTexts[2];
    stUpdateMirror aMirrors[3];
    uint32_t nEntryCount; ///< this and the entries come only with UPDATE_CODE_ENTRY_LIST
    stUpdateEntry aEntries[128];
};
static_assert(offsetof(stUpdateInfo, aMirrors) == 188 && offsetof(stUpdateInfo, nEntryCount) == 212);
static_assert(sizeof(stUpdateInfo) == 1240);
