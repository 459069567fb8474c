#pragma once

#include "kernel/ModuleHelper.h"

/// The base of a stand-in for the host module with interface I. It is an ordinary object that belongs to whoever
/// declared it; CHost::Add gives it its kernel, name and id.
template <class I>
class THostModule : public TModuleHelper<I> {
public:
    void Release() override {}
};
