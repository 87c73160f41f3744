#include "uci/UCIError.h"

namespace sendrovi {

std::string UCIError::errorDescription() const {
    switch (kind) {
    case Kind::notExecutable:
        return "\u201E" + payload + "\u201C ist keine ausführbare Datei.";
    case Kind::launchFailed:
        return "Die Engine konnte nicht gestartet werden: " + payload;
    case Kind::illegalMove:
        return "Die Engine hat einen ungültigen Zug gesendet (\u201E" + payload + "\u201C).";
    case Kind::noHandshake:
        return "Das Programm antwortet nicht als UCI-Engine (kein \u201Euciok\u201C).";
    case Kind::timeout:
        return "Die Engine hat nicht rechtzeitig geantwortet.";
    case Kind::noEvaluation:
        return "Die Engine hat keine Bewertung geliefert.";
    case Kind::cancelled:
        return "Die Anfrage an die Engine wurde abgebrochen.";
    }
    return {};
}

} // namespace sendrovi
