// A tree of calculations: each one a heading with its time and button, then its questions with
// the answers typed in bold beside them, and its messages.
#include "ui/journal_window.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/dialogs.h"
#include "graph/graph_model.h"
#include "ui/graph_chart.h"
#include "ui/qt_text.h"

namespace kalimbra {

namespace {

constexpr int RECORD_INDEX = Qt::UserRole;
// Room for the list and a graph beside it, within a 1024×768 screen.
constexpr QSize DEFAULT_SIZE{900, 520};

// The time as the user's locale writes it; a time that cannot be read is shown as kept.
QString shownWhen(const std::string& when) {
    const QDateTime time = QDateTime::fromString(toQString(when), Qt::ISODate);
    if (!time.isValid()) return toQString(when);
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

QTreeWidgetItem* itemOf(const CalculationRecord& record, int index) {
    auto* heading = new QTreeWidgetItem(
        {shownWhen(record.when) + QStringLiteral(" — ") + toQString(record.calculation)});
    heading->setData(0, RECORD_INDEX, index);
    QFont bold = heading->font(0);
    bold.setBold(true);
    heading->setFont(0, bold);
    for (const JournalStep& step : record.steps) {
        auto* line = new QTreeWidgetItem(heading, {toQString(step.text)});
        // A long question or message is cut at the column's edge; the whole of it shows here.
        line->setToolTip(0, line->text(0));
        line->setFlags(line->flags() & ~Qt::ItemIsSelectable);
        if (step.kind == JournalStep::Kind::Message) continue;
        if (step.answer.empty()) {
            line->setText(1, QString::fromUtf8(NO_ANSWER));
            QFont italic = line->font(1);
            italic.setItalic(true);
            line->setFont(1, italic);
        } else {
            line->setText(1, toQString(step.answer));
            line->setFont(1, bold);
        }
    }
    return heading;
}

}  // namespace

JournalWindow::JournalWindow(const std::vector<CalculationRecord>& records,
                             std::function<bool()> clear, NumberFormat format,
                             std::function<void()> afterFileWork)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      records_(records),
      clear_(std::move(clear)),
      afterFileWork_(std::move(afterFileWork)),
      entries_(new QTreeWidget(this)),
      copyButton_(new QPushButton(QString::fromUtf8(COPY_BUTTON), this)),
      clearButton_(new QPushButton(QString::fromUtf8(CLEAR_BUTTON), this)),
      format_(std::move(format)),
      graphPanel_(new QWidget(this)),
      graphNote_(new QLabel(graphPanel_)),
      splitter_(new QSplitter(Qt::Horizontal, this)) {
    setObjectName(QStringLiteral("journal"));
    setWindowTitle(QString::fromUtf8(JOURNAL_WINDOW_TITLE));
    entries_->setObjectName(QStringLiteral("entries"));
    entries_->setColumnCount(2);
    entries_->setHeaderLabels(
        {QStringLiteral("Calcul, questions et messages"), QStringLiteral("Réponse tapée")});
    entries_->header()->setStretchLastSection(false);
    entries_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    entries_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    entries_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    entries_->setWordWrap(true);
    entries_->setAccessibleName(QStringLiteral("Calculs"));

    auto* closeButton = new QPushButton(QString::fromUtf8(CLOSE_BUTTON), this);
    copyButton_->setObjectName(QStringLiteral("copy"));
    clearButton_->setObjectName(QStringLiteral("clear"));
    closeButton->setObjectName(QStringLiteral("close"));
    connect(copyButton_, &QPushButton::clicked, this, &JournalWindow::copySelection);
    connect(clearButton_, &QPushButton::clicked, this, &JournalWindow::clearAfterAsking);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    entries_->installEventFilter(this);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton_);
    buttons->addWidget(clearButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    // The graph of the current calculation, beside the list; hidden for calculations that
    // have none. The chart itself comes with the first graph shown.
    graphPanel_->setObjectName(QStringLiteral("graphPanel"));
    graphNote_->setObjectName(QStringLiteral("graphNote"));
    graphNote_->setWordWrap(true);
    graphNote_->setAlignment(Qt::AlignCenter);
    auto* copyImage = new QPushButton(QString::fromUtf8(COPY_IMAGE_BUTTON), graphPanel_);
    auto* saveImage = new QPushButton(QString::fromUtf8(SAVE_IMAGE_BUTTON), graphPanel_);
    copyImage->setObjectName(QStringLiteral("copyImage"));
    saveImage->setObjectName(QStringLiteral("saveImage"));
    connect(copyImage, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setPixmap(graphImage()); });
    connect(saveImage, &QPushButton::clicked, this, &JournalWindow::saveImage);
    auto* imageButtons = new QHBoxLayout;
    imageButtons->addWidget(copyImage);
    imageButtons->addWidget(saveImage);
    imageButtons->addStretch();
    auto* panelLayout = new QVBoxLayout(graphPanel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(graphNote_, 1);
    panelLayout->addLayout(imageButtons);
    graphPanel_->hide();
    connect(entries_, &QTreeWidget::currentItemChanged, this,
            [this](const QTreeWidgetItem* current) { showGraphOf(current); });

    splitter_->addWidget(entries_);
    splitter_->addWidget(graphPanel_);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter_);
    layout->addLayout(buttons);
    resize(DEFAULT_SIZE);
}

JournalWindow::~JournalWindow() = default;

void JournalWindow::refresh() {
    entries_->clear();
    showGraphOf(nullptr);
    const std::vector<CalculationRecord>& records = records_;
    QList<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < records.size(); ++i)
        items.append(itemOf(records[i], static_cast<int>(i)));
    entries_->addTopLevelItems(items);
    // Headings and messages run across both columns: only an item in the tree can span.
    for (QTreeWidgetItem* heading : items) {
        heading->setFirstColumnSpanned(true);
        for (int i = 0; i < heading->childCount(); ++i)
            if (heading->child(i)->text(1).isEmpty())
                heading->child(i)->setFirstColumnSpanned(true);
    }
    entries_->expandAll();
    copyButton_->setEnabled(!records.empty());
    clearButton_->setEnabled(!records.empty());
    if (items.isEmpty()) return;
    // The newest is current but not selected, so that Copier copies everything until the
    // user chooses.
    entries_->setCurrentItem(items.back(), 0, QItemSelectionModel::NoUpdate);
    entries_->scrollToItem(items.back());
}

void JournalWindow::showOver(QWidget* over) {
    if (!isVisible() && over) {
        QRect placed = rect();
        placed.moveCenter(over->frameGeometry().center());
        // Kept whole on the screen of the window it opens over.
        if (const QScreen* screen = over->screen()) {
            const QRect available = screen->availableGeometry();
            placed.moveLeft(std::clamp(placed.left(), available.left(),
                                       std::max(available.left(), available.right() - width())));
            placed.moveTop(std::clamp(placed.top(), available.top(),
                                      std::max(available.top(), available.bottom() - height())));
        }
        move(placed.topLeft());
    }
    show();
    raise();
    activateWindow();
    entries_->setFocus();
}

QString JournalWindow::selectionAsText() const {
    const std::vector<CalculationRecord>& records = records_;
    std::vector<int> chosen;
    for (const QTreeWidgetItem* item : entries_->selectedItems())
        chosen.push_back(item->data(0, RECORD_INDEX).toInt());
    if (chosen.empty())
        for (std::size_t i = 0; i < records.size(); ++i) chosen.push_back(static_cast<int>(i));
    std::sort(chosen.begin(), chosen.end());
    QString text;
    for (const int index : chosen) {
        if (index < 0 || static_cast<std::size_t>(index) >= records.size()) continue;
        const CalculationRecord& record = records[static_cast<std::size_t>(index)];
        text += toQString(recordAsText(record, toUtf8(shownWhen(record.when))));
    }
    return text;
}

// Ctrl+C in the list copies whole calculations, not the one line the list would copy.
bool JournalWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == entries_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copySelection();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void JournalWindow::copySelection() const {
    QGuiApplication::clipboard()->setText(selectionAsText());
}

void JournalWindow::clearAfterAsking() {
    QMessageBox question(QMessageBox::Question, toQString(APPLICATION_TITLE),
                         QString::fromUtf8(CLEAR_QUESTION), QMessageBox::Yes | QMessageBox::No,
                         this);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return;
    if (clear_) clear_();
    refresh();
    if (afterFileWork_) afterFileWork_();
}

}  // namespace kalimbra

namespace kalimbra {

void JournalWindow::selectCalculation(int index) {
    if (QTreeWidgetItem* item = entries_->topLevelItem(index)) {
        entries_->clearSelection();
        entries_->setCurrentItem(item);
    }
}

GraphChart* JournalWindow::shownChart() const {
    return graphPanel_->isVisible() && chart_ && chart_->widget()->isVisible() ? chart_.get()
                                                                               : nullptr;
}

QPixmap JournalWindow::graphImage() const {
    return shownChart() ? chart_->widget()->grab() : QPixmap{};
}

// A child line stands for its calculation.
void JournalWindow::showGraphOf(const QTreeWidgetItem* item) {
    while (item && item->parent()) item = item->parent();
    const std::vector<CalculationRecord>& records = records_;
    const int index = item ? item->data(0, RECORD_INDEX).toInt() : -1;
    std::optional<Graph> graph;
    if (index >= 0 && static_cast<std::size_t>(index) < records.size())
        graph = graphOf(records[static_cast<std::size_t>(index)], format_);
    if (!graph) {
        graphPanel_->hide();
        return;
    }
    graphNote_->setText(toQString(graph->note));
    if (graph->drawable() && !chart_) {
        chart_.reset(makeGraphChart(graphPanel_));
        if (chart_)
            static_cast<QVBoxLayout*>(graphPanel_->layout())->insertWidget(0, chart_->widget(), 1);
    }
    const bool charted = graph->drawable() && chart_;
    if (charted) chart_->draw(*graph, QLocale());
    if (chart_) chart_->widget()->setVisible(charted);
    // With a chart, its title carries the note; without, the note stands alone.
    graphNote_->setVisible(!charted);
    if (!charted && graph->drawable()) graphNote_->setText(QString::fromUtf8(NO_CHARTS));
    for (QPushButton* button : graphPanel_->findChildren<QPushButton*>())
        button->setEnabled(charted);
    if (!graphPanel_->isHidden()) return;
    graphPanel_->show();
    shareWidth();
}

// The panel was hidden when the splitter last shared its width: the list gets two parts of
// it and the graph three.
void JournalWindow::shareWidth() {
    const int width = std::max(splitter_->width(), DEFAULT_SIZE.width());
    splitter_->setSizes({width * 2 / 5, width - width * 2 / 5});
}

void JournalWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!graphPanel_->isHidden()) shareWidth();
}

void JournalWindow::saveImage() {
    const QPixmap image = graphImage();
    if (image.isNull()) return;
    QString path = QFileDialog::getSaveFileName(
        this, QString::fromUtf8(SAVE_IMAGE_BUTTON).remove(QChar(0x2026)),
        QDir::home().filePath(QStringLiteral("graphique.png")),
        QStringLiteral("Images PNG (*.png)"));
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) path += QStringLiteral(".png");
    if (image.save(path, "PNG")) return;
    QMessageBox failure(QMessageBox::NoIcon, toQString(APPLICATION_TITLE),
                        QString::fromUtf8(IMAGE_NOT_SAVED), QMessageBox::Ok, this);
    failure.exec();
}

}  // namespace kalimbra
