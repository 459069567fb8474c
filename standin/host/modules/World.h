/*
 * Answers questions about the map, the camera, routes, links, chat and time from plain fields that
 * a test sets beforehand. Calls that tell the host something, such as a camera move or a chat
 * line, go into the call log with their arguments and change no field. A test therefore sets the
 * fields first, lets the modules run, and then reads the log.
 */
#pragma once

// The stand-ins for the map and what the player reads or clicks on it.

#include "host/IAutoNavi.h"
#include "host/ICamera.h"
#include "host/IChatMgr.h"
#include "host/ILinkMgr.h"
#include "host/ILogicMap.h"
#include "host/IServerClock.h"
#include "standin/host/HostModule.h"
#include "standin/host/modules/CallLog.h"

#include <map>
#include <optional>
#include <set>

// Loading succeeds unless a test has put the map's path or number into one of the broken sets.
struct stLogicMap final : THostModule<ILogicMap>, stCallLog {
    stMapInfo info{1, 8192, 4096};
    std::set<std::string, std::less<>> brokenMaps;
    std::set<int32_t> brokenObstacles;
    std::optional<int32_t> area; ///< the one that every position lies in

    bool Load(const char* pszPath) override
    {
        // Noted before the result is known, so a load that fails is in the log too.
        Note("Load %s", pszPath);
        return !brokenMaps.contains(pszPath);
    }
    bool LoadObstacles(int32_t nMapFile) override { return !brokenObstacles.contains(nMapFile); }
    stMapInfo GetInfo() override { return info; }
    // Whole cells of 64 by 32: a width of 8192 gives 128 columns, and a part of a cell at the edge
    // is dropped.
    int32_t GetColumnCount() override { return info.nWidth / 64; }
    int32_t GetRowCount() override { return info.nHeight / 32; }
    // The position is ignored. Both outputs are written even when no area is set; the area is then
    // 0 and the result false.
    bool FindArea(int32_t, int32_t, int32_t* pnArea, int32_t* pnExtra) override
    {
        *pnArea = area.value_or(0);
        *pnExtra = 0;
        return area.has_value();
    }
};

struct stCamera final : THostModule<ICamera>, stCallLog {
    stPoint origin;

    void SetBounds(int32_t x, int32_t y, int32_t w, int32_t h) override { Note("SetBounds %d %d %d %d", x, y, w, h); }
    void SetViewport(int32_t x, int32_t y, int32_t w, int32_t h) override
    {
        Note("SetViewport %d %d %d %d", x, y, w, h);
    }
    void CentreOn(stPoint position) override { Note("CentreOn %d %d", position.nX, position.nY); }
    // CentreOn does not move this point, so a test that needs another origin sets the field
    // itself.
    stPoint GetOrigin() override { return origin; }
    void Shake(int32_t nMode, int32_t nStrength, int32_t nDurationMs, int32_t nPeriodMs) override
    {
        Note("Shake %d %d %d %d", nMode, nStrength, nDurationMs, nPeriodMs);
    }
};

struct stAutoNavi final : THostModule<IAutoNavi>, stCallLog {
    std::optional<stNaviPath> path;

    // The route does not depend on the arguments. The pointer leads into the path field, so it
    // holds only until that field is set again; null means that there is no route.
    const stNaviPath* FindPath(intptr_t, intptr_t, intptr_t, intptr_t, bool) override
    {
        return path ? &*path : nullptr;
    }
    void AddMap(int32_t nMapId) override { Note("AddMap %d", nMapId); }
};

struct stLinkMgr final : THostModule<ILinkMgr> {
    std::set<std::pair<int32_t, int32_t>> reachable; ///< kind and id
    std::map<int32_t, int32_t> nearestActors;        ///< by template
    int32_t nFollowedKind = 0;

    // The pair is looked up as kind, then id, and must be inserted in that order. With the set
    // empty, nothing is reachable.
    bool IsReachable(int32_t nLinkKind, int32_t nId) override { return reachable.contains({nLinkKind, nId}); }
    int32_t GetFollowedKind() override { return nFollowedKind; }
    int32_t FindNearestActor(int32_t nTemplateId) override { return LookupOr(nearestActors, nTemplateId); }
};

/// Its lines are "system: text", "warning: text", "channel 1: text" and "actor 7 kind 4: text".
struct stChatMgr final : THostModule<IChatMgr>, stCallLog {
    std::string pictureText = "[picture]";
    int32_t nPictureColour = 0;

    void AddSystemText(const char* pszFormat, ...) override;
    void AddWarningText(const char* pszFormat, ...) override;
    void AddChatLine(int32_t nChannel, const char* pszText) override { Note("channel %d: %s", nChannel, pszText); }
    void Say(int32_t nActorId, int32_t nKind, const char* pszText) override
    {
        Note("actor %d kind %d: %s", nActorId, nKind, pszText);
    }
    void ConvertPictures(char* pszOut, int32_t nSize, const char* pszText, int32_t* pnColour) override;
};

/// Stands still unless a test moves it.
struct stServerClock final : THostModule<IServerClock>, stCallLog {
    // A fixed start keeps results that depend on the time the same from run to run.
    int32_t nSeconds = 1718000000;
    int32_t nMicroseconds = 0;

    /// In the machine's own time zone, like the libraries.
    void SetLocalTime(int32_t nYear, int32_t nMonth, int32_t nDay, int32_t nHour = 12, int32_t nMinute = 0,
                      int32_t nSecond = 0);

    // Works on the caller's two values alone, and leaves the clock's own fields as they are.
    void Normalise(int32_t* pnSeconds, int32_t* pnMicroseconds) override;
    // The server's time is noted but not taken over, so GetTime goes on giving nSeconds.
    void Synchronise(int32_t nServerSeconds) override { Note("Synchronise %d", nServerSeconds); }
    void GetTime(int32_t* pnSeconds, int32_t* pnMicroseconds, int32_t) override
    {
        *pnSeconds = nSeconds;
        *pnMicroseconds = nMicroseconds;
    }
};
