/*
 * Turns the steps reported for each loading stage into one value and maximum for the bar. Announce
 * sets a stage's total, AddSteps counts towards it, and Compute adds the stages up by weight.
 * Begin clears the counts but not m_bStage3Done, so a later load leaves the resources out.
 */
#include "entrygate/loading/LoadingProgress.h"

#include <algorithm>

namespace {

// Indexed by stage. A full load adds up to 100, one without the resources to 60.
constexpr int32_t STAGE_WEIGHTS[STAGE_COUNT] = {0, 30, 20, 40, 10};

bool IsStage(int32_t nStage)
{
    return nStage >= 0 && nStage < STAGE_COUNT;
}

} // namespace

void CLoadingProgress::Begin(bool bMapOnly)
{
    m_anTotal = {};
    m_anCount = {};
    m_nStage = STAGE_START;
    m_nShown = 0;
    m_bMapOnly = bMapOnly;
}

void CLoadingProgress::Announce(int32_t nStage, int32_t nTotal)
{
    m_nStage = nStage;
    if (!IsStage(nStage))
        return;
    // A total of 0 means "not announced" to AddStage, which divides by the others.
    m_anTotal[nStage] = nTotal != 0 ? nTotal : 1;
    if (nStage >= STAGE_MAP)
        m_anCount[nStage - 1] = m_anTotal[nStage - 1]; // a stage begins when the one before it is over
}

void CLoadingProgress::AddSteps(int32_t nStage, int32_t nSteps)
{
    if (IsStage(nStage))
        m_anCount[nStage] = std::clamp<int64_t>(m_anCount[nStage] + (nSteps != 0 ? nSteps : 1), INT32_MIN, INT32_MAX);
}

stBarFill CLoadingProgress::Compute()
{
    stBarFill fill{0, 0};
    AddStage(fill, STAGE_MAP);
    if (!m_bMapOnly) {
        for (const ELoadingStage eStage : {STAGE_START, STAGE_MODULES, STAGE_SCENE})
            AddStage(fill, eStage);
        AddResources(fill);
    }
    // Once the resources are done, the next sum lacks their 40 points; taking the larger value
    // keeps the bar from falling back.
    fill.nValue = m_nShown = std::max(m_nShown, fill.nValue);
    return fill;
}

void CLoadingProgress::AddStage(stBarFill& fill, ELoadingStage eStage) const
{
    if (m_anTotal[eStage] != 0)
        fill.nValue += STAGE_WEIGHTS[eStage] * m_anCount[eStage] / m_anTotal[eStage];
    fill.nMax += STAGE_WEIGHTS[eStage];
}

void CLoadingProgress::AddResources(stBarFill& fill)
{
    if (!m_bStage3Done) {
        AddStage(fill, STAGE_RESOURCES);
        m_bStage3Done = m_anTotal[STAGE_RESOURCES] != 0 && m_anTotal[STAGE_RESOURCES] == m_anCount[STAGE_RESOURCES];
    }
    // Finished resources lead on to the scene stage without an announcement, so TakeSceneStage can
    // depend on Compute having run.
    if (m_bStage3Done && m_nStage == STAGE_RESOURCES)
        m_nStage = STAGE_SCENE;
}

bool CLoadingProgress::TakeSceneStage()
{
    if (m_nStage != STAGE_SCENE)
        return false;
    m_nStage = STAGE_COUNT;
    return true;
}
