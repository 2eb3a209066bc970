// A row's texts are made when the list asks for them: only the rows in view are ever asked.
// A calculation's row has no internal id; a step's row carries its calculation's row plus one.
#include "ui/calculation_list_model.h"

#include <algorithm>

#include "ui/qt_text.h"
#include "ui/record_display.h"
#include "ui/record_sentences.h"

namespace kalimbra {

namespace {

// A message of several lines shows on one row; the whole of it is in the details.
QString onOneLine(const std::string& text) {
    QString line = toQString(text);
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// The text of a cell cut to one line for the list, whole in its tooltip.
QVariant shownOrWhole(const std::string& text, int role) {
    if (role == Qt::DisplayRole) return onOneLine(text);
    if (role == Qt::ToolTipRole) return toQString(text);
    return {};
}

}  // namespace

QModelIndex CalculationListModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent)) return {};
    if (!parent.isValid()) return createIndex(row, column, quintptr{0});
    return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex CalculationListModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == 0) return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr{0});
}

int CalculationListModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(records_.size());
    // Steps have no steps, and only the first column of a calculation holds them.
    if (parent.internalId() != 0 || parent.column() != HEADING) return 0;
    if (parent.row() < 0 || static_cast<std::size_t>(parent.row()) >= records_.size()) return 0;
    return static_cast<int>(records_[static_cast<std::size_t>(parent.row())].steps.size());
}

int CalculationListModel::columnCount(const QModelIndex&) const {
    return COLUMN_COUNT;
}

int CalculationListModel::calculationOf(const QModelIndex& index) {
    if (!index.isValid()) return -1;
    return index.internalId() == 0 ? index.row() : static_cast<int>(index.internalId() - 1);
}

QVariant CalculationListModel::data(const QModelIndex& index, int role) const {
    const int calculation = calculationOf(index);
    if (calculation < 0 || static_cast<std::size_t>(calculation) >= records_.size()) return {};
    const CalculationRecord& record = records_[static_cast<std::size_t>(calculation)];
    if (index.internalId() == 0) return calculationData(record, index.column(), role);
    return stepData(record, static_cast<std::size_t>(index.row()), index.column(), role);
}

// Read aloud, every cell of the row says the whole calculation, whichever the focus lands on.
QVariant CalculationListModel::calculationData(const CalculationRecord& record, int column,
                                               int role) const {
    if (role == Qt::AccessibleTextRole) return calculationSentence(record);
    if (column == HEADING)
        return role == Qt::DisplayRole || role == Qt::ToolTipRole ? headingOf(record) : QVariant{};
    return shownOrWhole(record.lastMessage(), role);
}

// A question beside its answer, or « Résultat » beside the message; read aloud as one sentence.
QVariant CalculationListModel::stepData(const CalculationRecord& record, std::size_t step,
                                        int column, int role) const {
    if (step >= record.steps.size()) return {};
    if (role == Qt::AccessibleTextRole) return stepSentence(record, step);
    const DialogLine& line = record.steps[step];
    if (line.kind == DialogLine::Kind::Tell) {
        if (column == RESULT) return shownOrWhole(line.text, role);
        if (role != Qt::DisplayRole) return {};
        return messageKind(record, step);
    }
    if (column == HEADING) return shownOrWhole(line.text, role);
    return shownOrWhole(line.answer.empty() ? std::string{NO_ANSWER} : line.answer, role);
}

QVariant CalculationListModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == HEADING ? QStringLiteral("Calcul") : QStringLiteral("Résultat");
}

void CalculationListModel::setRecords(std::vector<CalculationRecord> records) {
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

int CalculationListModel::put(const CalculationRecord& record) {
    const auto same = record.id.empty() ? records_.end()
                                        : std::find_if(records_.begin(), records_.end(),
                                                       [&record](const CalculationRecord& shown) {
                                                           return shown.id == record.id;
                                                       });
    if (same != records_.end()) {
        const int row = static_cast<int>(same - records_.begin());
        replace(row, record);
        return row;
    }
    const int row = static_cast<int>(records_.size());
    beginInsertRows({}, row, row);
    records_.push_back(record);
    endInsertRows();
    return row;
}

// A calculation written again has gained steps, or, rewritten otherwise, may have fewer: its
// rows under it come and go as its steps do.
void CalculationListModel::replace(int row, const CalculationRecord& record) {
    CalculationRecord& shown = records_[static_cast<std::size_t>(row)];
    const QModelIndex calculation = index(row, HEADING);
    const int before = static_cast<int>(shown.steps.size());
    const int after = static_cast<int>(record.steps.size());
    if (after < before) {
        beginRemoveRows(calculation, after, before - 1);
        shown = record;
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows(calculation, before, after - 1);
        shown = record;
        endInsertRows();
    } else {
        shown = record;
    }
    emit dataChanged(calculation, index(row, COLUMN_COUNT - 1));
    const int kept = std::min(before, after);
    if (kept > 0)
        emit dataChanged(index(0, 0, calculation), index(kept - 1, COLUMN_COUNT - 1, calculation));
}

bool CalculationListModel::holds(const CalculationRecord& record) const {
    return std::find(records_.begin(), records_.end(), record) != records_.end();
}

}  // namespace kalimbra
