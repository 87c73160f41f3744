#pragma once

// The content of the game picker: the games of a multi-game PGN text in one list view over a
// model (no widget per row), narrowed by a filter model searching "white black event date"
// folded once per list, and "Öffnen" per row, drawn by the row delegate and disabled for a
// game that does not read.

#include "rules/PGNGame.h"

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListView;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

// Every game of the file, one row each, in file order.
class PGNGameListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        SummaryIndexRole = Qt::UserRole + 1,
        TitleRole,
        DetailRole,
        ErrorRole,
        ResultRole,
        SearchTextRole
    };

    explicit PGNGameListModel(QObject* parent = nullptr);
    // Keeps the summaries and folds their search texts once.
    void setSummaries(std::vector<PGNGameSummary> summaries);
    const std::vector<PGNGameSummary>& summaries() const { return summaries_; }
    const PGNGameSummary& summaryAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<PGNGameSummary> summaries_;
    std::vector<QString> folded_;
};

// The games whose folded search text holds the folded, trimmed query; all for an empty one.
class PGNGameFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PGNGameFilterModel(QObject* parent = nullptr);
    void setQuery(const QString& query);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString needle_;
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
    // The shown rows: the games the search leaves.
    QAbstractItemModel* model() const { return shown_; }

private:
    app::SolverViewModel& viewModel_;
    QLabel* subtitle_ = nullptr;
    QLineEdit* search_ = nullptr;
    QListView* list_ = nullptr;
    PGNGameListModel* games_ = nullptr;
    PGNGameFilterModel* shown_ = nullptr;
};

} // namespace sendrovi::panels
