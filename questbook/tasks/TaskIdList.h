#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

/// Distinct ids in the order of adding. Adding and removing take constant time, because a level change moves
/// thousands of tasks between the lists: a removal only leaves a gap, which the next reading closes.
class CTaskIdList {
public:
    void Add(int32_t nId);
    void Remove(int32_t nId);
    size_t Size() const { return m_mapPositions.size(); }
    /// Valid until the list changes.
    const std::vector<int32_t>& Ids() const;

private:
    void CloseGaps() const;

    mutable std::vector<int32_t> m_vecIds;
    mutable std::unordered_map<int32_t, size_t> m_mapPositions; ///< any other place in the vector is a gap
};
