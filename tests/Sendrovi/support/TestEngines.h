#pragma once

// Engines and games the application's tests share.

#include "rules/Move.h"

#include <QString>

#include <vector>

// The UCI engine built with the tests: a real outside engine for the clients to drive.
const char* halvmarkUCIPath();
inline const QString kHalvmarkUCI = QString::fromUtf8(halvmarkUCIPath());

// 1. f3 e5 2. g4 Qh4#: the shortest game, analysed quickly by any engine.
std::vector<sendrovi::Move> foolsMate();
