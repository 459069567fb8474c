#pragma once

#include "kernel/IModule.h"

struct IFamilyMember {
    virtual int32_t GetJob() = 0; // slot 8
};

/// The player's family. Whatever is not there is null.
struct IFamily : IModule {
    static const char* ModuleName() { return "FamilySystem.Family"; }

    virtual const char* GetFamilyName() = 0;   // slot 37
    virtual IFamilyMember* GetOwnMember() = 0; // slot 55
};
