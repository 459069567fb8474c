#pragma once

#include <cstdint>

constexpr int32_t ROLE_EQUIP_SLOTS = 19;

/// One of the account's roles.
struct stRoleInfo {
    char szName[32];
    uint32_t nIdLow;
    uint32_t nIdHigh;
    uint32_t nValue40; ///< the server's own; kept and not read
    int32_t nHomeZone;
    int16_t nLevel;
    int8_t nKey2; ///< the job, 1 to 3
    int8_t nKey;  ///< the sex, 1 or 2
    int32_t anEquip[ROLE_EQUIP_SLOTS];
    int32_t anEquipValue[ROLE_EQUIP_SLOTS];
    int32_t nClassIndex; ///< which look, from 1; 0 when unknown
    int32_t nLastLogin;
    int32_t nPower;
    int32_t nZone; ///< from 1 on it overrides nHomeZone
    int16_t nMapId;
    int8_t nValue290;  ///< the costume: 0, 1 or 2
    int32_t nValue292; ///< from 600 on the preview wears every item
    uint8_t nGmLevel;
};
