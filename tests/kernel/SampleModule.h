#pragma once

#include "kernel/ModuleHelper.h"
#include "tests/support/HostTest.h"

constexpr int32_t EVC_SAMPLE = 7000;

struct ISample : IModule, IEventListener, IUpdateAble, IRenderAble {};

/// Writes down what reaches it. Each LETTER is a module class of its own, with its own instance.
template <char LETTER>
class TSample : public TModule<TSample<LETTER>, ISample> {
public:
    using Handler = std::function<void(const stEvent&)>;

    static inline Texts* pJournal = nullptr;
    Handler onEvent;

    TSample() { Write("create"); }
    ~TSample() override { Write("release"); }

    static stEventMap<TSample> GetClassEventMap()
    {
        static constexpr stEventMapEntry<TSample> ROWS[] = {
            {EVC_SYS, EVENT_ANY, &TSample::OnAnything},
            {EVC_NETMSG, EVENT_ANY, &TSample::OnAnything},
            {EVC_SAMPLE, EVENT_ANY, &TSample::OnAnything},
        };
        return {ROWS};
    }

    int32_t Update(int32_t) override { return Write("update"); }
    int32_t Render() override { return Write("render"); }

private:
    static int32_t Write(std::string_view what)
    {
        if (pJournal)
            pJournal->push_back(std::string{LETTER, ' '}.append(what));
        return 0;
    }

    int32_t OnAnything(const stEvent* pEvent)
    {
        if (pJournal)
            Write(std::to_string(pEvent->nClass) + ':' + std::to_string(pEvent->nCode));
        if (onEvent)
            onEvent(*pEvent);
        return EVENT_CONTINUE;
    }
};

using CSampleA = TSample<'A'>;
using CSampleB = TSample<'B'>;

class CSampleTest : public CHostTest {
protected:
    CSampleTest() { CSampleA::pJournal = CSampleB::pJournal = &m_Journal; }
    ~CSampleTest() override { CSampleA::pJournal = CSampleB::pJournal = nullptr; }

    Texts TakeJournal() { return std::exchange(m_Journal, {}); }

private:
    Texts m_Journal;
};
