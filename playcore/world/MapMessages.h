#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct stMapAddress {
    uint16_t nGroup;
    uint16_t nNumber;
};

/// The role is in the world (message 3). Most of it is for the host's modules.
struct stEnterWorldBody {
    int16_t nResult;
    uint8_t entryRecord[4]; ///< its start
    uint8_t nMapByte;
    uint8_t reserved[823];
    stMapAddress map;
    uint8_t reserved2[110346];
    uint8_t bShowCredits;
};

/// The role has been moved (message 19).
struct stChangeMapBody {
    stMapAddress map;
    int32_t nX;
    int32_t nY;
    uint8_t reserved;
    uint8_t nKind;
};
#pragma pack(pop)
static_assert(offsetof(stEnterWorldBody, map) == 830 && offsetof(stEnterWorldBody, bShowCredits) == 111180);
static_assert(offsetof(stChangeMapBody, nKind) == 13);

/// The kind of move that loads the map again even when it stays the same.
constexpr uint8_t MAP_CHANGE_RELOAD = 3;
