#pragma once

#include "kernel/Log.h"

#include <exception>
#include <type_traits>

/// Logs the exception that is being handled.
inline void ReportException() noexcept
{
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            LogMessage("Exception: %s", error.what());
        }
    } catch (...) {
        // Either it has no text, or there is no memory left to log with.
    }
}

/// Runs `call` where the host or a thread enters a library: an exception is logged and becomes `failure`.
/// The framework already does this for factories, events, frames and registered Lua functions.
template <class TCall>
std::invoke_result_t<TCall> Guarded(TCall&& call, std::invoke_result_t<TCall> failure = {}) noexcept
{
    try {
        return call();
    } catch (...) {
        ReportException();
        return failure;
    }
}

template <class TCall>
std::enable_if_t<std::is_void_v<std::invoke_result_t<TCall>>> Guarded(TCall&& call) noexcept
{
    try {
        call();
    } catch (...) {
        ReportException();
    }
}

template <auto FUNCTION, class TResult, class... TArgs>
constexpr auto MakeGuarded(TResult (*)(TArgs...))
{
    return +[](TArgs... args) -> TResult { return Guarded([&] { return FUNCTION(args...); }); };
}

/// A function pointer to hand to the host in place of FUNCTION: `GUARDED<OnDrawHook>`. An exception gives 0.
template <auto FUNCTION>
constexpr auto GUARDED = MakeGuarded<FUNCTION>(FUNCTION);
