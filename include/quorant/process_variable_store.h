#pragma once

// The panel's process variables when no visualisation system is there, and
// the value type they hold.
#include "host/standin/process_variable_store.h"
