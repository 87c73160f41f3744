#pragma once

// One puzzle entry: the built-in samples and the entries the trainer derives from library
// and online puzzles. Every preset gets a fresh identity when it is made, so two presets with
// the same texts are still different.

#include <QString>
#include <QUuid>

#include <cstddef>
#include <functional>

namespace sendrovi::app {

struct PuzzlePreset {
    QUuid id;
    QString title;
    QString subtitle;
    QString category;
    QString fen;

    PuzzlePreset(QString title, QString subtitle, QString category, QString fen);

    // All five fields; texts compare by canonical equivalence.
    bool operator==(const PuzzlePreset& other) const;
};

} // namespace sendrovi::app

template <> struct std::hash<sendrovi::app::PuzzlePreset> {
    std::size_t operator()(const sendrovi::app::PuzzlePreset& preset) const noexcept;
};
