#pragma once

#include "kernel/IModule.h"

/// The roulette draw. It is driven by events and scripts alone.
struct ITurnplateLottery : IModule, IEventListener, IUpdateAble {};
