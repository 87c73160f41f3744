// The user's settings: read once at start with checks and clamps, written at once on every
// assignment, and reset to their defaults.
#include "viewmodel/SolverViewModel.h"

#include "evaluation/SyzygyTablebase.h"
#include "models/JsonCoding.h"

#include <algorithm>

namespace sendrovi::app {

namespace {

const QString kShowArrow = QStringLiteral("Halvmark_ShowArrow");
const QString kBoardTheme = QStringLiteral("Halvmark_BoardTheme");
const QString kShowCoordinates = QStringLiteral("Halvmark_ShowCoordinates");
const QString kShowLegalMoves = QStringLiteral("Halvmark_ShowLegalMoves");
const QString kSearchMode = QStringLiteral("Halvmark_SearchMode");
const QString kMaxDepth = QStringLiteral("Halvmark_MaxDepth");
const QString kSearchTimeLimit = QStringLiteral("Halvmark_SearchTimeLimit");
const QString kMultiPV = QStringLiteral("Halvmark_MultiPV");
const QString kUCIEnginePath = QStringLiteral("Halvmark_UCIEnginePath");
const QString kUCIEngineOptions = QStringLiteral("Halvmark_UCIEngineOptions");
const QString kGameOpponent = QStringLiteral("Halvmark_GameOpponent");
const QString kExternalEloLimit = QStringLiteral("Halvmark_ExternalEloLimit");
const QString kUseOpeningBook = QStringLiteral("Halvmark_UseOpeningBook");
const QString kSyzygyPath = QStringLiteral("Halvmark_SyzygyPath");
const QString kSearchThreads = QStringLiteral("Halvmark_SearchThreads");
const QString kAnalysisEngine = QStringLiteral("Halvmark_AnalysisEngine");
const QString kAnalysisSecondsPerMove = QStringLiteral("Halvmark_AnalysisSecondsPerMove");
const QString kEngineThinkingSeconds = QStringLiteral("Halvmark_EngineThinkingSeconds");
const QString kEngineStrength = QStringLiteral("Halvmark_EngineStrength");
const QString kTimeControl = QStringLiteral("Halvmark_TimeControl");

// The store's typed reads: what cannot be converted reads as 0.
qint64 integerValue(const QVariant& value) {
    bool ok = false;
    const qint64 integer = value.toLongLong(&ok);
    if (ok) return integer;
    const double real = value.toDouble(&ok);
    if (ok && real > -9e18 && real < 9e18) return static_cast<qint64>(real);
    return 0;
}

double realValue(const QVariant& value) {
    bool ok = false;
    const double real = value.toDouble(&ok);
    return ok ? real : 0.0;
}

bool boolValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("yes")) return true;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number != 0;
    }
    return value.toBool();
}

std::optional<QString> textValue(const QVariant& value) {
    if (!value.isValid() || value.typeId() == QMetaType::QByteArray ||
        value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantMap)
        return std::nullopt;
    if (!value.canConvert<QString>()) return std::nullopt;
    return value.toString();
}

} // namespace

void SolverViewModel::writeSetting(const char* key, const QVariant& value) {
    QSettings& store = settings();
    store.setValue(QString::fromUtf8(key), value);
    store.sync();
}

void SolverViewModel::removeSetting(const char* key) {
    QSettings& store = settings();
    store.remove(QString::fromUtf8(key));
    store.sync();
}

void SolverViewModel::loadSettings() {
    QSettings& store = settings();
    const auto stored = [&store](const QString& key) -> std::optional<QVariant> {
        if (!store.contains(key)) return std::nullopt;
        return store.value(key);
    };
    const auto storedText = [&stored](const QString& key) -> std::optional<QString> {
        const auto value = stored(key);
        return value ? textValue(*value) : std::nullopt;
    };

    if (const auto value = stored(kShowArrow)) setShowArrow(boolValue(*value));
    if (const auto text = storedText(kBoardTheme)) {
        if (const auto theme = boardTheme::fromRawValue(*text)) setBoardTheme(*theme);
    }
    if (const auto value = stored(kShowCoordinates)) setShowCoordinates(boolValue(*value));
    if (const auto value = stored(kShowLegalMoves)) setShowLegalMoves(boolValue(*value));
    if (const auto text = storedText(kSearchMode)) {
        if (const auto mode = searchMode::fromRawValue(*text)) setSearchMode(*mode);
    }
    if (const auto value = stored(kMaxDepth))
        setMaxDepth(static_cast<int>(std::clamp<qint64>(integerValue(*value), 2, 16)));
    if (const auto value = stored(kSearchTimeLimit))
        setSearchTimeLimit(std::clamp(realValue(*value), 0.5, 10.0));
    if (const auto value = stored(kMultiPV))
        setMultiPV(static_cast<int>(std::clamp<qint64>(integerValue(*value), 1, 3)));
    setUciEnginePath(storedText(kUCIEnginePath));
    setUciEngineOptions(storedText(kUCIEngineOptions).value_or(QString()));
    if (const auto text = storedText(kGameOpponent)) {
        if (const auto opponent = gameOpponent::fromRawValue(*text)) setGameOpponent(*opponent);
    }
    {
        const qint64 elo = stored(kExternalEloLimit) ? integerValue(*stored(kExternalEloLimit)) : 0;
        setExternalEloLimit(elo >= 1 ? std::optional<int>(static_cast<int>(
                                           std::min<qint64>(elo, std::numeric_limits<int>::max())))
                                     : std::nullopt);
    }
    if (const auto value = stored(kUseOpeningBook)) setUseOpeningBook(boolValue(*value));
    if (const auto text = storedText(kSyzygyPath)) setSyzygyPath(*text);
    if (const auto value = stored(kSearchThreads))
        setSearchThreads(
            static_cast<int>(std::clamp<qint64>(integerValue(*value), 1, searchThreadLimit())));
    if (const auto text = storedText(kAnalysisEngine)) {
        if (const auto choice = analysisEngineChoice::fromRawValue(*text))
            setAnalysisEngine(*choice);
    }
    if (const auto value = stored(kAnalysisSecondsPerMove)) {
        const double seconds = realValue(*value);
        for (const auto& duration : analysisDurations()) {
            if (duration.seconds == seconds) {
                setAnalysisSecondsPerMove(duration.seconds);
                break;
            }
        }
    }
    if (const auto value = stored(kEngineThinkingSeconds)) {
        const double seconds = realValue(*value);
        if (std::find(engineThinkingChoices.begin(), engineThinkingChoices.end(), seconds) !=
            engineThinkingChoices.end())
            setEngineThinkingSeconds(seconds);
    }
}

void SolverViewModel::resetSettings() {
    setShowArrow(true);
    setBoardTheme(BoardTheme::green);
    setShowCoordinates(true);
    setShowLegalMoves(true);
    setSearchMode(SearchMode::depth);
    setMaxDepth(8);
    setSearchTimeLimit(2.0);
    setMultiPV(1);
    setEngineThinkingSeconds(1.5);
    setEngineStrength(EngineStrength::ruvo);
    setTimeControl(std::nullopt);
    setGameOpponent(GameOpponent::halvmark);
    setExternalEloLimit(std::nullopt);
    setUseOpeningBook(true);
    setAnalysisSecondsPerMove(0.5);
    setAnalysisEngine(AnalysisEngineChoice::external);
    setSearchThreads(searchThreadDefault());
}

// ---- Writers and change effects

void SolverViewModel::didSetShowArrow(const bool&) {
    writeSetting("Halvmark_ShowArrow", showArrow_);
}

void SolverViewModel::didSetBoardTheme(const BoardTheme&) {
    writeSetting("Halvmark_BoardTheme", rawValue(boardTheme_));
}

void SolverViewModel::didSetShowCoordinates(const bool&) {
    writeSetting("Halvmark_ShowCoordinates", showCoordinates_);
}

void SolverViewModel::didSetShowLegalMoves(const bool&) {
    writeSetting("Halvmark_ShowLegalMoves", showLegalMoves_);
}

void SolverViewModel::didSetSearchMode(const SearchMode&) {
    writeSetting("Halvmark_SearchMode", rawValue(searchMode_));
}

void SolverViewModel::didSetMaxDepth(const int&) {
    writeSetting("Halvmark_MaxDepth", maxDepth_);
}

void SolverViewModel::didSetSearchTimeLimit(const double&) {
    writeSetting("Halvmark_SearchTimeLimit", searchTimeLimit_);
}

void SolverViewModel::didSetMultiPV(const int&) {
    writeSetting("Halvmark_MultiPV", multiPV_);
}

void SolverViewModel::didSetSearchThreads(const int&) {
    writeSetting("Halvmark_SearchThreads", searchThreads_);
}

void SolverViewModel::didSetUciEnginePath(const std::optional<QString>& oldValue) {
    if (uciEnginePath_)
        writeSetting("Halvmark_UCIEnginePath", *uciEnginePath_);
    else
        removeSetting("Halvmark_UCIEnginePath");
    const bool same = oldValue.has_value() == uciEnginePath_.has_value() &&
                      (!oldValue || sameCanonicalText(*oldValue, *uciEnginePath_));
    if (!same) {
        stopGameEngineForSettings();
        setExternalEngineOptions({});
    }
}

void SolverViewModel::didSetUciEngineOptions(const QString& oldValue) {
    writeSetting("Halvmark_UCIEngineOptions", uciEngineOptions_);
    if (!sameCanonicalText(oldValue, uciEngineOptions_)) stopGameEngineForSettings();
}

void SolverViewModel::didSetGameOpponent(const GameOpponent& oldValue) {
    writeSetting("Halvmark_GameOpponent", rawValue(gameOpponent_));
    if (gameOpponent_ == oldValue) return;
    if (activeMode_ != AppMode::play || gameResult_ != GameResult::inProgress() || isGamePaused_)
        return;
    if (playedGameMoves_.empty() && !clock_) return;
    cancelSolve();
    if (isEngineTurn()) triggerEngineMove();
}

void SolverViewModel::didSetExternalEloLimit(const std::optional<int>& oldValue) {
    writeSetting("Halvmark_ExternalEloLimit", externalEloLimit_.value_or(0));
    if (oldValue != externalEloLimit_) stopGameEngineForSettings();
}

void SolverViewModel::didSetUseOpeningBook(const bool&) {
    writeSetting("Halvmark_UseOpeningBook", useOpeningBook_);
}

void SolverViewModel::didSetAnalysisEngine(const AnalysisEngineChoice&) {
    writeSetting("Halvmark_AnalysisEngine", rawValue(analysisEngine_));
}

void SolverViewModel::didSetAnalysisSecondsPerMove(const double&) {
    writeSetting("Halvmark_AnalysisSecondsPerMove", analysisSecondsPerMove_);
}

void SolverViewModel::didSetEngineThinkingSeconds(const double&) {
    writeSetting("Halvmark_EngineThinkingSeconds", engineThinkingSeconds_);
}

void SolverViewModel::didSetEngineStrength(const EngineStrength&) {
    writeSetting("Halvmark_EngineStrength", rawValue(engineStrength_));
}

void SolverViewModel::didSetTimeControl(const std::optional<TimeControl>&) {
    if (!timeControl_) {
        removeSetting("Halvmark_TimeControl");
        return;
    }
    const std::string compact = timeControl_->toJson().dump();
    writeSetting("Halvmark_TimeControl", QByteArray::fromStdString(compact));
}

void SolverViewModel::didSetSyzygyPath(const std::optional<QString>&) {
    if (syzygyPath_)
        writeSetting("Halvmark_SyzygyPath", *syzygyPath_);
    else
        removeSetting("Halvmark_SyzygyPath");
    startSyzygyLoad(syzygyPath_.value_or(QString()));
}

void SolverViewModel::stopGameEngineForSettings() {
    ++gameEngineStopRequests_;
    stopGameEngine();
}

// Loading tables reads many files: it runs through the task runner. Every job loads the newest
// folder asked for, so loads finishing out of order still leave the newest tables, and only the
// answer for the newest request is published.
void SolverViewModel::startSyzygyLoad(const QString& folder) {
    const std::uint64_t serial = ++syzygyLoadSerial_;
    {
        const std::lock_guard guard(syzygyRequest_->requestMutex);
        syzygyRequest_->path = folder.toStdString();
        syzygyRequest_->serial = serial;
    }
    ++syzygyLoadsRunning_;
    verdictCache_.reset();
    auto job = registerJob();
    QPointer<SolverViewModel> self(this);
    services_.taskRunner->start([self, job, request = syzygyRequest_]() mutable {
        int largest = 0;
        std::uint64_t loaded = 0;
        {
            const std::lock_guard loading(request->loadMutex);
            std::string path;
            {
                const std::lock_guard guard(request->requestMutex);
                path = request->path;
                loaded = request->serial;
            }
            largest = SyzygyTablebase::shared().load(path);
        }
        postToGui(std::move(self), [loaded, largest](SolverViewModel& model) {
            --model.syzygyLoadsRunning_;
            model.verdictCache_.reset();
            if (loaded == model.syzygyLoadSerial_) model.setSyzygyLargest(largest);
        });
    });
}

} // namespace sendrovi::app
