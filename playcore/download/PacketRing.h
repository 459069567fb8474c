#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

/// Appends a line to "ringbuf.txt" when the statistics marker is there.
void ReportRingUse(int32_t nCapacity, int32_t nMostHeld) noexcept;

/// Carries elements from one thread to one other without a lock. The producer alone writes the write index and the
/// consumer alone the read index. One slot stays free to tell full from empty, so it holds Capacity - 1.
template <class T, int32_t Capacity>
class TRingBuffer {
public:
    TRingBuffer() = default;
    virtual ~TRingBuffer() { ReportRingUse(Capacity, m_nMostHeld); }
    TRingBuffer(const TRingBuffer&) = delete;
    TRingBuffer& operator=(const TRingBuffer&) = delete;

    // The producer's side

    bool IsFull() const { return Next(m_nWrite) == m_nRead; }

    /// The new write index, or -1 when it is full.
    int32_t Push(const T& element)
    {
        if (IsFull())
            return -1;
        const int32_t nNext = Next(m_nWrite);
        m_vecSlots[m_nWrite] = element;
        m_nMostHeld = std::max(m_nMostHeld, (Capacity + nNext - m_nRead) % Capacity);
        m_nWrite = nNext;
        return nNext;
    }

    // The consumer's side

    /// Null when it is empty; else valid until it is popped.
    const T* Front() const { return m_nRead == m_nWrite ? nullptr : &m_vecSlots[m_nRead]; }

    void Pop()
    {
        if (m_nRead != m_nWrite)
            m_nRead = Next(m_nRead);
    }

    /// Drops all that it holds.
    void Reset() { m_nRead = m_nWrite.load(); }

private:
    static int32_t Next(int32_t nIndex) { return (nIndex + 1) % Capacity; }

    std::atomic<int32_t> m_nWrite = 0;
    std::atomic<int32_t> m_nRead = 0;
    std::vector<T> m_vecSlots = std::vector<T>(Capacity);
    int32_t m_nMostHeld = 0;
};
