#pragma once

// The content of the game picker: the games of a multi-game PGN text in one list view over a
// model (no widget per row), a search over "white black event date" folded once per list,
// and "Öffnen" per row, drawn by the row delegate and disabled for a game that does not read.

#include "rules/PGNGame.h"

#include <QAbstractListModel>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListView;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class PGNGameListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { SummaryIndexRole = Qt::UserRole + 1, TitleRole, DetailRole, ErrorRole, ResultRole };

    explicit PGNGameListModel(QObject* parent = nullptr);
    // Keeps the summaries and folds their search texts once.
    void setSummaries(std::vector<PGNGameSummary> summaries);
    const std::vector<PGNGameSummary>& summaries() const { return summaries_; }
    void setQuery(const QString& query);
    const PGNGameSummary& summaryAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<PGNGameSummary> summaries_;
    std::vector<QString> folded_;
    std::vector<int> rows_;
    QString query_;
};

class PGNGamePickerSheet final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "PGNGamePickerSheet";

    PGNGamePickerSheet(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    void refresh();
    // "Öffnen" on a row of the shown list.
    void openRow(int row);
    // Where the row's "Öffnen" button is drawn, in viewport coordinates.
    QRect openButtonRect(int row) const;

    QLabel* subtitle() const { return subtitle_; }
    QLineEdit* searchField() const { return search_; }
    QListView* list() const { return list_; }
    PGNGameListModel* model() const { return model_; }

private:
    app::SolverViewModel& viewModel_;
    QLabel* subtitle_ = nullptr;
    QLineEdit* search_ = nullptr;
    QListView* list_ = nullptr;
    PGNGameListModel* model_ = nullptr;
};

} // namespace sendrovi::panels
