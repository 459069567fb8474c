#pragma once

#include "kernel/Singleton.h"
#include "questbook/activities/ActivityMessages.h"

#include <array>

class CQuestBook;
struct stTaskHost;

/// The programme that speeds a player towards level 75 with rewards in eight stages. The server keeps its state.
class CTaskLevelAcce : public CSingleton<CTaskLevelAcce> {
public:
    explicit CTaskLevelAcce(CQuestBook& book);

    void InitLevelAcce(int32_t nModuleId);
    void OnScriptRequest(int32_t nRequest, int32_t nStage);
    void OnLevelAcceReply(const stLevelAcceReply& reply);
    bool IsGuideShown() const;

private:
    static constexpr int32_t STAGE_COUNT = 8;

    void Send(uint8_t nOperation, uint8_t nStage = 0) const;
    void RefreshQuietly();
    void Claim(int32_t nStage) const;
    void OnOffer() const;
    void OnStages(const stLevelAcceReply& reply);

    const stTaskHost& m_Host;
    std::array<int32_t, STAGE_COUNT> m_StageStates{}; ///< in the order of the server's report
    bool m_bQuietRefresh = false;                     ///< the next report is not to open the panel
};
