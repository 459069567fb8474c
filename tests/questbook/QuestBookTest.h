#pragma once

#include "modules/IQuestBook.h"
#include "standin/world/TaskReplies.h"
#include "standin/world/TaskWorld.h"
#include "tests/support/HostTest.h"

DECLARE_MODULE_FACTORY(CreateQuestBook);

using Ids = std::vector<int32_t>;

/// A player of level 10 and empty task tables: a test adds its tasks to `world`, and then calls Start.
class CQuestBookTest : public CHostTest {
protected:
    CTaskWorld world{host};
    stActor& hero = host.actors.AddHero("Hero", 10);
    IQuestBook* book = host.Create<IQuestBook>(CreateQuestBook, "QuestBook");

    /// Starts the module, answers its request for the full state, and forgets what was recorded on the way.
    void Start(const taskreply::stState& state = {})
    {
        host.Start();
        Hear(taskreply::FullState(state));
        Forget();
    }

    int32_t Hear(const CBytes& reply) { return host.Deliver(MSG_TASK, reply); }
    void Forget() { CRecording::ClearAll(); }
    Texts Tips() { return host.hintCenter.tips.Take(); }

    /// The player picks a task's option in an NPC's dialog.
    int32_t Command(int32_t nCommand, int32_t nTaskId)
    {
        return host.Raise(EVC_UI_COMMAND, EV_UI_DIALOG_OPTION, DIALOG_TASK_COMMAND, nCommand, nTaskId);
    }

    /// The first bytes of each message sent since the last call, after its id: "30: 04 07 00 00 00".
    Texts Sent(size_t nSize)
    {
        Texts lines;
        for (const stSentMessage& message : host.net.sent.Take())
            lines.push_back(std::to_string(message.nMsgId) + ": " + ToHex(message.Body(nSize)));
        return lines;
    }

    Ids States(const Ids& taskIds)
    {
        Ids states;
        for (const int32_t nTaskId : taskIds)
            states.push_back(book->GetTaskState(nTaskId));
        return states;
    }

    void Frames(int nCount, int32_t nEachMs = CHost::FRAME_MS)
    {
        while (nCount-- > 0)
            host.Frame(nEachMs);
    }
};
