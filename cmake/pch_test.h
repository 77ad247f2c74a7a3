#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cmake/pch_standard.h"
#include "engine/api.h"
