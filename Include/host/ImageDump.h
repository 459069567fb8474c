#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

struct stImageHandle {
    int32_t nNumber;
    uint8_t reserved[36];
};

struct stImageDumpEntry {
    stImageHandle hImage;
    int32_t nResId;
    int32_t nResType;
    char szPath[260];
    bool bDelayLoaded;
    bool bFreeHandle;
    bool bValidRes;
};
static_assert(sizeof(stImageDumpEntry) == 312);

struct stTextureDumpEntry {
    int32_t nTexture;
    int32_t nResId;
    int32_t nResType;
    char szPath[260];
    uint32_t dwVideoMemory;
    stImageHandle hImage;
    bool bUsed;
    bool bFreeHandle;
    bool bValidRes;
};
static_assert(sizeof(stTextureDumpEntry) == 320);

/// Handed to each module that holds images: it writes its own part to the file and adds its entries to the lists.
struct stImageDump {
    FILE* pFile = nullptr;
    std::vector<stImageDumpEntry> vecImages;
    std::vector<stTextureDumpEntry> vecTextures;
};
