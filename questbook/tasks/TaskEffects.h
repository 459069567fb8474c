#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CQuestBook;
class CTask;
struct IActor;
struct stActionRecord;
struct stSpeechRecord;
struct stTaskHost;

/// What is played in the scene when a task is accepted or submitted: speech bubbles, actions and following a leader.
class CTaskEffects {
public:
    explicit CTaskEffects(CQuestBook& book);

    void PlayAcceptEffects(const CTask& task);
    void PlaySubmitEffects(const CTask& task);
    void UpdateSpeech(int32_t nElapsedMs);
    void UpdateActions(int32_t nElapsedMs);
    /// Called every frame; ends the following when the player has caught up with the party.
    void CheckFollow();
    bool HasActorEffects(int32_t nActorId) const;

private:
    struct stSpeechTimer {
        int32_t nActorId;
        int32_t nDelayMs;
        int32_t nDurationMs;
        std::string strText;
        int64_t nElapsedMs = 0;
        int32_t nHandle = -1;
        bool bShown = false;
    };

    struct stActionTimer {
        int32_t nActorId;
        int32_t nDelayMs;
        int32_t nAction;
        int32_t nDurationMs;
        int64_t nElapsedMs = 0;
        bool bStarted = false;
    };

    bool PlayScene(std::span<const stSpeechRecord> speeches, const stActionRecord& action);
    void AddSpeech(const stSpeechRecord& speech);
    void AddAction(const stActionRecord& action);
    bool Advance(stSpeechTimer& timer, int32_t nElapsedMs) const;
    bool Advance(stActionTimer& timer, int32_t nElapsedMs) const;
    int32_t ShowBubble(IActor& actor, const std::string& strText, int32_t nMode) const;
    void FollowLeader() const;
    bool IsPartyNear(IActor& player) const;

    CQuestBook& m_Book;
    const stTaskHost& m_Host;
    std::vector<stSpeechTimer> m_vecSpeech;
    std::vector<stActionTimer> m_vecActions;
    int32_t m_nFollowFrames = 0;
};
