#include "tests/questbook/QuestBookTest.h"

using namespace taskreply;

namespace {

// The three offsets say where Put writes the accept records in a task's data. Speech records are
// 17 bytes each and follow one another without a gap.
constexpr size_t ACCEPT_SPEECH = 5248;
constexpr size_t ACCEPT_ACTION = 5350;
constexpr size_t ACCEPT_SPAWN = 5382;
constexpr int32_t CLIENT_ACTOR = 900001;

// The fixed effect id 1200034 comes back as "talk/12/00034.eff": the part above the last five
// digits is the folder, and those five digits, zeros kept, are the file.
CBytes Speech(int32_t nDelay, int32_t nDuration, uint8_t nSpeaker, int32_t nTemplateId = 0)
{
    return CBytes().I32(nDelay).I32(nDuration).I32(1200034).U8(nSpeaker).I32(nTemplateId);
}

class TaskEffects : public CQuestBookTest {
protected:
    /// Accepts a task that spawns a monster at 1000,1000 of map 1.
    void AcceptSpawning(int32_t nDelay, int32_t nDuration, stPoint player)
    {
        world.AddTask(1).Put(ACCEPT_SPAWN,
                             CBytes().I32(1).I32(1000).I32(1000).I32(nDelay).I32(77).I32(1).I32(nDuration).U8(1));
        hero.SetPosition(player);
        Start();
        Hear(Accepted({1}));
        Forget();
    }

    /// The ids of the actor messages that the scene was sent.
    Ids SceneMessages()
    {
        // Messages routed to other targets are skipped, since the event log is shared by the whole
        // host. Take empties it, so a second call without a new message returns nothing.
        Ids ids;
        for (const stModuleEvent& routed : host.events.Take()) {
            if (routed.event.nClass == EVC_NETMSG && routed.nTargetId == host.actors.GetId())
                ids.push_back(routed.event.nCode);
        }
        return ids;
    }

    // The actor is registered before its message is delivered, so it can be looked up while the
    // message is handled. The template id lies at offset 14, behind the byte 5, as in the
    // announcement that the module itself sends.
    void Appear(int32_t nActorId, int32_t nTemplateId)
    {
        host.actors.AddNpc(nActorId, nTemplateId);
        host.Deliver(MSG_ACTOR_APPEARS, CBytes().I32(nActorId).At(13).U8(5).I32(nTemplateId));
    }

    /// The actor of each marker that is still shown.
    Ids MarkedActors()
    {
        // Released effects stay in the made list, hence the IsAlive test. An actor with two live
        // markers is listed twice, which is why the tests expect pairs such as {5, 5}.
        Ids ids;
        for (const stEffect& effect : host.effects.made) {
            if (effect.pAvatar && effect.IsAlive())
                ids.push_back(effect.pAvatar->GetSceneId());
        }
        return ids;
    }
};

} // namespace

TEST_F(TaskEffects, ABubbleIsShownOnceAfterItsDelayAndRemovedAfterItsTime)
{
    // The first bubble belongs to NPC template 3001, with one second's delay and five seconds'
    // duration. The second is the hero's, with neither. Actor 6 has another template.
    world.AddTask(1).Put(ACCEPT_SPEECH, Speech(1, 5, 3, 3001).Raw(Speech(0, 0, 2)));
    const stSceneNode& head = host.actors.AddNpc(5, 3001).avatar.head;
    host.actors.AddNpc(6, 3002);
    Start();
    Hear(Accepted({1}));

    host.Frame(999);
    EXPECT_EQ(hero.avatar.head.effects.size(), 1u);
    EXPECT_FALSE(book->HasActorEffects(hero.nId)) << "a bubble without a duration is the host's to end";
    EXPECT_TRUE(head.effects.empty());
    host.Frame(1);
    // Frames that add no time must not show the due bubble again; the final count of two effects,
    // one per speech, confirms it.
    Frames(3, 0);
    host.Frame(4999);
    ASSERT_EQ(head.effects.size(), 1u);
    EXPECT_EQ(head.effects.begin()->second, "talk/12/00034.eff");
    host.Frame(0);
    EXPECT_TRUE(head.effects.empty());
    EXPECT_FALSE(book->HasActorEffects(5));
    EXPECT_EQ(host.effects.made.size(), 2u);
}

TEST_F(TaskEffects, FramesOfNoTimeShowOneBubbleAndRefusalsLeakNothing)
{
    world.AddTask(1).Put(ACCEPT_SPEECH, Speech(0, 5, 2));
    Start();
    // The effect gets made but the scene won't take it, so the module must give it back: Held is
    // empty afterwards. One effect over three frames also shows that the refused bubble isn't
    // tried again.
    host.scene.bRefuses = true;
    Hear(Accepted({1}));
    Frames(3, 0);
    EXPECT_EQ(host.effects.made.size(), 1u);
    EXPECT_EQ(host.effects.Held(), Texts{});

    // Now no effect can be made at all, and its path goes to the chat as a system line instead.
    host.effects.bRefuses = true;
    Hear(Accepted({1}));
    Frames(1);
    EXPECT_EQ(host.chat.calls, Texts{"system: talk/12/00034.eff"});
}

TEST_F(TaskEffects, AnNpcActsAndThenRests)
{
    // The record holds a delay of 1 s, a duration of 2 s, action 8 and the NPC's template. The
    // actor is told to play 7, one less than the recorded number.
    world.AddTask(1).Put(ACCEPT_ACTION, CBytes().I32(1).I32(2).I32(8).I32(3001));
    stActor& npc = host.actors.AddNpc(5, 3001);
    Start();
    Hear(Accepted({1}));
    host.Frame(1000);
    EXPECT_EQ(npc.calls, Texts{});
    // Two frames pass while the action runs, yet it is played once. Take clears the log, so the
    // last check sees only the resting action.
    Frames(2, 1999);
    EXPECT_EQ(npc.calls.Take(), Texts{"PlayAction 7 0 1"});
    host.Frame(1);
    EXPECT_EQ(npc.calls, Texts{"PlayAction 1 0 1"});
}

TEST_F(TaskEffects, AMemberFollowsTheLeaderToThePracticeUntilWithin500)
{
    world.AddTask(1, 5);
    const stActor& leader = host.actors.AddActor(2, ACTOR_PLAYER, "Leader");
    host.team.Join(leader);
    host.team.Join(hero);
    // The guide is found through its owner, the leader, and starts one unit beyond the limit.
    stActor& guide = host.actors.AddNpc(5, 3001, {501, 0});
    guide.llOwnerGid = leader.llGid;
    Start();
    Hear(Accepted({1}));
    EXPECT_EQ(host.actors.calls, Texts{"Follow 2 1 1"});

    hero.states.insert(18);
    Frames(30);
    EXPECT_TRUE(hero.HasState(18));
    guide.SetPosition({500, 0});
    Frames(30);
    EXPECT_FALSE(hero.HasState(18));
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnOpenExitFollowStatus), Texts{"0"});
}

TEST_F(TaskEffects, ATaskActorIsThereOnlyAfterItsDelayAndWhileThePlayerIsNear)
{
    // The actor stands at 1000,1000, so 1800 is exactly 800 away and still near, while 1801 is too
    // far. Code 16 brings the actor into the scene and 17 takes it out.
    AcceptSpawning(2, 100, {1800, 1000});
    host.Frame(2000);
    EXPECT_EQ(SceneMessages(), Ids{});
    host.Frame(1);
    EXPECT_EQ(SceneMessages(), Ids{16});
    EXPECT_TRUE(book->IsTaskActorSpawned(CLIENT_ACTOR));

    hero.SetPosition({1801, 1000});
    Frames(2);
    EXPECT_EQ(SceneMessages(), Ids{17});
    // The player is back on the very spot, so only the map keeps the actor away. Map 30001 counts
    // as map 1 again.
    hero.SetPosition({1000, 1000});
    host.actors.nMapId = 2;
    Frames(1);
    EXPECT_EQ(SceneMessages(), Ids{});
    host.actors.nMapId = 30001;
    Frames(1);
    EXPECT_EQ(SceneMessages(), Ids{16});

    host.Deliver(MSG_CHANGE_MAP, CBytes().PadTo(64));
    EXPECT_FALSE(book->IsTaskActorSpawned(CLIENT_ACTOR));
}

TEST_F(TaskEffects, ATaskActorIsAnnouncedAsTheServerWould)
{
    // This scene listens for the appearance message and copies the whole 143564-byte body during
    // the event, so the bytes can be compared later.
    struct stScene final : TNeighbour<ILoadingMgr> {
        CBytes body;
        void SetScreenFade(int32_t, uint32_t, uint32_t) override {}
        int32_t Subscribe(IEventDispatcher* pDispatcher) override
        {
            return pDispatcher->AddListener(EVC_NETMSG, MSG_ACTOR_APPEARS, GetId(), this);
        }
        int32_t OnEvent(const stEvent* pEvent) override
        {
            body = BytesAt(BodyOf<uint8_t>(pEvent), 143564);
            return EVENT_CONTINUE;
        }
    } scene;
    host.Add("Scene", scene);
    host.actors.pMessageTarget = &scene;
    AcceptSpawning(0, 10, {1000, 1000});
    Frames(1);
    // The integers are little-endian: a1bb0d00 is actor 900001, e8030000 is 1000 for each
    // coordinate and 4d000000 is template 77.
    EXPECT_EQ(scene.body, Hex("a1bb0d00 e8030000 e8030000 41 05 4d000000 0100 64 64").At(637).U8(1).PadTo(143564));
    // The scene is a local and dies before the fixture's host, so the modules must be unloaded
    // while it still exists.
    host.Unload();
}

TEST_F(TaskEffects, ATaskActorFadesForFiveSecondsAndGoes)
{
    host.actorTemplates.templates[77] = {};
    stActor& monster = host.actors.AddNpc(CLIENT_ACTOR, 77);
    AcceptSpawning(0, 10, {1000, 1000});
    host.Frame(9999);
    host.Frame(1);
    EXPECT_EQ(monster.dwColour, 0xFFFFFFFF);
    // Half of the five seconds has passed, so the alpha has dropped from FF to 80 while the colour
    // stays white.
    host.Frame(2500);
    EXPECT_EQ(monster.dwColour, 0x80FFFFFF);
    EXPECT_EQ(monster.calls, (Texts{"TurnTo 1", "PlayAction 15 0 1"}));

    // The death effect is set only once the fade is under way, so it must be looked up at the end
    // of the fade.
    host.actorTemplates.templates[77].nDeathEffect = 4;
    host.Frame(2500);
    EXPECT_EQ(host.actors.calls, Texts{"PlayDeathEffect 900001 4"});
    EXPECT_FALSE(monster.bVisible);
    EXPECT_EQ(SceneMessages(), (Ids{16, 17}));
    EXPECT_FALSE(book->IsTaskActorSpawned(CLIENT_ACTOR));
}

TEST_F(TaskEffects, TheFirstTasksMarkersMoveFromGiverToReceiver)
{
    world.AddTask(10);
    Start();
    Appear(5, 49000101);
    Appear(6, 49000102);
    EXPECT_EQ(MarkedActors(), (Ids{5, 5}));
    Hear(Accepted({10}));
    EXPECT_EQ(MarkedActors(), (Ids{6, 6}));
    Hear(Submitted(10));
    EXPECT_EQ(MarkedActors(), Ids{});

    // This NPC is marked as soon as it appears, with no further reply from the server.
    Appear(7, 49300001);
    EXPECT_EQ(MarkedActors(), (Ids{7, 7}));
}

TEST_F(TaskEffects, TheMarkersOfAnNpcThatLeftAreNotReleasedAgain)
{
    world.AddTask(10);
    Start();
    // The event carries a pointer to the id, so the id needs a variable whose address can be
    // taken.
    const int32_t nActorId = 5;
    Appear(nActorId, 49000101);
    // Releasing the effects by hand plays the part of the departing actor. The replies that follow
    // would otherwise remove these same markers.
    for (stEffect& effect : host.effects.made)
        effect.Release();
    host.Raise(EVC_ACTOR, EV_ACTOR_LEFT, 0, AsParam(&nActorId));
    Hear(Accepted({10}));
    Hear(Removed(10));
    EXPECT_EQ(MarkedActors(), Ids{});
}

TEST_F(TaskEffects, ATaskScriptIsLoadedOnceAndAgainAfterAnotherHasClearedIt)
{
    for (const int32_t nId : {1, 2, 3, 4})
        world.AddTask(nId).Objective({2, 7, 5, 8});
    world.AddScript(1, "story = (story or '') .. 'load ' function Task_OnAccepted() story = story .. 'yes ' end "
                       "function Task_OnProgress(...) story = story .. table.concat({...}, '-') .. ' ' end");
    world.AddScript(3, "this is no Lua");
    world.AddScript(4, "");
    Start();
    Hear(Accepted({1}));
    Hear(Accepted({2}));
    Hear(Completed(1, 0, 5));
    Hear(Accepted({3}));
    Hear(Accepted({1}));
    Hear(Accepted({4}));
    // Task 2 has no script, so it leaves that of task 1 loaded, and the progress call needs no
    // second "load". The broken script of task 3 does displace it, so the next acceptance loads it
    // again. The empty script of task 4 adds neither text nor an error.
    EXPECT_EQ(Lua("story"), "'load yes 1-2-7-8-5 load yes '");
    EXPECT_EQ(host.script.errors.size(), 1u);
}
