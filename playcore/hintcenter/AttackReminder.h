#pragma once

#include "playcore/hintcenter/TipHost.h"

#include <array>
#include <deque>
#include <vector>

/// Added to a popup's kind: it starts at the actor's feet rather than above its head.
constexpr int32_t POPUP_AT_FEET = 0x200;
constexpr int32_t POPUP_LEFT_COMBAT = 17;

struct stAttackRecord {
    int32_t nActorId = 0;
    int32_t nKind = 0;
    int32_t nAmount = 0;
    stPoint position;
    int32_t nValue = 0;
    int32_t nExtra = 0;
};

/// The numbers and words that float above the actors of a fight. Popups of one group keep out of each other's way.
class CAttackReminder {
public:
    explicit CAttackReminder(const stTipHost& host) : m_Host(host) {}
    virtual ~CAttackReminder();
    CAttackReminder(const CAttackReminder&) = delete;
    CAttackReminder& operator=(const CAttackReminder&) = delete;

    /// Whether a popup of that kind says anything with that amount.
    static bool IsWorthShowing(int32_t nKind, int32_t nAmount);

    /// Shows the popup, unless the actor is a player who is nothing to the hero. The record's actor id is filled in
    /// here.
    void Add(stAttackRecord record, IActor& actor);
    void Update(int32_t nElapsedMs);
    /// Draws the popups that lie above the user interface.
    void DrawUi();

private:
    struct stPopup {
        IEffect* pEffect;
        int32_t nHandle;
    };
    using Group = std::vector<stPopup>;

    bool ConcernsHero(IActor& actor) const;
    void Show(int32_t nLane, const stAttackRecord& record);
    void Relayout(Group& group);
    void PushAside(IEffect& effect, const stRect& rect);

    const stTipHost& m_Host;
    std::deque<stAttackRecord> m_Pending; ///< shown one every half second
    int32_t m_nSinceLast = 0;
    std::array<Group, 7> m_Groups;
    bool m_bPushRight = false;
};
