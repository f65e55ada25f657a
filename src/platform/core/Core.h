#pragma once
// Everything a game class needs from the engine core.

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Inspect.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Single.h"
#include "platform/core/Time.h"
#include "platform/core/TouchArea.h"
#include "platform/core/WallClock.h"
