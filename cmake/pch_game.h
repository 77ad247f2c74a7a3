#pragma once

#include "cmake/pch_standard.h"
