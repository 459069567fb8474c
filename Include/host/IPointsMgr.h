#pragma once

#include "host/INamedRecords.h"

/// What the player collects outside the bag: points, tokens and gathered goods.
struct IPointsMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("PointsMgr")); }

    virtual int32_t GetCount(int32_t nId) = 0;                // slot 20
    virtual const stNamedRecord* FindRecord(int32_t nId) = 0; // may be null
};
