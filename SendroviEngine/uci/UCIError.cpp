/*
 * Turns each UCIError kind into a German UserText for the user; the kinds that carry a payload
 * insert it, wrapped as data text, in place of the %@ placeholder.
 */
#include "uci/UCIError.h"

namespace sendrovi {

UserText UCIError::userText() const {
    const UserText detail = UserText::data(payload);
    switch (kind) {
    case Kind::notExecutable:
        return {USER_TEXT("„%@“ ist keine ausführbare Datei."), {detail}};
    case Kind::launchFailed:
        return {USER_TEXT("Die Engine konnte nicht gestartet werden: %@"), {detail}};
    case Kind::illegalMove:
        return {USER_TEXT("Die Engine hat einen ungültigen Zug gesendet („%@“)."), {detail}};
    case Kind::noHandshake:
        return USER_TEXT("Das Programm antwortet nicht als UCI-Engine (kein „uciok“).");
    case Kind::timeout:
        return USER_TEXT("Die Engine hat nicht rechtzeitig geantwortet.");
    case Kind::noEvaluation:
        return USER_TEXT("Die Engine hat keine Bewertung geliefert.");
    case Kind::cancelled:
        return USER_TEXT("Die Anfrage an die Engine wurde abgebrochen.");
    }
    // Reached only when kind holds a value outside the enumeration, since every listed kind
    // returns above; gives a default-constructed text.
    return {};
}

} // namespace sendrovi
