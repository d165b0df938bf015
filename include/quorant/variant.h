#pragma once

// The value of a process variable.
#include "host/variant.h"
