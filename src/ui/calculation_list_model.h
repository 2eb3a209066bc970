// The calculations of the journal as the rows of a tree, oldest first: when and which, then
// what it answered last; under each, its questions with the answers typed and its messages.
// Texts are made for the rows shown only, so that a thousand calculations cost the list nothing
// more than a few.
#pragma once

#include <vector>

#include <QAbstractItemModel>

#include "journal/calculation_record.h"

namespace kalimbra {

class CalculationListModel : public QAbstractItemModel {
  public:
    enum Column { HEADING, RESULT, COLUMN_COUNT };

    using QAbstractItemModel::QAbstractItemModel;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// The row of the calculation the index stands for, itself or one of its steps; -1 for none.
    static int calculationOf(const QModelIndex& index);

    /// Shows these calculations instead of the ones shown.
    void setRecords(std::vector<CalculationRecord> records);
    /// Shows the calculation in place of the one with the same non-empty id, or last; its row.
    int put(const CalculationRecord& record);
    /// Whether a calculation identical to this one is shown.
    bool holds(const CalculationRecord& record) const;

    const std::vector<CalculationRecord>& records() const { return records_; }

  private:
    QVariant calculationData(const CalculationRecord& record, int column, int role) const;
    QVariant stepData(const CalculationRecord& record, std::size_t step, int column,
                      int role) const;
    void replace(int row, const CalculationRecord& record);

    std::vector<CalculationRecord> records_;
};

}  // namespace kalimbra
