#pragma once

#include "zelvokorr/ToolbarStruct.h"
