/*
 * A test double for the view model's export sink. Each call's arguments are appended, in call
 * order, to a public vector for that kind of call, so tests can check what was saved, printed or
 * copied. Its methods only store what they receive.
 */
#pragma once

// An export sink that keeps what the view model hands it: files, prints and clipboard copies.

#include "models/PuzzleSheetLayout.h"
#include "viewmodel/ExportSink.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace sendrovi::app::testing {

class RecordingExportSink final : public ExportSink {
public:
    // One save() call: the bytes, suggested name and extension exactly as they were passed in.
    struct Saved {
        QByteArray data;
        QString name;
        QString extension;
    };
    void save(const QByteArray& data, const QString& suggestedName,
              const QString& fileExtension) override {
        saved.push_back({data, suggestedName, fileExtension});
    }
    void print(const PuzzleSheetContent& content, BoardTheme theme) override {
        printed.emplace_back(content, theme);
    }
    void savePGN(const QString& text, const QString& suggestedName) override {
        savedPGNs.emplace_back(text, suggestedName);
    }
    void copyText(const QString& text) override { copiedTexts.push_back(text); }
    void copyImage(const QByteArray& png) override { copiedImages.push_back(png); }

    std::vector<Saved> saved;
    std::vector<std::pair<PuzzleSheetContent, BoardTheme>> printed;
    std::vector<std::pair<QString, QString>> savedPGNs;
    std::vector<QString> copiedTexts;
    std::vector<QByteArray> copiedImages;
};

} // namespace sendrovi::app::testing
