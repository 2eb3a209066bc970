// The window of the journal: every calculation kept, newest last, to read, copy or clear.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPixmap>
#include <QWidget>

#include "core/number_format.h"
#include "graph/graph_model.h"
#include "journal/calculation_record.h"
#include "picture/figure.h"
#include "ui/record_display.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class QSplitter;
class QTextEdit;
class QThread;
class QTreeView;

namespace kalimbra {

/// The caption and texts of the journal window.
inline constexpr const char* JOURNAL_WINDOW_TITLE = "Historique des calculs - KALIMBRA PLUS";
inline constexpr const char* COPY_BUTTON = "Copier";
inline constexpr const char* CLEAR_BUTTON = "Effacer l’historique";
inline constexpr const char* CLOSE_BUTTON = "Fermer";
inline constexpr const char* CLEAR_QUESTION =
    "Effacer tout l’historique des calculs\u202F? Il ne pourra pas être retrouvé.";
inline constexpr const char* COPY_IMAGE_BUTTON = "Copier l’image";
inline constexpr const char* SAVE_IMAGE_BUTTON = "Enregistrer l’image…";
inline constexpr const char* SAVE_IMAGE_TITLE = "Enregistrer l’image";
inline constexpr const char* IMAGE_NOT_SAVED = "L’image n’a pas pu être enregistrée.";
/// Followed by the loader's own reason, on a line of its own.
inline constexpr const char* NO_CHARTS =
    "Le graphique ne peut pas être affiché\u202F: le module des graphiques n’a pas pu être chargé.";
/// Followed by the loader's own reason, on a line of its own.
inline constexpr const char* NO_PICTURES =
    "L’image ne peut pas être affichée\u202F: le module des images n’a pas pu être chargé.";
inline constexpr const char* PRINT_BUTTON = "Imprimer…";
inline constexpr const char* EXPORT_PDF_BUTTON = "Exporter en PDF…";
inline constexpr const char* EXPORT_PDF_TITLE = "Exporter en PDF";
inline constexpr const char* EXPORT_PDF_FILTER = "Documents PDF (*.pdf)";
inline constexpr const char* EXPORT_PDF_NAME = "calculs.pdf";
/// Followed by the printer's reason, on a line of its own.
inline constexpr const char* PDF_NOT_EXPORTED = "Le document PDF n’a pas pu être enregistré.";
/// Followed by the loader's own reason, on a line of its own.
inline constexpr const char* NO_PRINTING =
    "L’impression n’est pas possible\u202F: le module d’impression n’a pas pu être chargé.";

class CalculationListModel;
class FigureView;
class GraphChart;
class HandoutPrinter;

/// Reads every calculation kept, oldest first; run away from the thread that paints.
using RecordLoader = std::function<std::vector<CalculationRecord>()>;
/// Forgets every calculation kept; false when they could not be forgotten.
using RecordClearer = std::function<bool()>;

class JournalWindow : public QWidget {
  public:
    /// Shows the calculations `load` reads, each time the window opens, numbers in graphs
    /// written in `format`; « Effacer l'historique » runs `clear`. `afterFileWork` runs once
    /// the calculations were read or cleared.
    JournalWindow(RecordLoader load, RecordClearer clear, NumberFormat format,
                  std::function<void()> afterFileWork);
    ~JournalWindow() override;

    /// Shows a calculation written or rewritten in this run: in place of the one with the
    /// same id, or last; it becomes the current calculation, selected and in view.
    void showRecord(const CalculationRecord& record);
    /// Shows the window over `over` (or where it was), raised and active; on opening, the
    /// calculations are read anew, the newest then current, selected and in view.
    void showOver(QWidget* over);
    /// Whether the calculations are still being read.
    bool isLoading() const { return loading_ != nullptr; }

    /// The selected calculations, or every one when none is selected, as plain text, each with
    /// its worked solution.
    QString selectionAsText() const;

    /// Makes the calculation at `index` (oldest first) the current one, selected alone.
    void selectCalculation(int index);

    /// The chart of the current calculation's graph, or null when none is shown.
    GraphChart* shownChart() const;
    /// The view of the current calculation's picture, or null when none is shown.
    FigureView* shownFigure() const;
    /// The graph or the picture as shown, or a null pixmap.
    QPixmap graphImage() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void startLoading();
    void takeLoaded(std::vector<CalculationRecord> records);
    void placeOver(const QWidget* over);
    void measureHeadings();
    int headingWidthOf(const CalculationRecord& record) const;
    void fitHeadingColumn();
    void updateButtons();
    void makeCurrent(int row);
    void showCalculation(int row);
    std::vector<CalculationRecord> chosenRecords() const;
    void copySelection() const;
    HandoutPrinter* printer();
    void printChosen();
    void exportChosen();
    void clearAfterAsking();
    void showPictureOf(const CalculationRecord* record);
    bool drawGraph(const Graph& graph);
    bool drawFigure(const Figure& figure);
    void placePicture(QWidget* picture);
    static void describe(QWidget* picture, const std::string& name, const std::string& description);
    QWidget* shownPicture() const;
    void showWorkingOf(const CalculationRecord* record);
    void showBesideIfAny();
    void saveImage();
    void shareWidth();

    RecordLoader load_;
    RecordClearer clear_;
    std::function<void()> afterFileWork_;
    NumberFormat format_;
    CalculationListModel* model_;
    QTreeView* entries_;
    QTextEdit* details_;
    QPushButton* copyButton_;
    QPushButton* printButton_;
    QPushButton* exportButton_;
    QPushButton* clearButton_;
    QWidget* graphPanel_;
    QVBoxLayout* graphLayout_ = nullptr;
    QPushButton* copyImage_ = nullptr;
    QPushButton* saveImage_ = nullptr;
    QLabel* graphNote_;
    QWidget* workingPanel_;
    QTextEdit* working_;
    // The graph above its worked solution, beside the list; hidden when neither shows.
    QSplitter* beside_;
    QSplitter* splitter_;
    std::unique_ptr<GraphChart> chart_;
    std::unique_ptr<FigureView> figureView_;
    // Made by the print module the first time the calculations are printed or exported.
    std::unique_ptr<HandoutPrinter> printer_;
    QThread* loading_ = nullptr;
    int headingWidth_ = 0;
    // Calculations shown while the file was being read, which the reading may lack.
    std::vector<CalculationRecord> shownMeanwhile_;
};

}  // namespace kalimbra
