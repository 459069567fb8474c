#pragma once

#include "kernel/Guard.h"
#include "kernel/IModule.h"

#include <memory>
#include <type_traits>

// The factory builds a module inside these wrappers, so that its Update and Render need no guard of their own.

template <class T>
struct TGuardedUpdate : T {
    int32_t Update(int32_t nElapsedMs) override
    {
        return Guarded([&] { return T::Update(nElapsedMs); });
    }
};

template <class T>
struct TGuardedRender : T {
    int32_t Render() override
    {
        return Guarded([&] { return T::Render(); });
    }
};

template <class T, class I, template <class> class TWrapper>
using WrappedIfIs = std::conditional_t<std::is_base_of_v<I, T>, TWrapper<T>, T>;

/// Null when the module cannot be built or its Init fails.
template <class T>
IModule* CreateModule(IKernel* pHost, IModuleOwner* pOwner, const char* pszName) noexcept
{
    static_assert(!std::is_final_v<T>, "the factory derives from the module class");
    using TBuilt = WrappedIfIs<WrappedIfIs<T, IUpdateAble, TGuardedUpdate>, IRenderAble, TGuardedRender>;

    return Guarded([&]() -> IModule* {
        auto pModule = std::make_unique<TBuilt>();
        if (pModule->Init(pHost, pOwner) < 0)
            return nullptr;
        pModule->SetName(pszName);
        return pModule.release();
    });
}

#ifdef _WIN32
#define MODULE_API extern "C" __declspec(dllexport)
#else
#define MODULE_API extern "C" __attribute__((visibility("default")))
#endif

/// Declares a factory, for a program that links a library's code instead of loading it.
#define DECLARE_MODULE_FACTORY(Factory) extern "C" IModule* Factory(IKernel*, IModuleOwner*, const char*)

/// Defines and exports the factory of a module class.
#define EXPORT_MODULE(Factory, Class)                                                                                  \
    MODULE_API IModule* Factory(IKernel* pHost, IModuleOwner* pOwner, const char* pszName)                             \
    {                                                                                                                  \
        return CreateModule<Class>(pHost, pOwner, pszName);                                                            \
    }
