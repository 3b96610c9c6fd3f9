#pragma once

// The transcript piece is a record of the call: it lives in the model so the
// call session reads it without knowing the engines.
#include "model/call/SegmentLive.h"
