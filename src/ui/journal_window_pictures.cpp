// The picture of the current calculation in the journal window: its graph, or the picture of the
// calculations a graph does not show, each view made the first time it is needed; copied and
// saved as an image.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/figure_view.h"
#include "ui/graph_chart.h"
#include "ui/journal_window.h"
#include "ui/qt_text.h"
#include "ui/record_picture.h"
#include "ui/save_file_dialog.h"

namespace kalimbra {

GraphChart* JournalWindow::shownChart() const {
    return chart_ && shownPicture() == chart_->widget() ? chart_.get() : nullptr;
}

FigureView* JournalWindow::shownFigure() const {
    return figureView_ && shownPicture() == figureView_->widget() ? figureView_.get() : nullptr;
}

QWidget* JournalWindow::shownPicture() const {
    if (!graphPanel_->isVisible()) return nullptr;
    if (chart_ && chart_->widget()->isVisible()) return chart_->widget();
    if (figureView_ && figureView_->widget()->isVisible()) return figureView_->widget();
    return nullptr;
}

QPixmap JournalWindow::graphImage() const {
    QWidget* picture = shownPicture();
    return picture ? picture->grab() : QPixmap{};
}

// The graph of an equation or a system; else the picture of the other calculations, from the
// outcome kept. Either view is made the first time it is needed.
void JournalWindow::showPictureOf(const CalculationRecord* record) {
    RecordPicture shown;
    std::optional<PictureWords> words;
    if (record) {
        shown = pictureOfRecord(*record, format_);
        words = wordsOfPicture(*record, shown, format_);
        if (!words) shown = {};
    }
    const std::optional<Graph>& graph = shown.graph;
    const std::optional<Figure>& figure = shown.figure;
    bool drawn = false;
    QString note;
    if (graph) {
        drawn = graph->drawable() && drawGraph(*graph);
        // With a chart, its title carries the note; without, the note stands alone.
        note = graph->drawable() && !drawn
                   ? QString::fromUtf8(NO_CHARTS) + QLatin1Char('\n') + whyNoGraphChart()
                   : toQString(graph->note);
    } else if (figure) {
        drawn = figure->drawable() && drawFigure(*figure);
        note = figure->drawable() && !drawn
                   ? QString::fromUtf8(NO_PICTURES) + QLatin1Char('\n') + whyNoFigureView()
                   : toQString(figure->note);
    }
    // Read out as the student sees it; a new name or description is announced as it changes.
    if (graph && drawn && chart_)
        describe(chart_->widget(), words->name, words->description);
    else if (figure && drawn && figureView_)
        describe(figureView_->widget(), words->name, words->description);
    if (chart_) chart_->widget()->setVisible(graph && drawn);
    if (figureView_) figureView_->widget()->setVisible(figure && drawn);
    if (!graph && !figure) {
        graphPanel_->hide();
        return;
    }
    graphNote_->setText(note);
    graphNote_->setVisible(!drawn);
    copyImage_->setEnabled(drawn);
    saveImage_->setEnabled(drawn);
    graphPanel_->show();
}

bool JournalWindow::drawGraph(const Graph& graph) {
    if (!chart_) {
        chart_.reset(makeGraphChart(graphPanel_));
        if (chart_) placePicture(chart_->widget());
    }
    if (chart_) chart_->draw(graph, QLocale());
    return chart_ != nullptr;
}

bool JournalWindow::drawFigure(const Figure& figure) {
    if (!figureView_) {
        figureView_.reset(makeFigureView(graphPanel_));
        if (figureView_) placePicture(figureView_->widget());
    }
    if (figureView_) figureView_->draw(figure);
    return figureView_ != nullptr;
}

// A picture above the note and the image's buttons: one stop of the keyboard, where a screen
// reader says its name and description; its inner parts are no stops of their own.
void JournalWindow::placePicture(QWidget* picture) {
    // Last: a part that is a focus proxy (a chart's viewport) passes its policy on to the view.
    for (QWidget* part : picture->findChildren<QWidget*>()) part->setFocusPolicy(Qt::NoFocus);
    picture->setFocusPolicy(Qt::TabFocus);
    graphLayout_->insertWidget(0, picture, 1);
    // Read where it shows, before the image's buttons, not last as the latest widget made.
    setTabOrder(details_, picture);
}

// Qt announces each new name and description (NameChanged, DescriptionChanged); words that
// stay the same are not set again, so that nothing is read out twice.
void JournalWindow::describe(QWidget* picture, const std::string& name,
                             const std::string& description) {
    const QString newName = toQString(name);
    const QString newDescription = toQString(description);
    if (picture->accessibleName() != newName) picture->setAccessibleName(newName);
    if (picture->accessibleDescription() != newDescription)
        picture->setAccessibleDescription(newDescription);
}

void JournalWindow::saveImage() {
    const QPixmap image = graphImage();
    if (image.isNull()) return;
    const bool isGraph = shownChart() != nullptr;
    const QString path =
        askWhereToSave(this, QString::fromUtf8(SAVE_IMAGE_TITLE),
                       QStringLiteral("Images PNG (*.png)"), QStringLiteral("png"),
                       isGraph ? QStringLiteral("graphique.png") : QStringLiteral("image.png"));
    if (path.isEmpty() || image.save(path, "PNG")) return;
    tellFailure(this, QString::fromUtf8(IMAGE_NOT_SAVED));
}

}  // namespace kalimbra
