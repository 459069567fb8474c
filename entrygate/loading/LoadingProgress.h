#pragma once

#include <array>
#include <cstdint>

enum ELoadingStage : int32_t {
    STAGE_START = 0,
    STAGE_MODULES = 1,
    STAGE_MAP = 2,
    STAGE_RESOURCES = 3, ///< loaded once in a run
    STAGE_SCENE = 4,
    STAGE_COUNT = 5, ///< as the current stage: all are over
};

/// How full the bar is.
struct stBarFill {
    int64_t nValue;
    int32_t nMax;
};

/// Adds up the steps that the modules report, each stage by its weight.
class CLoadingProgress {
public:
    /// With bMapOnly only the map's stage counts.
    void Begin(bool bMapOnly);
    void Announce(int32_t nStage, int32_t nTotal);
    void AddSteps(int32_t nStage, int32_t nSteps);
    /// The value never falls between two begins.
    stBarFill Compute();

    bool HasLoadedResources() const { return m_bStage3Done; }
    /// True once for each time that the last stage is reached.
    bool TakeSceneStage();

private:
    void AddStage(stBarFill& fill, ELoadingStage eStage) const;
    void AddResources(stBarFill& fill);

    std::array<int32_t, STAGE_COUNT> m_anTotal{};
    std::array<int64_t, STAGE_COUNT> m_anCount{};
    int32_t m_nStage = STAGE_START;
    int64_t m_nShown = 0;
    bool m_bMapOnly = false;
    bool m_bStage3Done = false;
};
