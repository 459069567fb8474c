// A record for each kind of hook. Places and sizes are the UI's own, so they stay within what a screen can have.

#include "fuzz/support/FuzzSession.h"
#include "kernel/Lua.h"
#include "kernel/Text.h"
#include "kernel/Var.h"

namespace {

// What one hook call needs, gathered so that the functions below can each add a record of the
// right type.
struct stHookCall {
    CHost& host;
    CFuzzInput& input;
    HookCallback pfnCallback;
    int32_t nControl;
    IControl* pControl;

    template <class THookRecord>
    void With(THookRecord record) const
    {
        // The callback gets the address of this copy, which ends with the call. Whatever the
        // record points to must last as long, so the callers below keep texts and tables in
        // locals.
        pfnCallback(&record, pControl);
    }
};

void CallWithLinkText(const stHookCall& call)
{
    const std::string strText = call.input.Text();
    call.With(stLinkParse{strText.c_str(), static_cast<int32_t>(strText.size()), call.input.Int(), call.input.Int(),
                          call.input.Flag()});
}

void CallWithLink(const stHookCall& call)
{
    stLinkRecord link{call.nControl, call.input.Int(), call.input.Int()};
    // The copy stops at the field's size, so a longer text is cut and does not run past the
    // record.
    call.input.Text().copy(link.szLink, sizeof(link.szLink));
    call.With(link);
}

void CallWithLuaValues(const stHookCall& call)
{
    // The table stays on top of the Lua stack while the callback runs; the guard in CallSomeHook
    // takes it off afterwards.
    call.input.PushLuaTable(call.host.script.GetLuaState());
    call.With(stControlRecord{call.nControl});
}

void CallWithLayoutValues(const stHookCall& call)
{
    call.input.PushLuaTable(call.host.script.GetLuaState());
    CVarTable values(nullptr);
    values.ReadTop(call.host.script);
    call.With(stLayoutValues{call.nControl, &values});
}

// The kind alone decides the record type. The callback receives a bare address, so a kind paired
// with another record would be read with the wrong layout. Braced values are evaluated from left
// to right, so the input's bytes reach the fields in the order written.
void CallByKind(int32_t nKind, const stHookCall& call)
{
    CFuzzInput& in = call.input;
    switch (nKind) {
    case HOOK_LINK_PARSE:
        return CallWithLinkText(call);
    case HOOK_LINK_CLICK:
    case HOOK_LINK_HOVER:
        return CallWithLink(call);
    case HOOK_VALUES_LOAD:
        return CallWithLuaValues(call);
    case HOOK_VALUES_LAYOUT:
        return CallWithLayoutValues(call);
    case HOOK_STATE_QUERY:
        return call.With(stStateQuery{call.nControl, in.Int()});
    case HOOK_SLOT_CLICK:
    case HOOK_SLOT_RCLICK:
        return call.With(stSlotClick{call.nControl, in.Int()});
    case HOOK_ITEM_DROP:
        return call.With(stItemDrop{in.Int(), in.Int(), {}, in.Int(), in.Int(), {}, in.Int()});
    case HOOK_DRAW_ITEM:
        return call.With(
            stDrawItem{in.Short(), in.Short(), in.Byte(), in.Byte(), call.nControl, in.Int(), in.Byte(), {}, in.Int()});
    case HOOK_LINE_CHILDREN:
        return call.With(stLineChildren{in.Int()});
    case HOOK_LINE_PATH:
        return call.With(stLinePath{in.Int()});
    case HOOK_TOOLTIP:
        return call.With(stTooltip{call.nControl, in.Int()});
    case HOOK_BOX_ANSWER:
        return call.With(stBoxAnswer{in.Int(), in.Byte(), {}, {in.Int(), in.Int(), in.Int(), in.Int(), in.Int()}});
    case HOOK_GUIDE_QUERY:
        return call.With(stGuideQuery{});
    default:
        return call.With(stControlRecord{call.nControl});
    }
}

} // namespace

void CallSomeHook(CHost& host, CFuzzInput& input)
{
    if (host.ui.hooks.empty())
        return;
    // This is a copy, so it stays valid even if the callback changes the list of hooks.
    const CGameUI::stHook hook = input.OneOf(host.ui.hooks);
    // A hook without a key hears every control, among them those that the other hooks name.
    const int32_t nControl = hook.nKey != 0 ? hook.nKey : input.Flag() ? input.OneOf(host.ui.hooks).nKey : input.Int();
    // A hook with key 7 gets control7. A hook without a key may draw another such hook and then
    // gets control0.
    CControl& control = host.ui.Control(Format("control%d", nControl));
    control.nControlId = nControl;
    control.nIndex = input.Int();
    control.rect = {10, 20, input.Byte(), input.Byte()};
    const CLuaStackGuard guard(host.script.GetLuaState());
    // Bytes 240 to 255 pass no control, which is 16 of 256 values. A spent input reads 0 and so
    // passes one.
    CallByKind(hook.nKind, {host, input, hook.pfnCallback, nControl, input.Byte() < 240 ? &control : nullptr});
}
