#pragma once

// The trainer attempt now running; never stored.

#include "models/TrainingRecord.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace sendrovi::app {

struct TrainerAttempt {
    QString key;   // key of the training record the attempt belongs to
    QString title; // title of the puzzle
    std::vector<QString> motifs;
    TrainingReference reference; // how to start the puzzle again
    QDateTime startedAt;
    int mistakes = 0;
    int hints = 0;
};

} // namespace sendrovi::app
