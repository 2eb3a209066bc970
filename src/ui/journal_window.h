// The window of the journal: every calculation kept, newest last, to read, copy or clear.
#pragma once

#include <functional>

#include <QWidget>

#include "journal/journal_file.h"

class QPushButton;
class QTreeWidget;

namespace kalimbra {

/// The caption and texts of the journal window.
inline constexpr const char* JOURNAL_WINDOW_TITLE = "Historique des calculs - KALIMBRA PLUS";
inline constexpr const char* COPY_BUTTON = "Copier";
inline constexpr const char* CLEAR_BUTTON = "Effacer l'historique";
inline constexpr const char* CLOSE_BUTTON = "Fermer";
inline constexpr const char* CLEAR_QUESTION =
    "Effacer tout l'historique des calculs ? Il ne pourra pas être retrouvé.";
inline constexpr const char* NO_ANSWER = "(aucune réponse)";

class JournalWindow : public QWidget {
  public:
    /// Shows the calculations of `journal`; `afterFileWork` runs after the file was touched.
    JournalWindow(JournalFile& journal, std::function<void()> afterFileWork);

    /// Shows the journal as it is now, scrolled to the newest calculation.
    void refresh();
    /// Shows the window centred over `over` (or where it was), raised and active.
    void showOver(QWidget* over);

    /// The selected calculations, or every one when none is selected, as plain text.
    QString selectionAsText() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void copySelection() const;
    void clearAfterAsking();

    JournalFile& journal_;
    std::function<void()> afterFileWork_;
    QTreeWidget* entries_;
    QPushButton* copyButton_;
    QPushButton* clearButton_;
};

}  // namespace kalimbra
