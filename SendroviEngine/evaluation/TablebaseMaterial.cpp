/*
 * Converts the three built-in table materials to and from their short codes and German names, and
 * turns a probe's verdict into German text for the side to move. A win's ply count is rounded up
 * to whole moves, and a loss's count is halved into the winner's moves.
 */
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
        return USER_TEXT("König und Dame gegen König");
    case TablebaseMaterial::krk:
        return USER_TEXT("König und Turm gegen König");
    case TablebaseMaterial::kpk:
        return USER_TEXT("König und Bauer gegen König");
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

UserText mateText(Color winner, int moves) {
    const UserText side(std::string(germanName(winner)));
    if (moves <= 1) return {USER_TEXT("%@ gewinnt – Matt in 1 Zug"), {side}};
    return {USER_TEXT("%@ gewinnt – Matt in %lld Zügen"), {side, UserText::number(moves)}};
}

} // namespace

UserText TablebaseResult::summaryText(Color sideToMove) const {
    switch (outcome) {
    case Outcome::draw:
        return USER_TEXT("Remis");
    case Outcome::win: {
        // A win in 5 plies gives (5 + 1) / 2 = 3 moves; 1 or 2 plies, or no count at all, give
        // mate in 1.
        const int plies = pliesToMate.value_or(1);
        return mateText(sideToMove, plies <= 2 ? 1 : (plies + 1) / 2);
    }
    case Outcome::loss: {
        // A loss after 4 plies means the opponent mates in 4 / 2 = 2 moves; 0 plies gives 0 moves
        // and the checkmate text instead.
        const int moves = pliesToMate ? *pliesToMate / 2 : 0;
        if (moves == 0)
            return {USER_TEXT("%@ ist schachmatt"),
                    {UserText(std::string(germanName(sideToMove)))}};
        return mateText(opposite(sideToMove), moves);
    }
    }
    return USER_TEXT("Remis");
}

} // namespace sendrovi
