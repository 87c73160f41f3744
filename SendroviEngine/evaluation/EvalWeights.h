#pragma once

// The 34 integer weights of the hand-written evaluation terms (mobility, outposts, threats,
// passed pawns, bishop pair, rook files, pawn structure, king safety). Material and square
// values are fixed tables (EvaluationTables), not weights.
//
// Text forms (read by init from text, written by description()):
//   list form        "[4,4,5,...]"             exactly 34 numbers in parameter order
//   assignment form  "bishopPairMg = 40\n..."  one "name = value" per line; unnamed
//                                               parameters keep their standard values

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sendrovi {

class EvalWeights {
public:
    // Raw values index `values`; the case name is also the name in the text form.
    enum class Parameter : int {
        knightMobilityMg,
        knightMobilityEg,
        bishopMobilityMg,
        bishopMobilityEg,
        rookMobilityMg,
        rookMobilityEg,
        queenMobilityMg,
        queenMobilityEg,
        knightOutpostMg,
        knightOutpostEg,
        bishopOutpostMg,
        bishopOutpostEg,
        threatByPawnMg,
        threatByPawnEg,
        threatByMinorMg,
        threatByMinorEg,
        passedFreeMg,
        passedFreeEg,
        passedEnemyKingDistanceEg,
        passedOwnKingDistanceEg,
        bishopPairMg,
        bishopPairEg,
        rookOpenFileMg,
        rookOpenFileEg,
        rookSemiOpenFileMg,
        rookSemiOpenFileEg,
        doubledPawnMg,
        doubledPawnEg,
        isolatedPawnMg,
        isolatedPawnEg,
        shieldPawnAdvanced,
        shieldPawnMissing,
        openFileNearKing,
        semiOpenFileNearKing,
    };

    static constexpr int parameterCount = 34;
    using Values = std::array<int, parameterCount>;

    // Every weight stays within this range, so no evaluation term can overflow (a weight is
    // multiplied by at most a few dozen squares or pieces) and the pawn-hash values fit in
    // 32 bits. The text reader rejects anything outside; programmatic producers keep to it.
    static constexpr int minValue = -10000;
    static constexpr int maxValue = 10000;

    static const std::array<Parameter, parameterCount>& allParameters();
    static std::optional<Parameter> parameterFromRawValue(int rawValue);
    static std::optional<Parameter> parameterFromName(std::string_view name);
    static std::string_view name(Parameter parameter);

    explicit EvalWeights(const Values& values);

    // The shipped set, created once.
    static const EvalWeights& standard();

    // Parses either text form; nullopt when the text is not acceptable.
    static std::optional<EvalWeights> fromText(std::string_view text);

    // The assignment form: 34 lines "name = value", joined by "\n", no final newline.
    std::string description() const;

    int operator[](Parameter parameter) const { return values_[static_cast<int>(parameter)]; }
    int& operator[](Parameter parameter) { return values_[static_cast<int>(parameter)]; }

    const Values& values() const { return values_; }
    void setValues(const Values& values) { values_ = values; }

    friend bool operator==(const EvalWeights&, const EvalWeights&) = default;

private:
    Values values_;
};

} // namespace sendrovi
