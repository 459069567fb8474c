/*
 * Computes the wheel's motion from timestamps, so its speed does not depend on how often it is
 * drawn. Start begins a round, and each Advance recomputes both counters. Once the pointer has
 * slowed down it asks for a result, then runs on until SetResult has supplied one and the pointer
 * reaches it.
 */
#include "questbook/lottery/Wheel.h"

#include <algorithm>
#include <utility>

/// Speeds are frames per millisecond. After a stop is asked, the ramp leads from the one to the other.
struct CWheel::stMotion {
    uint32_t nRampMs;
    double dSpeed;
    double dEndSpeed;
};

namespace {

constexpr uint32_t POINTER_RAMP_MS = 1000;
constexpr uint32_t BACK_RAMP_MS = 500;
constexpr double POINTER_SPEED = 0.048;
constexpr double POINTER_END_SPEED = 0.012;
constexpr double BACK_SPEED = 0.024;
constexpr uint32_t LONGEST_SPIN_MS = 30000;
constexpr int32_t FRAMES_PER_SLOT = 2;

/// Never negative.
int32_t Modulo(int64_t nValue, int32_t nDivisor)
{
    return static_cast<int32_t>((nValue % nDivisor + nDivisor) % nDivisor);
}

} // namespace

void CWheel::Start(uint32_t nNow)
{
    *this = CWheel(m_nPointerFrames, m_nBackFrames);
    m_nStartTime = nNow;
}

void CWheel::SetResult(int32_t nSlot)
{
    m_nResultFrame = nSlot >= 1 && nSlot <= WHEEL_SLOTS ? FRAMES_PER_SLOT * (nSlot - 1) : 0;
}

int32_t CWheel::SlotAt(int32_t nPosition) const
{
    // With the ring at frame 6, position 1 holds slot 4 and position 12 holds slot 3.
    return Modulo(int64_t{HasFrames() ? BackFrame() / FRAMES_PER_SLOT : 0} + nPosition - 1, WHEEL_SLOTS) + 1;
}

CWheel::EStep CWheel::Advance(uint32_t nNow)
{
    Move(nNow);
    // The ring has halted by now, as its ramp is shorter than the pointer's, so the target stays
    // valid. A result frame of 0 counts too.
    if (m_bRequestSent && m_nResultFrame && !m_nTargetCounter)
        m_nTargetCounter = FindTarget();
    if (!m_nStopTime && nNow - *m_nStartTime >= LONGEST_SPIN_MS)
        AskToStop(nNow);

    if (!StopAskedLongerThan(POINTER_RAMP_MS, nNow))
        return EStep::Turning;
    if (!std::exchange(m_bRequestSent, true))
        return EStep::NeedsResult;
    if (!m_nTargetCounter || m_nPointerCounter <= *m_nTargetCounter)
        return EStep::Turning;
    ComeToRest();
    return EStep::Stopped;
}

double CWheel::GetWheelPosition(const stMotion& motion, uint32_t nNow) const
{
    const uint32_t nFullSpeedMs = m_nStopTime.value_or(nNow) - *m_nStartTime;
    const uint32_t nSinceStopMs = nNow - m_nStopTime.value_or(nNow);
    const uint32_t nRampMs = std::min(nSinceStopMs, motion.nRampMs);
    // The ramp is covered at the mean speed. A pointer stopped at 3000 ms has, 2000 ms later, gone
    // 144 + 30 + 12 = 186 frames.
    return motion.dSpeed * nFullSpeedMs + nRampMs * (motion.dSpeed + motion.dEndSpeed) / 2 +
           motion.dEndSpeed * (nSinceStopMs - nRampMs);
}

/// Once the ring has slowed to a halt, it must not stand between two slots.
void CWheel::Move(uint32_t nNow)
{
    m_nPointerCounter =
        static_cast<int32_t>(GetWheelPosition({POINTER_RAMP_MS, POINTER_SPEED, POINTER_END_SPEED}, nNow));
    m_nBackCounter = static_cast<int32_t>(GetWheelPosition({BACK_RAMP_MS, BACK_SPEED, 0}, nNow));
    if (StopAskedLongerThan(BACK_RAMP_MS, nNow) && m_nBackCounter % FRAMES_PER_SLOT != 0)
        m_nBackCounter = (BackFrame() + 1) % m_nBackFrames;
}

/// The last count before the pointer next reaches the prize.
int32_t CWheel::FindTarget() const
{
    const int32_t nPrizeBeforeTop = Modulo(m_nBackCounter - *m_nResultFrame, m_nBackFrames);
    const int32_t nLeftOfRound = m_nPointerFrames - PointerFrame() - 1;
    // With 24 frames each, pointer count 186 (frame 18), ring frame 10 and result frame 6: 186 + 5
    // - 4 = 187, so it stops at 188, frame 20.
    return m_nPointerCounter + nLeftOfRound - nPrizeBeforeTop +
           (nPrizeBeforeTop >= nLeftOfRound ? m_nPointerFrames : 0);
}

void CWheel::ComeToRest()
{
    m_nStartTime.reset();
    m_nStopTime.reset();
    m_nPointerCounter = Modulo(*m_nResultFrame - BackFrame(), m_nPointerFrames);
}
