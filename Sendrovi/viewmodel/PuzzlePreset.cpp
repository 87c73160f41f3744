/*
 * Presets get a fresh random QUuid when constructed; equality checks that id and then each text
 * under canonical equivalence, while hashing looks at the id only.
 */
#include "viewmodel/PuzzlePreset.h"

#include "viewmodel/WorkspaceEnums.h"

#include <QHash>

namespace sendrovi::app {

PuzzlePreset::PuzzlePreset(QString title_, QString subtitle_, QString category_, QString fen_)
    : id(QUuid::createUuid()), title(std::move(title_)), subtitle(std::move(subtitle_)),
      category(std::move(category_)), fen(std::move(fen_)) {}

bool PuzzlePreset::operator==(const PuzzlePreset& other) const {
    // The id is compared first, so presets made separately differ without any text comparison;
    // only copies of one preset can be equal.
    return id == other.id && sameCanonicalText(title, other.title) &&
           sameCanonicalText(subtitle, other.subtitle) &&
           sameCanonicalText(category, other.category) && sameCanonicalText(fen, other.fen);
}

} // namespace sendrovi::app

std::size_t std::hash<sendrovi::app::PuzzlePreset>::operator()(
    const sendrovi::app::PuzzlePreset& preset) const noexcept {
    // The identity alone: equal presets always share it.
    return qHash(preset.id);
}
