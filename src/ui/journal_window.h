// The window of the journal: every calculation kept, newest last, to read, copy or clear.
#pragma once

#include <functional>
#include <memory>

#include <QPixmap>
#include <QWidget>

#include "core/number_format.h"
#include "journal/journal_file.h"

class QLabel;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace kalimbra {

/// The caption and texts of the journal window.
inline constexpr const char* JOURNAL_WINDOW_TITLE = "Historique des calculs - KALIMBRA PLUS";
inline constexpr const char* COPY_BUTTON = "Copier";
inline constexpr const char* CLEAR_BUTTON = "Effacer l'historique";
inline constexpr const char* CLOSE_BUTTON = "Fermer";
inline constexpr const char* CLEAR_QUESTION =
    "Effacer tout l'historique des calculs ? Il ne pourra pas être retrouvé.";
inline constexpr const char* NO_ANSWER = "(aucune réponse)";
inline constexpr const char* COPY_IMAGE_BUTTON = "Copier l'image";
inline constexpr const char* SAVE_IMAGE_BUTTON = "Enregistrer l'image…";
inline constexpr const char* IMAGE_NOT_SAVED = "L'image n'a pas pu être enregistrée.";
inline constexpr const char* NO_CHARTS =
    "Le graphique ne peut pas être affiché : le module des graphiques est introuvable.";

class GraphChart;

class JournalWindow : public QWidget {
  public:
    /// Shows `records`, numbers in graphs written in `format`; `clear` empties the journal and
    /// `afterFileWork` runs after the file was touched.
    JournalWindow(const std::vector<CalculationRecord>& records, std::function<bool()> clear,
                  NumberFormat format, std::function<void()> afterFileWork);
    ~JournalWindow() override;

    /// Shows the journal as it is now, scrolled to the newest calculation.
    void refresh();
    /// Shows the window centred over `over` (or where it was), raised and active.
    void showOver(QWidget* over);

    /// The selected calculations, or every one when none is selected, as plain text.
    QString selectionAsText() const;

    /// Makes the calculation at `index` (oldest first) the current one, selected.
    void selectCalculation(int index);

    /// The chart of the current calculation's graph, or null when none is shown.
    GraphChart* shownChart() const;
    /// The picture of the graph as shown, or a null one.
    QPixmap graphImage() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void copySelection() const;
    void clearAfterAsking();
    void showGraphOf(const QTreeWidgetItem* item);
    void saveImage();
    void shareWidth();

    const std::vector<CalculationRecord>& records_;
    std::function<bool()> clear_;
    std::function<void()> afterFileWork_;
    QTreeWidget* entries_;
    QPushButton* copyButton_;
    QPushButton* clearButton_;
    NumberFormat format_;
    QWidget* graphPanel_;
    QLabel* graphNote_;
    QSplitter* splitter_;
    std::unique_ptr<GraphChart> chart_;
};

}  // namespace kalimbra
