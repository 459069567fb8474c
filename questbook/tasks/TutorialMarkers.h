#pragma once

#include <array>
#include <cstdint>

class CQuestBook;
struct IEffect;
struct stActorHead;

/// The arrows that lead a new player to the NPC who gives the first task, and then to the one who takes it back.
class CTutorialMarkers {
public:
    explicit CTutorialMarkers(CQuestBook& book) : m_Book(book) {}

    void OnActorAppears(const stActorHead& actor);
    void Refresh();
    /// Only while the player has never finished a task.
    void RefreshForBeginner();
    /// The actor has left the scene, and its effects have gone with it.
    void ForgetNpc(int32_t nActorId);

private:
    static constexpr int32_t NOT_SEEN = -1;

    using Effects = std::array<IEffect*, 2>; ///< an arrow and its caption

    struct stMarkedNpc {
        int32_t nActorId = NOT_SEEN;
        Effects effects{};
    };

    Effects Attach(int32_t nActorId, const char* pszCaption, int32_t nArrowX) const;
    void Mark(stMarkedNpc& npc, const char* pszCaption) const;
    static void Unmark(stMarkedNpc& npc);

    CQuestBook& m_Book;
    stMarkedNpc m_Giver;
    stMarkedNpc m_Receiver;
};
