#pragma once

#include "host/IAvatar.h"

enum EActorKind : int32_t {
    ACTOR_HERO = 1,
    ACTOR_PLAYER = 2,
    ACTOR_MONSTER = 3,
    ACTOR_PET = 4,
    ACTOR_NPC = 5,
};

enum EActorAttribute : int32_t {
    ATTR_PRESTIGE = 101,
    ATTR_LEVEL = 103,
    ATTR_HEALTH = 104,
    ATTR_FREE_POINTS = 107,
};

/// What an actor is doing, and the actions that show it.
struct IActorStates {
    virtual void Reset() = 0;                                                // slot 14
    virtual int32_t FindAction(int32_t nAction) = 0;                         // slot 17
    virtual void PlayAction(int32_t nIndex, int32_t nDelay, bool bLoop) = 0; // slot 18
    virtual bool HasState(int32_t nState) = 0;                               // slot 23
    virtual void LeaveState(int32_t nState) = 0;                             // slot 28
};

struct stMarriageInfo {
    uint8_t reserved[5];
    uint8_t nStage;
    uint8_t bEngaged;
};

/// A player, monster or NPC of the scene. The host owns it; keep its id from frame to frame, not the pointer.
struct IActor {
    virtual int32_t GetKind() = 0;                  // slot 5
    virtual void SetPosition(stPoint position) = 0; // slot 6
    virtual stPoint GetPosition() = 0;              // slot 8
    virtual const char* GetName() = 0;              // slot 10
    virtual int32_t GetActorId() = 0;               // slot 12
    /// The id by which the server knows the role.
    virtual int64_t GetGid() = 0;                                            // slot 14
    virtual bool IsAlive() = 0;                                              // slot 17
    virtual uint8_t GetRideState() = 0;                                      // slot 18
    virtual int32_t GetSex() = 0;                                            // slot 20
    virtual int32_t GetJob() = 0;                                            // slot 22
    virtual IAvatar* GetAvatar() = 0;                                        // slot 28; may be null
    virtual int32_t GetAttribute(int32_t nAttribute, int32_t nPart = 0) = 0; // slot 41
    virtual int32_t GetStatus(int32_t nStatus) = 0;                          // slot 43
    virtual int32_t GetNamedAttribute(const char* pszName) = 0;              // slot 44
    virtual int32_t GetNamedBonus(const char* pszName) = 0;                  // slot 45
    virtual void SetPose(int32_t nPose, int32_t nFlags) = 0;                 // slot 51
    virtual IActorStates* GetStates() = 0;                                   // slot 60; may be null
    /// An NPC that is a thing, such as a chest or a notice board.
    virtual bool IsObject() = 0;                     // slot 61
    virtual int32_t GetTemplateId() = 0;             // slot 64
    virtual int64_t GetOwnerGid() = 0;               // slot 68
    virtual bool BelongsToHero() = 0;                // slot 79
    virtual int32_t GetZone() = 0;                   // slot 90
    virtual int32_t GetHeadNumber() = 0;             // slot 92
    virtual void EndFlight(int32_t nFrameTime) = 0;  // slot 93
    virtual int64_t GetExperience() = 0;             // slot 133
    virtual int32_t GetFamilyRank() = 0;             // slot 151
    virtual int32_t GetFamilyLevel() = 0;            // slot 152
    virtual int32_t GetMentorCount() = 0;            // slot 154
    virtual const stMarriageInfo* GetMarriage() = 0; // slot 155; may be null

    virtual void SetColour(uint32_t dwColour) = 0;
    virtual void SetVisible(bool bVisible) = 0;
    virtual void TurnTo(IActor* pOther) = 0;
};
