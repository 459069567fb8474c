/*
 * Unloads the host's modules and checks that none of their Lua functions or UI hooks remains
 * registered.
 */
#include "standin/orbhost/Playthrough.h"

namespace {

void Play(CPlaythrough& play)
{
    play.Step("The host stops and releases every module");
    play.host.Unload();
    play.Check("no Lua function is left registered", play.host.ui.functions.empty());
    play.Check("no UI hook is left registered", play.host.ui.hooks.empty());
}

const stChapter CHAPTER(EChapter::Unload, "The end", Play);

} // namespace
