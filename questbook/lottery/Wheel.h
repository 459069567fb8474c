#pragma once

#include <cstdint>
#include <optional>

constexpr int32_t WHEEL_SLOTS = 12;

/// How the roulette moves: a ring of prizes and a pointer, each a picture that turns by going through its frames.
/// A slot takes two of the ring's frames. Times are the host's milliseconds, which may wrap.
class CWheel {
public:
    enum class EStep {
        Turning,
        NeedsResult, ///< it has slowed down, and it is time to ask the server
        Stopped,
    };

    CWheel() = default;
    CWheel(int32_t nPointerFrames, int32_t nBackFrames) : m_nPointerFrames(nPointerFrames), m_nBackFrames(nBackFrames)
    {
    }

    bool HasFrames() const { return m_nPointerFrames > 0 && m_nBackFrames > 0; }
    bool IsTurning() const { return m_nStartTime.has_value(); }

    void Start(uint32_t nNow);
    void AskToStop(uint32_t nNow) { m_nStopTime = nNow; }
    /// A slot that the wheel does not have counts as the first.
    void SetResult(int32_t nSlot);

    // Only for a wheel that has frames.

    /// While it is turning.
    EStep Advance(uint32_t nNow);
    int32_t PointerFrame() const { return m_nPointerCounter % m_nPointerFrames; }
    int32_t BackFrame() const { return m_nBackCounter % m_nBackFrames; }

    /// The slot that lies at a position of the window; both count from 1.
    int32_t SlotAt(int32_t nPosition) const;

private:
    struct stMotion;

    double GetWheelPosition(const stMotion& motion, uint32_t nNow) const;
    bool StopAskedLongerThan(uint32_t nMs, uint32_t nNow) const { return m_nStopTime && nNow - *m_nStopTime > nMs; }
    void Move(uint32_t nNow);
    int32_t FindTarget() const;
    void ComeToRest();

    int32_t m_nPointerFrames = 0;
    int32_t m_nBackFrames = 0;
    int32_t m_nPointerCounter = 0; ///< frames since the start
    int32_t m_nBackCounter = 0;
    std::optional<uint32_t> m_nStartTime;
    std::optional<uint32_t> m_nStopTime;
    std::optional<int32_t> m_nResultFrame;
    std::optional<int32_t> m_nTargetCounter; ///< the pointer stops once it is past this
    bool m_bRequestSent = false;
};
