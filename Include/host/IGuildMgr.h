#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

struct IGuild {
    virtual int64_t GetGuildId() = 0; // slot 21; 0 while the player is in none
};

struct IGuildMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("GuildSystem.GuildMgr")); }

    virtual IGuild* GetGuild() = 0; // slot 17; may be null
};
