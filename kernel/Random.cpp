#include "kernel/Random.h"

#include <ctime>

namespace {

class CGenerator {
public:
    uint32_t Next()
    {
        m_nState = m_nState * 214013 + 2531011;
        return m_nState;
    }

private:
    uint32_t m_nState = static_cast<uint32_t>(std::clock());
};

} // namespace

int32_t RandomInt(int32_t nMin, int32_t nMax)
{
    static CGenerator s_Generator;
    const auto nState = static_cast<int32_t>(s_Generator.Next());
    const int32_t nMixed = nState ^ (nState >> 15); // the sign cancels itself
    const int64_t nChoices = int64_t{nMax} - nMin + 1;
    return nChoices > 0 ? static_cast<int32_t>(nMin + nMixed % nChoices) : nMin;
}

float RandomFloat(float fMin, float fMax)
{
    static CGenerator s_Generator;
    const double dFraction = (s_Generator.Next() >> 16) * 65537.0 / 0x1p32;
    return static_cast<float>(fMin + (double{fMax} - fMin) * dFraction);
}
