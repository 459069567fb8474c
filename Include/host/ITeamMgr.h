#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

struct ITeamMember {
    virtual bool IsLeader() = 0;      // slot 28
    virtual int32_t GetActorId() = 0; // slot 32
};

/// The player's party. A member that is not found is null.
struct ITeam {
    virtual const char* GetLeaderName() = 0;                        // slot 21
    virtual int32_t GetMemberCount() = 0;                           // slot 22
    virtual ITeamMember* FindMemberByName(const char* pszName) = 0; // slot 23
    virtual bool HasMember(int64_t llGid) = 0;                      // slot 25
    virtual int64_t GetLeaderGid() = 0;                             // slot 27
    virtual ITeamMember* FindMember(int32_t nActorId) = 0;          // slots 26 and 33
};

struct ITeamMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("TeamSystem.TeamMgr")); }

    virtual ITeam* GetTeam() = 0; // slot 21; null while the player has none
};
