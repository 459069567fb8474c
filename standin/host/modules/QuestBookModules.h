/*
 * Gives QuestBook the dialogs, guide pointers, counts and schedules it asks for. Values to be read
 * are plain fields and maps, whereas actions such as opening a dialog or showing a pointer leave a
 * log line or a record to compare with. AddTo registers all the modules with a host in one go.
 */
#pragma once

// The stand-ins that only QuestBook meets.

#include "host/IActorTemplates.h"
#include "host/IGuideMgr.h"
#include "host/IGuildMgr.h"
#include "host/IItemMarks.h"
#include "host/INpcDialogMgr.h"
#include "host/IPointsMgr.h"
#include "host/ISchedules.h"
#include "host/NpcDialog.h"
#include "standin/host/HostModule.h"
#include "standin/host/modules/CallLog.h"

#include <map>

struct stNpcDialogMgr final : THostModule<INpcDialogMgr>, stCallLog {
    int32_t nCurrentNpcId = 0;
    std::vector<int32_t> chosenRewards;
    std::vector<stNpcDialogEntry> opened; ///< the entries of the dialog that was opened last

    // Replaces the caller's list instead of adding to it.
    void GetChosenRewards(std::vector<int32_t>& vecItemIds) override { vecItemIds = chosenRewards; }
    int32_t GetCurrentNpcId() override { return nCurrentNpcId; }
    void OpenDialog(const stNpcDialog* pDialog, const char*, int32_t nNpcId, int32_t) override
    {
        // Copies the entries, so they can still be read after the caller's dialog is gone. Each
        // call replaces the previous ones, and a count of 0 leaves the list empty. nCount must not
        // exceed what aEntries holds.
        opened.assign(pDialog->aEntries, pDialog->aEntries + pDialog->nCount);
        // Only the NPC id reaches the log; the text and the last number are ignored.
        Note("OpenDialog %d", nNpcId);
    }
    void RefreshTalkMark(int32_t nNpcId, int32_t nMark, int32_t nHeight) override
    {
        Note("RefreshTalkMark %d %d %d", nNpcId, nMark, nHeight);
    }
};

struct stGuideMgr final : THostModule<IGuideMgr>, stCallLog {
    void ShowPointerAt(const char* pszPath, const char*, int32_t x, int32_t y, int32_t nDirection) override
    {
        // A path "a/b" at 10 and 20 with direction 3 is logged as "Show a/b at 10,20 facing 3".
        // The second text is not logged.
        Note("Show %s at %d,%d facing %d", pszPath, x, y, nDirection);
    }
    // Starts with the same word as the entry of ShowPointerAt; the missing position tells the two
    // apart.
    void ShowPointer(const char* pszPath, const char*) override { Note("Show %s", pszPath); }
    void RemovePointer(const char* pszPath) override { Note("Remove %s", pszPath); }
};

struct stPointsMgr final : THostModule<IPointsMgr> {
    std::map<int32_t, int32_t> counts;
    std::map<int32_t, stNamedRecord> records;

    int32_t GetCount(int32_t nId) override { return LookupOr(counts, nId); }
    const stNamedRecord* FindRecord(int32_t nId) override { return Lookup(records, nId); }
};

struct stItemMarks final : THostModule<IItemMarks> {
    // Keeps each request, so an item refreshed twice appears twice.
    TRecord<int32_t> refreshed;

    void RefreshMark(int32_t nItemId) override { refreshed.Add(nItemId); }
};

struct stGuildMgr final : THostModule<IGuildMgr>, IGuild {
    int64_t llGuildId = 0;

    // Never null, even while the id is 0: the module is its own guild, and the caller must not
    // delete it.
    IGuild* GetGuild() override { return this; }
    int64_t GetGuildId() override { return llGuildId; }
};

struct stActorTemplates final : THostModule<IActorTemplates> {
    std::map<int32_t, stActorTemplate> templates;

    const stActorTemplate* FindTemplate(int32_t nId) override { return Lookup(templates, nId); }
};

struct stScheduleState final : THostModule<IScheduleState> {
    bool bActive = false;

    bool IsScheduleActive() override { return bActive; }
};

struct stScheduleTime final : THostModule<IScheduleTime> {
    uint8_t nHour = 20;
    uint8_t nMinute = 0;

    // Both pointers are written without a check, so neither may be null. With the defaults they
    // receive 20 and 0.
    void GetDailyStart(uint8_t* pnHour, uint8_t* pnMinute) override
    {
        *pnHour = nHour;
        *pnMinute = nMinute;
    }
};

struct stWeeklySchedule final : THostModule<IWeeklySchedule> {
    stWeeklyStart start{6, 20, 0};

    // Returns a copy, so a caller that keeps it does not see later changes to start.
    stWeeklyStart GetWeeklyStart() override { return start; }
};

struct stQuestBookModules {
    stNpcDialogMgr npcDialog;
    stGuideMgr guide;
    stPointsMgr points;
    stItemMarks itemMarks;
    stGuildMgr guild;
    stActorTemplates actorTemplates;
    stScheduleState scheduleState;
    stScheduleTime scheduleTime;
    stWeeklySchedule weeklySchedule;

    // Works with any host whose Add accepts each of these module types.
    template <class THost>
    void AddTo(THost& host)
    {
        // The comma fold adds the modules in the order listed. A member left out of the list would
        // exist here but stay unknown to the host.
        [&](auto&... modules) { (host.Add(modules), ...); }(npcDialog, guide, points, itemMarks, guild, actorTemplates,
                                                            scheduleState, scheduleTime, weeklySchedule);
    }
};
