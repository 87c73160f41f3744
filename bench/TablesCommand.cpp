// halvmark-bench tables: builds the five built-in endgame tables one after another on one
// thread and prints, per table, its size and build time, then the totals.
//   table=KQK positions=524288 seconds=0.081 bytes=1048576
//   ...
//   total positions=12058624 seconds=1.234 bytes=12058624

#include "BenchCommand.h"

#include "evaluation/FourManRetrograde.h"
#include "evaluation/ThreeManRetrograde.h"
#include "rules/PrecomputedAttacks.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace halvmark::bench {
namespace {

using namespace sendrovi;
using Clock = std::chrono::steady_clock;

struct Totals {
    long positions = 0;
    double seconds = 0;
    long bytes = 0;
};

template <typename Table>
void report(std::string_view name, const Table& table, Clock::time_point start, Totals& totals) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long positions = static_cast<long>(table.size());
    const long bytes = static_cast<long>(table.size() * sizeof(typename Table::value_type));
    std::printf("table=%.*s positions=%ld seconds=%.3f bytes=%ld\n", static_cast<int>(name.size()),
                name.data(), positions, seconds, bytes);
    std::fflush(stdout);
    totals.positions += positions;
    totals.seconds += seconds;
    totals.bytes += bytes;
}

int runTables(const std::vector<std::string>&) {
    (void)PrecomputedAttacks::shared(); // built once per process; not part of any table's time
    Totals totals;
    auto start = Clock::now();
    auto kqk = std::make_shared<const ThreePieceTable>(
        buildThreePieceTable(TablebaseMaterial::kqk, nullptr, nullptr));
    report("KQK", *kqk, start, totals);
    start = Clock::now();
    auto krk = std::make_shared<const ThreePieceTable>(
        buildThreePieceTable(TablebaseMaterial::krk, nullptr, nullptr));
    report("KRK", *krk, start, totals);
    start = Clock::now();
    const auto kpk = buildThreePieceTable(TablebaseMaterial::kpk, kqk.get(), krk.get());
    report("KPK", kpk, start, totals);
    for (FourPieceMaterial material : allFourPieceMaterials) {
        start = Clock::now();
        const auto table =
            FourManRetrograde(material, {{PieceType::rook, krk}, {PieceType::queen, kqk}}).build();
        report(rawValue(material), table, start, totals);
    }
    std::printf("total positions=%ld seconds=%.3f bytes=%ld\n", totals.positions, totals.seconds,
                totals.bytes);
    return 0;
}

const BenchRegistration tablesRegistration{{"tables", "(builds the built-in endgame tables)", runTables}};

} // namespace
} // namespace halvmark::bench
