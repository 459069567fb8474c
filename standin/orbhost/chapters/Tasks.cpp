/*
 * Plays a first day of tasks through the quest book: accepting, progress, handing in, failing,
 * restarting and the daily reset. The code chooses dialog options as the player, expects the
 * messages they cause and delivers the replies as the server. The functions build on one another
 * and must keep their order. The patrol marked as done on arrival is the one that becomes
 * available again at the end, and the dialog opened when the wolf task is submitted is where the
 * herb task is chosen.
 */
#include "modules/IQuestBook.h"
#include "standin/orbhost/Playthrough.h"
#include "standin/world/TaskReplies.h"
#include "standin/world/TaskWorld.h"

using namespace taskreply;

namespace {

constexpr int32_t ELDER = CTaskWorld::ELDER;
constexpr int32_t HUNTER = CTaskWorld::HUNTER;
constexpr int32_t WOLF_TASK = CTaskWorld::WOLF_TASK;
constexpr int32_t HERB_TASK = CTaskWorld::HERB_TASK;
constexpr int32_t DAILY_TASK = CTaskWorld::DAILY_TASK;
constexpr int32_t TIP_LIFETIME_MS = 8000;

void Prepare(CPlaythrough& play)
{
    CTaskWorld(play.host).AddSamples();
}

IQuestBook& Book(CPlaythrough& play)
{
    auto* pBook = FindModule<IQuestBook>(static_cast<IKernel*>(&play.host));
    play.Check("QuestBook is loaded", pBook != nullptr);
    return *pBook;
}

/// Begins a step once the tips of the one before have faded.
void Step(CPlaythrough& play, std::string_view title)
{
    // The old step is told before the wait and the new title comes after it, so a tip that is
    // still fading cannot pass for one of the new step.
    play.Narrate();
    play.host.RunFor(TIP_LIFETIME_MS);
    play.host.Frame();
    play.Step(title);
}

void Hear(CPlaythrough& play, const CBytes& reply)
{
    play.host.Deliver(MSG_TASK, reply);
}

void Tell(CPlaythrough& play, std::span<const stNpcDialogEntry> entries)
{
    // Noting the texts lets Expect find them, as "option" or "page" followed by the text. An entry
    // may lack either one, and empty texts are passed over.
    for (const stNpcDialogEntry& entry : entries) {
        if (entry.szLabel[0] != '\0')
            play.Note("option", entry.szLabel);
        if (entry.szPage[0] != '\0')
            play.Note("page", entry.szPage);
    }
}

/// Opens the NPC's dialog as the host would, and gives its options.
std::vector<stNpcDialogEntry> TalkTo(CPlaythrough& play, int32_t nNpcId)
{
    play.host.npcDialog.nCurrentNpcId = nNpcId;
    const auto pDialog = std::make_unique<stNpcDialog>();
    // Entry 0 counts as taken before the book adds its own, so the task options start at 1. If the
    // book adds none, nCount stays 1 and the result is empty.
    pDialog->nCount = 1;
    Book(play).AddNpcTaskOptions(pDialog.get(), nNpcId);
    std::vector<stNpcDialogEntry> options(pDialog->aEntries + 1, pDialog->aEntries + pDialog->nCount);
    Tell(play, options);
    return options;
}

// Raises the same command as a click on the option, with the link, task id and row that the book
// put into it. The first entry with the task's id is used.
void Choose(CPlaythrough& play, const std::vector<stNpcDialogEntry>& options, int32_t nTaskId)
{
    const auto option = std::ranges::find(options, nTaskId, &stNpcDialogEntry::nTaskId);
    play.Check("the dialog offers the task", option != options.end());
    play.host.Raise(EVC_UI_COMMAND, EV_UI_DIALOG_OPTION, option->nLinkParam, option->nLink, nTaskId,
                    AsParam(option->pTaskRow));
}

void ArriveInTheVillage(CPlaythrough& play)
{
    Step(play, "The server sends the full state: today's patrol is done, and the elder has a new task");
    // A hero who is already in the world is kept.
    if (!play.host.actors.GetMainActor())
        play.host.actors.AddHero("云中鹤");
    // The patrol is both done and counted once for today, which is why SleepOverMidnight first
    // finds it unavailable.
    Hear(play, FullState({.done = {DAILY_TASK}, .counters = {{1, DAILY_TASK, 1}}}));
    play.Check("the elder's mark offers a task", Book(play).GetNpcMarkState(ELDER) == NPC_MARK_AVAILABLE);
    play.Note("mark", "the elder has a task to give");
}

void HuntWolves(CPlaythrough& play)
{
    Step(play, "The player accepts it in the elder's dialog, and the task's own script runs");
    Choose(play, TalkTo(play, ELDER), WOLF_TASK);
    // Numbers are sent low byte first: 65 is task 101, and b9 0b is 0x0bb9 = 3001, the NPC spoken
    // to. The hunter's message further down has ba 0b, 3002, in the same place.
    play.Expect("message 30: 01 65 00 00 00 b9 0b 00 00");
    Hear(play, Accepted({WOLF_TASK, 1, {0}}));
    play.Expect("OnTaskAccept(101)");
    play.Expect("screen 接受任务");
    play.Expect("screen 野狼为患");
    // Lua gives a string back in single quotes, so they are part of the comparison.
    play.Check("the script has begun its story", play.Lua("WolfStory") == "'the hunt is on'");

    Step(play, "One wolf falls, and then the third");
    Hear(play, Progress(WOLF_TASK, 0, 1));
    play.Expect("screen 野狼 1/3");
    // Replies carry the total and not an increase: the count goes from 1 straight to 3 with no
    // reply for the second wolf, and the script still arrives at 3.
    Hear(play, Completed(WOLF_TASK, 0, 3));
    play.Expect("已达成");
    play.Check("the script has counted", play.Lua("WolfStory") == "'3 wolves'");
    play.Check("the hunter's mark awaits the player", Book(play).GetNpcMarkState(HUNTER) == NPC_MARK_COMPLETE);

    Step(play, "The hunter takes the task back, and offers the next at once");
    Choose(play, TalkTo(play, HUNTER), WOLF_TASK);
    play.Expect("message 30: 02 65 00 00 00 ba 0b 00 00");
    Hear(play, Submitted(WOLF_TASK));
    // Submitting opens a dialog without a call to TalkTo, so its entries are noted here.
    // GiveUpTheHerbs chooses from the same entries.
    Tell(play, play.host.npcDialog.opened);
    play.Expect("page 采2株止血草交给村长吧。");
    play.Expect("screen 完成任务");
}

void GiveUpTheHerbs(CPlaythrough& play)
{
    Step(play, "The player takes the follow-up, fails it and starts it again, which gives it up first");
    Choose(play, play.host.npcDialog.opened, HERB_TASK);
    Hear(play, Accepted({HERB_TASK}));
    Hear(play, Failed(HERB_TASK));
    // A restart first sends operation 04, which gives the task up, for task 102 (66 in hex). The
    // task can be taken again once the server has answered with the removal.
    play.host.Raise(EVC_UI_COMMAND, EV_UI_DIALOG_OPTION, DIALOG_TASK_COMMAND, TASK_COMMAND_RESTART, HERB_TASK);
    play.Expect("message 30: 04 66 00 00 00");
    Hear(play, Removed(HERB_TASK));
    play.Expect("screen 放弃任务");
    play.Check("it may be taken again", Book(play).GetTaskState(HERB_TASK) == TASK_AVAILABLE);
}

void SleepOverMidnight(CPlaythrough& play)
{
    Step(play, "A day passes, and the elder offers the patrol again");
    // Checked before the clock moves, so that the change seen afterwards is due to the new day.
    play.Check("the patrol is used up", Book(play).GetTaskState(DAILY_TASK) == TASK_UNAVAILABLE);
    // A full day, 86400 seconds, leads to the next date whatever the hour is now. The book takes
    // up the change while the host runs, hence the wait.
    play.host.serverClock.nSeconds += 24 * 60 * 60;
    play.WaitUntil("the day rolls over", [&] { return Book(play).GetTaskState(DAILY_TASK) == TASK_AVAILABLE; });
    TalkTo(play, ELDER);
    play.Expect("option [日常]巡视村庄");
}

void Play(CPlaythrough& play)
{
    play.EnterStage(STATE_GAME);
    ArriveInTheVillage(play);
    HuntWolves(play);
    GiveUpTheHerbs(play);
    SleepOverMidnight(play);
}

const stChapter CHAPTER(EChapter::Tasks, "A first day's tasks", Play, Prepare);

} // namespace
