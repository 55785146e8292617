// The engine's value geometry in one include: points, sizes, rectangles,
// affine transforms and the point helpers.
#pragma once

#include "engine/base/SGAffineTransform.h"
#include "engine/base/SGPoint.h"
#include "engine/base/SGPointExtension.h"
#include "engine/base/SGRect.h"
#include "engine/base/SGSize.h"
