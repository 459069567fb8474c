/*
 * Keeps a world of actors, their figures and a team as plain data. Public fields are set directly
 * and read back through the interface getters, while many commands that change no field are noted
 * as text in the log of the object that was told. The manager owns its actors by value, an actor
 * owns its avatar and an avatar its two scene nodes, so one lookup by id leads to all of them. The
 * team stands apart, because it copies what it needs from an actor when that actor joins.
 */
#pragma once

#include "host/IActorMgr.h"
#include "host/ITeamMgr.h"
#include "standin/host/HostModule.h"
#include "standin/host/modules/CallLog.h"

#include <map>
#include <set>

struct stFrameList final : IFrameList {
    std::vector<int32_t> durations;

    int32_t GetCount() override { return static_cast<int32_t>(durations.size()); }
    // A frame outside 0 to GetCount() - 1 throws std::out_of_range, since at() checks the index.
    int32_t GetDuration(int32_t nFrame) override { return durations.at(nFrame); }
};

// The effects that hang on one part of a figure. stSceneMgr::Attach enters them here under the
// handle it gives out; RemoveEffect only drops that entry and leaves the stEffect itself as it
// was.
struct stSceneNode final : ISceneNode {
    std::map<int32_t, std::string> effects; ///< names by handle

    bool HoldsEffect(int32_t nHandle) override { return effects.contains(nHandle); }
    void RemoveEffect(int32_t nHandle) override { effects.erase(nHandle); }
};

// A figure with a call log of its own, separate from that of the actor that holds it: a Draw is
// found in actor.avatar.calls, a SetPose in actor.calls.
struct stAvatar final : IAvatar, stCallLog {
    int32_t nSceneId = 0;
    stPoint position;
    float fAngle = 0;
    // Spans x from -30 to 30 and y from -120 to 0, so GetHeight gives 120. GetBox and GetBounds
    // return it as it is, without adding the position.
    stRect box{-30, -120, 60, 120};
    int32_t nMountHeight = 0;
    int32_t nArmedAction = 0;
    int32_t nUpdatedMs = 0;
    std::set<int32_t> parts;
    std::map<int32_t, stFrameList> actions;
    stSceneNode body;
    stSceneNode head;
    IImage* pPortrait = nullptr;

    int32_t GetSceneId() override { return nSceneId; }
    void Update(int32_t nElapsedMs) override { nUpdatedMs += nElapsedMs; }
    void SetPosition(stPoint to) override { position = to; }
    stPoint GetPosition() override { return position; }
    ISceneNode* GetNode(int32_t nNode, int32_t, int32_t, int32_t) override
    {
        // Any node number other than the head's gives the body, so the result is never null.
        return nNode == AVATAR_NODE_HEAD ? &head : &body;
    }
    void ShowExtra(bool bShow) override { Note("ShowExtra %d", bShow); }
    stRect GetBox(bool) override { return box; }
    void SetAngle(float fDegrees) override { fAngle = fDegrees; }
    float GetAngle() override { return fAngle; }
    stRect GetBounds() override { return box; }
    bool HasPart(int32_t nPart) override { return parts.contains(nPart); }
    // An action that is not in the map gives null, so a figure has no frames until its actions are
    // filled. The second argument plays no part.
    IFrameList* GetFrames(int32_t nAction, int32_t) override { return Lookup(actions, nAction); }
    void Draw(int32_t, uint32_t, int32_t nAction, int32_t nFrame, float) override
    {
        // Position and angle come from the figure's own fields at the time of the call, so
        // SetPosition and SetAngle must come first to show in the line. %g drops trailing zeros:
        // 90.0 is written as 90.
        Note("Draw action %d frame %d at %d,%d turned %g", nAction, nFrame, position.nX, position.nY, fAngle);
    }
    int32_t GetArmedAction() override { return nArmedAction; }
    int32_t GetHeight() override { return box.nHeight; }
    int32_t GetMountHeight() override { return nMountHeight; }
    void ShowShadow(bool bShow) override { Note("ShowShadow %d", bShow); }
    void SetBody(int32_t nSex, int32_t nJob) override { Note("SetBody %d %d", nSex, nJob); }
    void Dress(const void* pItemRow, int32_t nJob, int32_t nSex, int32_t nValue) override;
    IImage* GetPortrait() override { return pPortrait; }
};

// One actor, which also serves as its own IActorStates. The defaults describe a living, visible
// NPC; what is particular to a case is set in the fields afterwards.
struct stActor final : IActor, IActorStates, stCallLog {
    int32_t nId = 0;
    int32_t nKind = ACTOR_NPC;
    std::string name;
    stPoint position;
    int64_t llGid = 0;
    int64_t llOwnerGid = 0;
    int64_t llExperience = 0;
    int32_t nTemplateId = 0;
    int32_t nSex = 1;
    int32_t nJob = 1;
    int32_t nZone = 1;
    int32_t nHeadNumber = 0;
    int32_t nFamilyRank = 0;
    int32_t nFamilyLevel = 0;
    int32_t nMentorCount = 0;
    uint8_t nRideState = 0;
    uint32_t dwColour = 0xFFFFFFFF;
    bool bAlive = true;
    bool bVisible = true;
    bool bObject = false;
    bool bBelongsToHero = false;
    // Turning this or bHasStates off makes GetAvatar or GetStates return null, which lets a
    // caller's handling of an actor without them be exercised. The avatar itself stays in place
    // and keeps its data.
    bool bHasAvatar = true;
    bool bHasStates = true;
    stMarriageInfo marriage{};
    stAvatar avatar;
    std::set<int32_t> states;
    std::map<int32_t, int32_t> attributes;
    std::map<int32_t, int32_t> statuses;
    // The transparent std::less<> lets Lookup search with a const char* without building a
    // std::string first. The name must not be null, because it is compared as text.
    std::map<std::string, int32_t, std::less<>> namedAttributes;
    std::map<std::string, int32_t, std::less<>> namedBonuses;

    int32_t GetKind() override { return nKind; }
    // The position is kept twice, and this sets both. Calling SetPosition on the avatar moves the
    // figure alone, and GetPosition here still returns the old point.
    void SetPosition(stPoint to) override { avatar.position = position = to; }
    stPoint GetPosition() override { return position; }
    const char* GetName() override { return name.c_str(); }
    int32_t GetActorId() override { return nId; }
    int64_t GetGid() override { return llGid; }
    bool IsAlive() override { return bAlive; }
    uint8_t GetRideState() override { return nRideState; }
    int32_t GetSex() override { return nSex; }
    int32_t GetJob() override { return nJob; }
    IAvatar* GetAvatar() override { return bHasAvatar ? &avatar : nullptr; }
    // An attribute that was never set reads as 0 and is not added to the map; statuses, named
    // attributes and named bonuses work the same way.
    int32_t GetAttribute(int32_t nAttribute, int32_t) override { return LookupOr(attributes, nAttribute); }
    int32_t GetStatus(int32_t nStatus) override { return LookupOr(statuses, nStatus); }
    int32_t GetNamedAttribute(const char* pszName) override { return LookupOr(namedAttributes, pszName); }
    int32_t GetNamedBonus(const char* pszName) override { return LookupOr(namedBonuses, pszName); }
    void SetPose(int32_t nPose, int32_t nFlags) override { Note("SetPose %d %d", nPose, nFlags); }
    IActorStates* GetStates() override { return bHasStates ? this : nullptr; }
    bool IsObject() override { return bObject; }
    int32_t GetTemplateId() override { return nTemplateId; }
    int64_t GetOwnerGid() override { return llOwnerGid; }
    bool BelongsToHero() override { return bBelongsToHero; }
    int32_t GetZone() override { return nZone; }
    int32_t GetHeadNumber() override { return nHeadNumber; }
    void EndFlight(int32_t nFrameTime) override { Note("EndFlight %d", nFrameTime); }
    int64_t GetExperience() override { return llExperience; }
    int32_t GetFamilyRank() override { return nFamilyRank; }
    int32_t GetFamilyLevel() override { return nFamilyLevel; }
    int32_t GetMentorCount() override { return nMentorCount; }
    const stMarriageInfo* GetMarriage() override { return &marriage; }
    void SetColour(uint32_t dwNewColour) override { dwColour = dwNewColour; }
    void SetVisible(bool bShow) override { bVisible = bShow; }
    // A null actor is noted as 0.
    void TurnTo(IActor* pOther) override { Note("TurnTo %d", pOther ? pOther->GetActorId() : 0); }

    void Reset() override { Note("Reset"); }
    // The index of an action is the action number itself, so a PlayAction line in the log shows
    // directly which action was asked for.
    int32_t FindAction(int32_t nAction) override { return nAction; }
    void PlayAction(int32_t nIndex, int32_t nDelay, bool bLoop) override
    {
        Note("PlayAction %d %d %d", nIndex, nDelay, bLoop);
    }
    bool HasState(int32_t nState) override { return states.contains(nState); }
    void LeaveState(int32_t nState) override { states.erase(nState); }
};

/// The libraries only pass these two on; the stand-ins are where they have a content.
struct stAttributeValue {
    int32_t nBase = 0;
    int32_t nCurrent = 0;
    int32_t nTotal = 0;
};

struct stItemAttributes {
    std::map<int32_t, stAttributeValue> values;
};

// Owns the actors and answers questions about the map, the target and the hero. Selecting,
// hovering and following are only noted: SelectTarget leaves nTargetId alone, so a test that needs
// a target sets the field itself.
struct stActorMgr final : THostModule<IActorMgr>, stCallLog {
    // This id is reserved for the hero. AddNpc with id 1 would take over the hero's entry and
    // change its kind, and GetMainActor would then return that NPC.
    static constexpr int32_t HERO_ID = 1;

    std::map<int32_t, stActor> actors;
    stItemAttributes heroAttributes;
    int32_t nMapId = 1;
    int32_t nPreviousMapId = 0;
    int32_t nTargetId = 0;
    int32_t nMoveSequence = 0;
    int32_t nHidePlayersMode = 0;
    // The first id allotted is 900001, because the counter is raised before it is returned.
    // Allotting adds no actor to the map, and ids given to AddActor should stay clear of this
    // range.
    int32_t nLastClientId = 900000;
    bool bNeedsQuitCountdown = false;
    IModule* pMessageTarget = this;

    stActor& AddActor(int32_t nId, int32_t nKind, const char* pszName, stPoint position = {});
    /// There is no main actor until this is called.
    stActor& AddHero(const char* pszName = "Hero", int32_t nLevel = 1);
    stActor& AddNpc(int32_t nId, int32_t nTemplateId, stPoint position = {});
    // Throws std::out_of_range before AddHero has run, where GetMainActor returns null instead.
    stActor& Hero() { return actors.at(HERO_ID); }

    void SetEntryPosition(int32_t x, int32_t y) override { Note("SetEntryPosition %d %d", x, y); }
    IActor* GetMainActor() override { return FindActor(HERO_ID); }
    void SetMoveSequence(int32_t nSequence) override { nMoveSequence = nSequence; }
    int32_t GetMoveSequence() override { return nMoveSequence; }
    // The hero has a kind of its own and so does not count as another player. The actor must not
    // be null.
    bool IsOtherPlayer(IActor* pActor) override { return pActor->GetKind() == ACTOR_PLAYER; }
    // Nothing is gathered: the result is only how many indexes the caller may pass to
    // GetCollectedActor. With three actors and nMost 2 it returns 2, and indexes 0 and 1 give the
    // two lowest ids, the hero included.
    int32_t CollectActors(int32_t, int32_t nMost, bool) override { return std::min<int32_t>(nMost, actors.size()); }
    IActor* GetCollectedActor(int32_t nIndex) override;
    IActor* FindActor(int32_t nId) override { return Lookup(actors, nId); }
    IActor* FindActorByGid(uint32_t nGidLow, uint32_t nGidHigh) override;
    void SelectTarget(int32_t nId, bool bNotify, bool bAttack) override
    {
        Note("SelectTarget %d %d %d", nId, bNotify, bAttack);
    }
    void HoverActor(int32_t nId) override { Note("HoverActor %d", nId); }
    int32_t GetTargetId() override { return nTargetId; }
    void Follow(int32_t nId, bool bStart, bool bNotify) override { Note("Follow %d %d %d", nId, bStart, bNotify); }
    int32_t GetMapId() override { return nMapId; }
    int32_t GetPreviousMapId() override { return nPreviousMapId; }
    int32_t GetHidePlayersMode() override { return nHidePlayersMode; }
    bool NeedsQuitCountdown() override { return bNeedsQuitCountdown; }
    void FormatGid(int64_t llGid, char* pszOut, int32_t nSize) override;
    const stAttributeValue* GetAttributeValue(const stItemAttributes* pItem, int32_t nAttribute) override
    {
        // A null item stands for the hero's own attributes. The pointer leads into the map, and is
        // null when the attribute has no entry.
        return Lookup((pItem ? *pItem : heroAttributes).values, nAttribute);
    }
    int32_t AllotClientActorId() override { return ++nLastClientId; }
    IModule* GetMessageTarget() override { return pMessageTarget; }
    void PlayDeathEffect(IActor* pActor, int32_t nEffect) override
    {
        Note("PlayDeathEffect %d %d", pActor->GetActorId(), nEffect);
    }
};

// A copy of the actor's id, gid and name taken on joining. Renaming the actor later does not reach
// the team.
struct stTeamMember final : ITeamMember {
    stTeamMember(const stActor& actor, bool bLeads)
        : nActorId(actor.nId), llGid(actor.llGid), name(actor.name), bLeader(bLeads)
    {
    }

    int32_t nActorId;
    int64_t llGid;
    std::string name;
    bool bLeader;

    bool IsLeader() override { return bLeader; }
    int32_t GetActorId() override { return nActorId; }
};

// Both the manager and the one team it can have. GetTeam returns the object itself while there are
// members and null otherwise. Members sit in a vector, so a pointer from one of the Find methods
// may dangle after the next Join.
struct stTeamMgr final : THostModule<ITeamMgr>, ITeam {
    std::vector<stTeamMember> members;

    /// The first to join leads.
    void Join(const stActor& actor) { members.emplace_back(actor, members.empty()); }

    ITeam* GetTeam() override { return members.empty() ? nullptr : this; }
    // Needs at least one member, as does GetLeaderGid: front() on an empty vector is undefined. A
    // caller that first gets a non-null GetTeam meets this.
    const char* GetLeaderName() override { return members.front().name.c_str(); }
    int32_t GetMemberCount() override { return static_cast<int32_t>(members.size()); }
    ITeamMember* FindMemberByName(const char* pszName) override { return Find(&stTeamMember::name, pszName); }
    bool HasMember(int64_t llGid) override { return Find(&stTeamMember::llGid, llGid) != nullptr; }
    int64_t GetLeaderGid() override { return members.front().llGid; }
    ITeamMember* FindMember(int32_t nActorId) override { return Find(&stTeamMember::nActorId, nActorId); }

private:
    // One search for all three keys: the pointer to member picks the field to compare. A name
    // given as const char* is compared with the std::string by content, and the first match in
    // joining order wins.
    template <class TField, class TValue>
    stTeamMember* Find(TField stTeamMember::*pField, const TValue& value)
    {
        for (stTeamMember& member : members) {
            if (member.*pField == value)
                return &member;
        }
        return nullptr;
    }
};
