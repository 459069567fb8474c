#pragma once

#include <utility>
#include <vector>

/// What all the stand-ins' records have in common: one switch, and one way to empty them.
class CRecording {
public:
    static bool IsOn() { return m_nPauses == 0; }

    /// Empties every record, so that a test sees only what follows and a long run does not grow.
    static void ClearAll();

    CRecording(const CRecording&) = delete;
    CRecording& operator=(const CRecording&) = delete;

    /// While one lives nothing is recorded, and benchmarks and allocation counts see only the libraries.
    struct stPause {
        stPause() { ++m_nPauses; }
        ~stPause() { --m_nPauses; }
        stPause(const stPause&) = delete;
        stPause& operator=(const stPause&) = delete;
    };

protected:
    CRecording();
    virtual ~CRecording();

private:
    virtual void Clear() = 0;

    static inline int m_nPauses = 0;
};

/// The calls of one kind that a stand-in has seen, oldest first.
template <class T>
class TRecord final : public std::vector<T>, CRecording {
public:
    /// Builds the entry from its fields, unless recording is paused.
    template <class... TFields>
    void Add(TFields&&... fields)
    {
        if (IsOn())
            this->push_back(T{std::forward<TFields>(fields)...});
    }

    /// Gives the entries and forgets them.
    std::vector<T> Take() { return std::exchange(static_cast<std::vector<T>&>(*this), {}); }

private:
    void Clear() override { this->clear(); }
};
