/*
 * Maps each board theme to its German name, its square colours and its JSON form. The name serves
 * as the stored value and the lookup key at once. QT_TR_NOOP marks it for the extractor and leaves
 * it unchanged, and fromRawValue and fromJson compare against it after NFC normalization.
 */
#include "models/BoardTheme.h"

#include "models/JsonCoding.h"

namespace sendrovi::app {

QString rawValue(BoardTheme theme) {
    switch (theme) {
    case BoardTheme::green:
        // The stored value stays German whatever the interface language; the mark only makes the
        // extractor list the name for translation.
        return QStringLiteral(QT_TR_NOOP("Grün"));
    case BoardTheme::wood:
        return QStringLiteral(QT_TR_NOOP("Holz"));
    case BoardTheme::blue:
        return QStringLiteral(QT_TR_NOOP("Blau"));
    case BoardTheme::gray:
        return QStringLiteral(QT_TR_NOOP("Grau"));
    }
    return {};
}

namespace boardTheme {

std::optional<BoardTheme> fromRawValue(const QString& text) {
    // Composes a decomposed ü (u plus combining diaeresis) before the exact comparison.
    const QString normalized = text.normalized(QString::NormalizationForm_C);
    for (const BoardTheme theme : allCases) {
        if (rawValue(theme) == normalized) return theme;
    }
    return std::nullopt;
}

QColor lightSquare(BoardTheme theme) {
    switch (theme) {
    case BoardTheme::green:
        return QColor::fromRgbF(0.94f, 0.93f, 0.85f);
    case BoardTheme::wood:
        return QColor::fromRgbF(0.94f, 0.85f, 0.71f);
    case BoardTheme::blue:
        return QColor::fromRgbF(0.87f, 0.90f, 0.94f);
    case BoardTheme::gray:
        return QColor::fromRgbF(0.88f, 0.88f, 0.88f);
    }
    return {};
}

QColor darkSquare(BoardTheme theme) {
    switch (theme) {
    case BoardTheme::green:
        return QColor::fromRgbF(0.46f, 0.58f, 0.36f);
    case BoardTheme::wood:
        return QColor::fromRgbF(0.71f, 0.53f, 0.39f);
    case BoardTheme::blue:
        return QColor::fromRgbF(0.45f, 0.56f, 0.69f);
    case BoardTheme::gray:
        return QColor::fromRgbF(0.55f, 0.55f, 0.57f);
    }
    return {};
}

Json toJson(BoardTheme theme) {
    return utf8(rawValue(theme));
}

std::optional<BoardTheme> fromJson(const Json& value) {
    // A non-string yields nothing, and so does an unknown string, through fromRawValue.
    if (!value.is_string()) return std::nullopt;
    return fromRawValue(fromUtf8(value.get<std::string>()));
}

} // namespace boardTheme

} // namespace sendrovi::app
