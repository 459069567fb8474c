#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

struct stNamedRecord {
    int32_t nId;
    char szName[128];
};

/// Titles, sayings and other texts that the server names by id.
struct INamedRecords : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("NamedRecords")); }

    virtual const stNamedRecord* FindRecord(int32_t nId) = 0; // slot 5; may be null
};
