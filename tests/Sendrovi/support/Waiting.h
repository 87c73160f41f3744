#pragma once

// Waiting in tests on work that ends on the event loop: jobs, network answers, outside engines.

#include <functional>

// The default suits work that normally ends at once; a real search, solve or engine start gets
// the engine limit, since the tests run on a busy machine.
constexpr int kWaitMilliseconds = 10000;
constexpr int kEngineWaitMilliseconds = 20000;

// Runs the event loop until `done` holds or `milliseconds` pass; gives whether it holds.
bool waitUntil(const std::function<bool()>& done, int milliseconds = kWaitMilliseconds);

// Runs the event loop for `milliseconds`, for real timers that must get their turn.
void pump(int milliseconds = 30);
