#pragma once

#include <atomic>
#include <functional>
#include <utility>

namespace platform {

template <class Signature>
class TReplaceable;
template <class Signature>
class TSubstitute;

/// A call into the operating system that a test can take over with a TSubstitute. It is called like a function.
/// Define it `constinit`, so that load-time initialisers can use it.
template <class Result, class... Args>
class TReplaceable<Result(Args...)> {
public:
    constexpr explicit TReplaceable(Result (*pReal)(Args...)) : m_pReal(pReal) {}

    Result operator()(Args... args) const
    {
        if (const auto* pSubstitute = m_pSubstitute.load())
            return (*pSubstitute)(std::forward<Args>(args)...);
        return m_pReal(std::forward<Args>(args)...);
    }

private:
    friend class TSubstitute<Result(Args...)>;

    Result (*m_pReal)(Args...);
    std::atomic<const std::function<Result(Args...)>*> m_pSubstitute{nullptr};
};

/// Answers a replaceable call for as long as it lives. It must outlive every thread that makes the call.
///
///     platform::TSubstitute frozen(platform::Ticks, [] { return 5000u; });
template <class Signature>
class TSubstitute {
public:
    template <class Function>
    TSubstitute(TReplaceable<Signature>& call, Function function)
        : m_Call(call), m_Function(std::move(function)), m_pPrevious(call.m_pSubstitute.exchange(&m_Function))
    {
    }
    ~TSubstitute() { m_Call.m_pSubstitute = m_pPrevious; }

    TSubstitute(const TSubstitute&) = delete;
    TSubstitute& operator=(const TSubstitute&) = delete;

private:
    TReplaceable<Signature>& m_Call;
    const std::function<Signature> m_Function;
    const std::function<Signature>* m_pPrevious;
};

} // namespace platform
