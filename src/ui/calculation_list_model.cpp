// A row's texts are made when the list asks for them: only the rows in view are ever asked.
#include "ui/calculation_list_model.h"

#include <algorithm>

#include "ui/qt_text.h"
#include "ui/record_display.h"

namespace kalimbra {

namespace {

// A message of several lines shows on one row; the whole of it is in the details.
QString onOneLine(const std::string& text) {
    QString line = toQString(text);
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

}  // namespace

int CalculationListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int CalculationListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant CalculationListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const CalculationRecord& record = records_[static_cast<std::size_t>(index.row())];
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    if (index.column() == HEADING) return headingOf(record);
    return role == Qt::DisplayRole ? onOneLine(record.lastMessage())
                                   : toQString(record.lastMessage());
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
        *same = record;
        const int row = static_cast<int>(same - records_.begin());
        emit dataChanged(index(row, 0), index(row, COLUMN_COUNT - 1));
        return row;
    }
    const int row = rowCount();
    beginInsertRows({}, row, row);
    records_.push_back(record);
    endInsertRows();
    return row;
}

bool CalculationListModel::holds(const CalculationRecord& record) const {
    return std::find(records_.begin(), records_.end(), record) != records_.end();
}

}  // namespace kalimbra
