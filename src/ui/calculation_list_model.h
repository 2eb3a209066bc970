// The calculations of the journal as the rows of a list, oldest first: when and which, then
// what it answered last. Texts are made for the rows shown only, so that a thousand
// calculations cost the list nothing more than a few.
#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "journal/calculation_record.h"

namespace kalimbra {

class CalculationListModel : public QAbstractTableModel {
  public:
    enum Column { HEADING, RESULT, COLUMN_COUNT };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Shows these calculations instead of the ones shown.
    void setRecords(std::vector<CalculationRecord> records);
    /// Shows the calculation in place of the one with the same non-empty id, or last; its row.
    int put(const CalculationRecord& record);
    /// Whether a calculation identical to this one is shown.
    bool holds(const CalculationRecord& record) const;

    const std::vector<CalculationRecord>& records() const { return records_; }

  private:
    std::vector<CalculationRecord> records_;
};

}  // namespace kalimbra
