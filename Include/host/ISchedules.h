/*
 * Splits the schedules over three modules, each found by its own name: one answers only yes or no,
 * one fills in an hour and minute, and one adds a weekday.
 */
#pragma once

// When the two activities take place whose times the player's guild sets.

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

struct IScheduleState : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("GuildSystem.ScheduleState")); }

    virtual bool IsScheduleActive() = 0;
};

struct IScheduleTime : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("GuildSystem.ScheduleTime")); }

    virtual void GetDailyStart(uint8_t* pnHour, uint8_t* pnMinute) = 0;
};

// Handed out by value, so a copy that is kept does not follow later changes.
struct stWeeklyStart {
    uint8_t nWeekday;
    uint8_t nHour;
    uint8_t nMinute;
};

struct IWeeklySchedule : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("GuildSystem.WeeklySchedule")); }

    virtual stWeeklyStart GetWeeklyStart() = 0;
};
