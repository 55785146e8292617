// Umbrella header of the game: includes every public header.
// Regenerate it when adding one.
#pragma once

#include "game/core/AppDelegate.h"
#include "game/core/LoginInfo.h"
#include "game/core/MyResInfo.h"
#include "game/core/MyResourceManager.h"
#include "game/core/MyTexture2DManager.h"
#include "game/core/ResourceServices.h"
#include "game/core/ShowcaseScene.h"
#include "game/core/ShowcaseServices.h"
#include "game/net/AbstractMessage.h"
#include "game/net/HTTPPackageListener.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/HttpServiceController.h"
#include "game/net/NetPackage.h"
#include "game/net/NetPackageListener.h"
#include "game/net/Request.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"
#include "game/world/UnitId.h"
