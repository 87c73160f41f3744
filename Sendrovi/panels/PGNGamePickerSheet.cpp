/*
 * Lists the games of the view model's PGN file in a single QListView, without one widget per row.
 * PGNGameListModel holds the summaries and their folded search texts, PGNGameFilterModel narrows
 * them by the search field's text, and GameRowDelegate paints every row and turns a left click on
 * its drawn button into openRow. refresh pulls the file name and the summaries whenever either
 * changes. openRow maps a shown row back to its source summary and asks the view model to import
 * that game, hiding the picker after a successful import. Rows of games that do not read show
 * their error and a greyed, inert button.
 */
#include "panels/PGNGamePickerSheet.h"

#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/PanelFormatting.h"
#include "panels/PanelKit.h"
#include "viewmodel/SolverViewModel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;

// ---- Model

PGNGameListModel::PGNGameListModel(QObject* parent) : QAbstractListModel(parent) {}

// Equal summaries skip the reset, so a refresh that brings the same games does not reset the view
// or re-run the filter.
void PGNGameListModel::setSummaries(std::vector<PGNGameSummary> summaries) {
    if (summaries == summaries_) return;
    beginResetModel();
    summaries_ = std::move(summaries);
    // folded_ is rebuilt in step with summaries_ inside the reset, so position i in both vectors
    // always describes the same game; data() reads folded_ by row on that basis.
    folded_.clear();
    folded_.reserve(summaries_.size());
    for (const PGNGameSummary& summary : summaries_)
        folded_.push_back(searchText(summary));
    endResetModel();
}

// No bounds check: row must lie in [0, rowCount()) and is a source-model row, not a row of the
// filter proxy.
const PGNGameSummary& PGNGameListModel::summaryAt(int row) const {
    return summaries_[static_cast<std::size_t>(row)];
}

// A flat list: only the invisible root has children.
int PGNGameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(summaries_.size());
}

QVariant PGNGameListModel::data(const QModelIndex& index, int role) const {
    // Rows past the end, such as those of a stale index, yield an empty variant.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PGNGameSummary& summary = summaryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return pickerTitleLine(summary);
    // Screen readers get the title, the details and, for a game that does not read, its localized
    // error, joined by commas.
    case Qt::AccessibleTextRole: {
        QString text = pickerTitleLine(summary) + QStringLiteral(", ") + pickerDetailLine(summary);
        if (summary.error) text += QStringLiteral(", ") + localized(*summary.error);
        return text;
    }
    case SummaryIndexRole:
        // The summary's own index, which is what importPGNGame receives, rather than the row
        // number.
        return summary.index;
    case DetailRole:
        return pickerDetailLine(summary);
    case ErrorRole:
        // An invalid variant marks a readable game; sizeHint, paint and editorEvent all test
        // isValid() on this role.
        return summary.error ? QVariant(localized(*summary.error)) : QVariant();
    case ResultRole:
        return QString::fromStdString(summary.result);
    case SearchTextRole:
        return folded_[static_cast<std::size_t>(index.row())];
    default:
        return {};
    }
}

PGNGameFilterModel::PGNGameFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void PGNGameFilterModel::setQuery(const QString& query) {
    // Trimmed and folded as the library's search does, so both find the same.
    const QString needle = app::searchFolded(app::trimBlanks(query));
    // The same folded needle leaves the same rows, so typing "Carlsen " after "Carlsen" trims to
    // an equal needle and does not re-filter.
    if (needle == needle_) return;
    needle_ = needle;
    // Re-runs filterAcceptsRow for every source row; columns are left alone.
    invalidateRowsFilter();
}

bool PGNGameFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // An empty needle shows all games.
    if (needle_.isEmpty()) return true;
    const QModelIndex game = sourceModel()->index(sourceRow, 0, sourceParent);
    // QString::contains compares case-sensitively by default here, so matching relies on query and
    // game text being folded alike.
    return game.data(PGNGameListModel::SearchTextRole).toString().contains(needle_);
}

// ---- Row delegate: three lines, the result and the "Öffnen" button, all painted.

namespace {

// Paints the title, the details, the optional error line, the result and the button of each row
// itself, and handles the button's clicks.
class GameRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Set by the sheet; it receives the row of the model the view shows, which is the filter
    // proxy.
    std::function<void(int row)> onOpen;

    // The geometry depends only on the application font and the row rectangle, so paint,
    // editorEvent and openButtonRect all agree. For a label 50 px wide the button is 78 px wide,
    // its right edge 8 px inside the row, centred vertically.
    static QRect buttonRect(const QRect& row) {
        const QFontMetrics metrics(QApplication::font());
        const int width = metrics.horizontalAdvance(localized("Öffnen")) + 28;
        const int height = metrics.height() + 10;
        return QRect(row.right() - width - 8, row.center().y() - height / 2, width, height);
    }

    // Two lines, or three with an error, each one font height high, 4 px between them and 14 px of
    // padding: at a height of 16 px, three lines give 48 + 8 + 14 = 70 px. The width of 400 is
    // only nominal.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics metrics(option.font);
        const int lines = index.data(PGNGameListModel::ErrorRole).isValid() ? 3 : 2;
        return QSize(400, metrics.height() * lines + 4 * (lines - 1) + 14);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        // Hover colouring needs the list's mouse tracking, which the sheet switches on.
        if (option.state & QStyle::State_MouseOver)
            painter->fillRect(option.rect, option.palette.color(QPalette::AlternateBase));
        const QRect button = buttonRect(option.rect);
        const bool broken = index.data(PGNGameListModel::ErrorRole).isValid();

        QFont resultFont(QStringLiteral("monospace"));
        resultFont.setStyleHint(QFont::Monospace);
        resultFont.setPointSizeF(option.font.pointSizeF());
        const QString result = index.data(PGNGameListModel::ResultRole).toString();
        const int resultWidth = QFontMetrics(resultFont).horizontalAdvance(result);
        // The result sits 14 px left of the button, measured in the monospace font; the text lines
        // get only the space to its left.
        const QRect resultRect(button.left() - resultWidth - 14, option.rect.top(), resultWidth,
                               option.rect.height());
        painter->setFont(resultFont);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(resultRect, Qt::AlignVCenter | Qt::AlignLeft, result);

        const int left = option.rect.left() + 10;
        const int textWidth = resultRect.left() - left - 10;
        // 7 px top padding, half of the 14 px sizeHint adds.
        int y = option.rect.top() + 7;
        QFont headline = option.font;
        headline.setBold(true);
        const QFontMetrics headlineMetrics(headline);
        painter->setFont(headline);
        painter->drawText(
            QRect(left, y, textWidth, headlineMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
            headlineMetrics.elidedText(index.data(PGNGameListModel::TitleRole).toString(),
                                       Qt::ElideRight, textWidth));
        y += headlineMetrics.height() + 4;
        QFont small = option.font;
        small.setPointSizeF(option.font.pointSizeF() * 0.85);
        const QFontMetrics smallMetrics(small);
        painter->setFont(small);
        painter->setPen(colours::secondary());
        painter->drawText(
            QRect(left, y, textWidth, smallMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
            smallMetrics.elidedText(index.data(PGNGameListModel::DetailRole).toString(),
                                    Qt::ElideRight, textWidth));
        // The third line appears exactly when sizeHint reserved room for it.
        if (broken) {
            y += smallMetrics.height() + 4;
            painter->setPen(colours::red());
            painter->drawText(
                QRect(left, y, textWidth, smallMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                smallMetrics.elidedText(index.data(PGNGameListModel::ErrorRole).toString(),
                                        Qt::ElideRight, textWidth));
        }

        QStyleOptionButton buttonOption;
        buttonOption.rect = button;
        buttonOption.text = localized("Öffnen");
        buttonOption.palette = option.palette;
        // A state without State_Enabled draws the button greyed.
        buttonOption.state = broken ? QStyle::State_None : QStyle::State_Enabled;
        // The style takes the text colour from the palette's current group, not the state.
        if (broken) buttonOption.palette.setCurrentColorGroup(QPalette::Disabled);
        const QWidget* widget = option.widget;
        // option.widget may be null, in which case the application style draws the button.
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_PushButton, &buttonOption, painter, widget);
        // Restores the font and pen so the next row starts from the painter's original state.
        painter->restore();
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        // Only a left-button release inside the button of a readable game opens it and is
        // consumed; everything else goes to the base class.
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                buttonRect(option.rect).contains(mouse->position().toPoint()) &&
                !index.data(PGNGameListModel::ErrorRole).isValid()) {
                if (onOpen) onOpen(index.row());
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
};

} // namespace

// ---- Sheet

PGNGamePickerSheet::PGNGamePickerSheet(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QLatin1String(kObjectName));
    setMinimumSize(620, 440);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = new QLabel(localized("Partie auswählen"), this);
    setFontScale(title, 1.4, true);
    subtitle_ = plainTextLabel(QString(), this);
    subtitle_->setObjectName(QStringLiteral("pickerSubtitle"));
    setFontScale(subtitle_, 0.85);
    setTextColor(subtitle_, colours::secondary());
    titles->addWidget(title);
    titles->addWidget(subtitle_);
    header->addLayout(titles, 1);
    auto* cancel = new QPushButton(localized("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("cancelPicker"));
    cancel->setAutoDefault(false);
    // Cancel only tells the view model to stop showing the picker; the view model owns its
    // visibility.
    connect(cancel, &QPushButton::clicked, this,
            [this] { viewModel_.setShowPGNGamePicker(false); });
    header->addWidget(cancel, 0, Qt::AlignTop);
    column->addLayout(header);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("pickerSearch"));
    search_->setPlaceholderText(localized("Suchen (Spieler, Turnier, Datum)"));
    search_->setClearButtonEnabled(true);
    column->addWidget(search_);

    games_ = new PGNGameListModel(this);
    shown_ = new PGNGameFilterModel(this);
    // The list views the proxy, so every row number coming from the view or the delegate is a
    // proxy row.
    shown_->setSourceModel(games_);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("pickerList"));
    list_->setModel(shown_);
    list_->setUniformItemSizes(false);
    list_->setMouseTracking(true);
    // Rows cannot be selected or edited; they act only through the painted button.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* delegate = new GameRowDelegate(list_);
    delegate->onOpen = [this](int row) { openRow(row); };
    list_->setItemDelegate(delegate);
    column->addWidget(list_, 1);
    // Each keystroke re-filters through setQuery.
    connect(search_, &QLineEdit::textChanged, shown_, &PGNGameFilterModel::setQuery);

    // Shows the file's name and games only.
    new kit::ViewModelObserver(
        viewModel_, this,
        {&app::SolverViewModel::pgnFileSummariesChanged, &app::SolverViewModel::pgnFileNameChanged},
        [this] { refresh(); });
    // Fills subtitle and list once before any change signal arrives.
    refresh();
}

void PGNGamePickerSheet::refresh() {
    // The subtitle counts every game of the file, not only those the search leaves.
    subtitle_->setText(pickerSubtitle(viewModel_.pgnFileName(),
                                      static_cast<int>(viewModel_.pgnFileSummaries().size())));
    games_->setSummaries(viewModel_.pgnFileSummaries());
}

void PGNGamePickerSheet::openRow(int row) {
    // row is a proxy row; out-of-range rows are ignored.
    if (row < 0 || row >= shown_->rowCount()) return;
    const PGNGameSummary& summary =
        games_->summaryAt(shown_->mapToSource(shown_->index(row, 0)).row());
    // A game that does not read is refused here too, not only by the delegate.
    if (summary.error) return;
    // The picker is hidden only after a successful import, and only if it is still shown.
    if (viewModel_.importPGNGame(summary.index) && viewModel_.showPGNGamePicker())
        viewModel_.setShowPGNGamePicker(false);
}

QRect PGNGamePickerSheet::openButtonRect(int row) const {
    // Uses the delegate's geometry for the proxy row, so callers can hit the button exactly where
    // it is drawn.
    return GameRowDelegate::buttonRect(list_->visualRect(shown_->index(row, 0)));
}

} // namespace sendrovi::panels

#include "PGNGamePickerSheet.moc"
