#pragma once

// Waiting in tests on work that ends on the event loop: jobs, network answers, outside engines.

#include "HangLimit.h"

#include <functional>

// The limits only end a hung test. The default suits work that normally ends at once; a real
// search, solve or engine start gets the engine limit.
constexpr int kWaitMilliseconds = 10000 * sendrovi::testing::sanitizerSlowdown;
constexpr int kEngineWaitMilliseconds = 20000 * sendrovi::testing::sanitizerSlowdown;

// Runs the event loop until `done` holds or `milliseconds` pass; gives whether it holds.
bool waitUntil(const std::function<bool()>& done, int milliseconds = kWaitMilliseconds);

// Runs the event loop for `milliseconds`, for real timers that must get their turn.
void pump(int milliseconds = 30);
