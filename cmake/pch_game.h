#pragma once

#include "cmake/pch_standard.h"
#include "engine/api.h"
