#pragma once

#include "host/Point.h"

#include <vector>

class CQuestBook;
struct stSpawnRecord;
struct stTaskHost;

/// Monsters and NPCs that only this player sees: they appear while the player is near, and fade when their time is up.
class CTaskActor {
public:
    explicit CTaskActor(CQuestBook& book);

    void AddTaskActor(const stSpawnRecord& spawn);
    void UpdateTaskActors(int32_t nElapsedMs);
    /// False for a private one.
    bool IsTaskActor(int32_t nActorId) const;
    /// For when the scene has dropped its actors itself.
    void ForgetAll() { m_vecActors.clear(); }

private:
    struct stTaskActorRec {
        uint8_t nKind;
        int32_t nTemplateId;
        int32_t nActorId;
        int32_t nMapId;
        stPoint position;
        int64_t nDurationMs;
        int64_t nElapsedMs; ///< below 0 during its delay
        bool bPrivate;
        bool bSpawned = false;
    };

    bool Advance(stTaskActorRec& record, int32_t nElapsedMs);
    bool IsPlayerNear(const stTaskActorRec& record) const;
    void PlayFarewell(const stTaskActorRec& record) const;
    void Fade(const stTaskActorRec& record, int64_t nRemainingMs) const;
    void Spawn(const stTaskActorRec& record);
    void Remove(const stTaskActorRec& record);
    void SendToScene(int32_t nMsgId, const void* pBody);

    CQuestBook& m_Book;
    const stTaskHost& m_Host;
    std::vector<stTaskActorRec> m_vecActors;
};
