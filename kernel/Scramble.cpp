#include "kernel/Scramble.h"

#include "kernel/Text.h"
#include "platform/Time.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace scramble {

constinit std::atomic<int32_t> s_nUnscrambleLock{0};

namespace {

constexpr int MAX_LOCK_ATTEMPTS = 1000;
constexpr int MAX_LOCK_WAIT_MS = 1000;

// Built before and destroyed after every other static object, whose constructors and destructors use literals.
[[gnu::init_priority(101)]] std::unordered_map<std::string, std::string, stTextHash, std::equal_to<>> s_UnscrambleCache;

struct stCacheLock {
    static bool Take() { return s_nUnscrambleLock.exchange(1, std::memory_order_acquire) == 0; }

    static bool try_lock()
    {
        for (int nAttempt = 0; nAttempt < MAX_LOCK_ATTEMPTS; ++nAttempt) {
            if (Take())
                return true;
            platform::SleepMs(0);
        }
        // Yielding does not outlast a holder that lost its time slice, and an empty name finds no module. The wait
        // still ends, because a process that is closing may have killed the holder.
        for (int nWaitedMs = 0; nWaitedMs < MAX_LOCK_WAIT_MS; ++nWaitedMs) {
            if (Take())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    static void unlock() { s_nUnscrambleLock.store(0, std::memory_order_release); }
};

size_t SymbolToNibble(char cSymbol)
{
    const size_t nPosition = std::string_view(ALPHABET).find(cSymbol);
    return nPosition == std::string_view::npos ? 0 : nPosition;
}

std::string Decode(std::string_view symbols)
{
    std::string strPlain(std::min(symbols.size() / 2, MAX_PLAIN_LENGTH), '\0');
    for (size_t i = 0; i < strPlain.size(); ++i) {
        const size_t nByte = SymbolToNibble(symbols[2 * i]) << 4 | SymbolToNibble(symbols[2 * i + 1]);
        strPlain[i] = static_cast<char>(nByte ^ KeyByte(i));
    }
    return strPlain;
}

const char* CachedPlainText(std::string_view symbols)
{
    stCacheLock cacheLock;
    const std::unique_lock lock(cacheLock, std::try_to_lock);
    if (!lock)
        return "";
    auto it = s_UnscrambleCache.find(symbols);
    if (it == s_UnscrambleCache.end())
        it = s_UnscrambleCache.emplace(symbols, Decode(symbols)).first;
    return it->second.c_str();
}

} // namespace
} // namespace scramble

const char* Unscramble(const char* pszScrambled)
{
    return pszScrambled ? scramble::CachedPlainText(pszScrambled) : nullptr;
}
