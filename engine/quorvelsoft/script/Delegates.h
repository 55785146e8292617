// The listener templates in one include: method delegates and multicast
// delegates of one and two arguments, over the optional script bridge.
#pragma once

#include "engine/quorvelsoft/script/CMethodDelegate1.h"
#include "engine/quorvelsoft/script/CMethodDelegate2.h"
#include "engine/quorvelsoft/script/CMultiDelegate1.h"
#include "engine/quorvelsoft/script/CMultiDelegate2.h"
#include "engine/quorvelsoft/script/IDelegateUnlink.h"
#include "engine/quorvelsoft/script/ScriptBridge.h"
