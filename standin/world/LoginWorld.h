#pragma once

// Sample data for the way into the world: server lists, role tables, and the login server's replies.

#include "standin/host/Bytes.h"

#include <string>
#include <vector>

class CHost;

/// One world "青龙大陆" with zones 1 and 2 on one server and zone 3 on another; three jobs; for each sex two looks on
/// offer (101 and 103, 201 and 203) and a hidden one between them; a sword, wings and a costume; two places by address.
void InstallLoginWorld(CHost& host);

constexpr int32_t SAMPLE_SWORD = 11010001;
constexpr int32_t SAMPLE_WINGS = 11180001;
constexpr int32_t SAMPLE_COSTUME = 14110000;

struct stSampleRole {
    std::string name;
    uint32_t nIdLow = 1;
    uint32_t nIdHigh = 7;
    int8_t nHomeZone = 1;
    int8_t nZone = 0;
    int16_t nLevel = 1;
    int8_t nJob = 1;
    int8_t nSex = 1;
    int32_t nLookValue = 101;
    int32_t nLastLogin = 1;
    int16_t nMapId = 1;
    std::vector<int32_t> items; ///< each has its place, from 1, as its value
};

CBytes RoleEntry(const stSampleRole& role);

constexpr size_t LOGIN_REPLY_SIZE = 74053;
/// Reply 1 for an account that logs in for the first time.
CBytes LoginReply(const std::vector<stSampleRole>& roles);

/// Reply 3, as long as the modules of the world read it.
CBytes EnterWorldReply(uint16_t nMapNumber = 1, int32_t x = 640, int32_t y = 480);

/// A reply that is its code and then zeros, or a text.
CBytes CodeReply(int16_t nCode, std::string_view text = {});
