#include "evaluation/TablebaseMaterial.h"

namespace sendrovi {

std::string_view rawValue(TablebaseMaterial material) {
    switch (material) {
    case TablebaseMaterial::kqk:
        return "KQK";
    case TablebaseMaterial::krk:
        return "KRK";
    case TablebaseMaterial::kpk:
        return "KPK";
    }
    return "";
}

std::string_view germanName(TablebaseMaterial material) {
    switch (material) {
    case TablebaseMaterial::kqk:
        return "König und Dame gegen König";
    case TablebaseMaterial::krk:
        return "König und Turm gegen König";
    case TablebaseMaterial::kpk:
        return "König und Bauer gegen König";
    }
    return "";
}

std::optional<TablebaseMaterial> tablebaseMaterialFromRaw(std::string_view raw) {
    for (TablebaseMaterial material : allTablebaseMaterials) {
        if (rawValue(material) == raw) return material;
    }
    return std::nullopt;
}

namespace {

std::string mateText(Color winner, int moves) {
    std::string text(germanName(winner));
    if (moves <= 1) return text + " gewinnt – Matt in 1 Zug";
    return text + " gewinnt – Matt in " + std::to_string(moves) + " Zügen";
}

} // namespace

std::string TablebaseResult::summary(Color sideToMove) const {
    switch (outcome) {
    case Outcome::draw:
        return "Remis";
    case Outcome::win: {
        const int plies = pliesToMate.value_or(1);
        return mateText(sideToMove, plies <= 2 ? 1 : (plies + 1) / 2);
    }
    case Outcome::loss: {
        const int moves = pliesToMate ? *pliesToMate / 2 : 0;
        if (moves == 0) return std::string(germanName(sideToMove)) + " ist schachmatt";
        return mateText(opposite(sideToMove), moves);
    }
    }
    return "Remis";
}

} // namespace sendrovi
