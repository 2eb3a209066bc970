// A list of calculations over a small model, one row each, with the current one written whole
// beside it and, on the right, its graph or picture above its worked solution, if it has them. The
// file is read on another thread each time the window opens; calculations of this run are shown as
// they are written.
#include "ui/journal_window.h"

#include <QClipboard>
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
#include <QTextEdit>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <set>
#include <string_view>

#include "core/dialogs.h"
#include "ui/calculation_list_model.h"
#include "ui/figure_view.h"
#include "ui/graph_chart.h"
#include "ui/handout_printer.h"
#include "ui/never_minimised.h"
#include "ui/qt_text.h"
#include "ui/record_sentences.h"
#include "ui/whole_on_screen.h"
#include "ui/window_extras.h"

namespace kalimbra {

namespace {

// Room for the list, the details and a graph with its working beside them, within a 1024×768
// screen.
constexpr QSize DEFAULT_SIZE{900, 600};

constexpr const char* COPY_CHOSEN_ENTRY = "Copier le calcul choisi";

}  // namespace

JournalWindow::JournalWindow(RecordLoader load, RecordClearer clear, NumberFormat format,
                             std::function<void()> afterFileWork)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      load_(std::move(load)),
      clear_(std::move(clear)),
      afterFileWork_(std::move(afterFileWork)),
      format_(std::move(format)),
      model_(new CalculationListModel(this)),
      entries_(new QTreeView(this)),
      details_(new QTextEdit(this)),
      copyButton_(new QPushButton(QString::fromUtf8(COPY_BUTTON), this)),
      printButton_(new QPushButton(QString::fromUtf8(PRINT_BUTTON), this)),
      exportButton_(new QPushButton(QString::fromUtf8(EXPORT_PDF_BUTTON), this)),
      clearButton_(new QPushButton(QString::fromUtf8(CLEAR_BUTTON), this)),
      graphPanel_(new QWidget(this)),
      graphNote_(new QLabel(graphPanel_)),
      workingPanel_(new QWidget(this)),
      working_(new QTextEdit(workingPanel_)),
      beside_(new QSplitter(Qt::Vertical, this)),
      splitter_(new QSplitter(Qt::Horizontal, this)) {
    setObjectName(QStringLiteral("journal"));
    setWindowTitle(QString::fromUtf8(JOURNAL_WINDOW_TITLE));
    keepFromMinimising(this);
    keepWholeOnScreen(this);

    // One row per calculation, all of the same height: the list lays out a thousand of them
    // without measuring any. Each opens on its questions and messages, one row each, so that
    // every answer can be reached and read aloud from the keyboard.
    entries_->setObjectName(QStringLiteral("entries"));
    entries_->setModel(model_);
    entries_->setRootIsDecorated(true);
    entries_->setItemsExpandable(true);
    entries_->setUniformRowHeights(true);
    entries_->setAllColumnsShowFocus(true);
    entries_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    entries_->setSelectionBehavior(QAbstractItemView::SelectRows);
    entries_->header()->setStretchLastSection(true);
    entries_->setAccessibleName(QStringLiteral("Calculs"));
    entries_->installEventFilter(this);
    entries_->viewport()->installEventFilter(this);
    connect(entries_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // A step's row stands for its calculation, shown once for all its rows.
                const int row = CalculationListModel::calculationOf(current);
                if (row != CalculationListModel::calculationOf(previous)) showCalculation(row);
            });

    // The current calculation whole: what the list cuts short, wrapped, to read and select.
    details_->setObjectName(QStringLiteral("details"));
    details_->setReadOnly(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    details_->setTabChangesFocus(true);
    details_->setAccessibleName(QStringLiteral("Calcul choisi"));
    auto* listSide = new QSplitter(Qt::Vertical, this);
    listSide->addWidget(entries_);
    listSide->addWidget(details_);
    listSide->setChildrenCollapsible(false);
    listSide->setStretchFactor(0, 3);
    listSide->setStretchFactor(1, 2);

    // The graph or picture of the current calculation, beside the list; hidden for calculations
    // that have neither. The chart comes with the first graph shown, the picture's view with the
    // first picture.
    graphPanel_->setObjectName(QStringLiteral("graphPanel"));
    graphNote_->setObjectName(QStringLiteral("graphNote"));
    graphNote_->setWordWrap(true);
    graphNote_->setAlignment(Qt::AlignCenter);
    copyImage_ = new QPushButton(QString::fromUtf8(COPY_IMAGE_BUTTON), graphPanel_);
    saveImage_ = new QPushButton(QString::fromUtf8(SAVE_IMAGE_BUTTON), graphPanel_);
    copyImage_->setObjectName(QStringLiteral("copyImage"));
    saveImage_->setObjectName(QStringLiteral("saveImage"));
    connect(copyImage_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setPixmap(graphImage()); });
    connect(saveImage_, &QPushButton::clicked, this, &JournalWindow::saveImage);
    auto* imageButtons = new QHBoxLayout;
    imageButtons->addWidget(copyImage_);
    imageButtons->addWidget(saveImage_);
    imageButtons->addStretch();
    graphLayout_ = new QVBoxLayout(graphPanel_);
    graphLayout_->setContentsMargins(0, 0, 0, 0);
    graphLayout_->addWidget(graphNote_, 1);
    graphLayout_->addLayout(imageButtons);
    graphPanel_->hide();

    // The worked solution of the current calculation, under its graph: built only for the one
    // chosen, hidden for a calculation that has none.
    workingPanel_->setObjectName(QStringLiteral("workingPanel"));
    auto* workingHeading = new QLabel(QString::fromUtf8(WORKING_HEADING), workingPanel_);
    workingHeading->setObjectName(QStringLiteral("workingHeading"));
    QFont headingFont = workingHeading->font();
    headingFont.setBold(true);
    workingHeading->setFont(headingFont);
    workingHeading->setBuddy(working_);
    working_->setObjectName(QStringLiteral("working"));
    working_->setReadOnly(true);
    working_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    working_->setTabChangesFocus(true);
    working_->setAccessibleName(QString::fromUtf8(WORKING_HEADING));
    auto* workingLayout = new QVBoxLayout(workingPanel_);
    workingLayout->setContentsMargins(0, 0, 0, 0);
    workingLayout->addWidget(workingHeading);
    workingLayout->addWidget(working_, 1);
    workingPanel_->hide();

    beside_->setObjectName(QStringLiteral("beside"));
    beside_->addWidget(graphPanel_);
    beside_->addWidget(workingPanel_);
    beside_->setChildrenCollapsible(false);
    beside_->setStretchFactor(0, 3);
    beside_->setStretchFactor(1, 2);
    beside_->hide();

    auto* closeButton = new QPushButton(QString::fromUtf8(CLOSE_BUTTON), this);
    copyButton_->setObjectName(QStringLiteral("copy"));
    printButton_->setObjectName(QStringLiteral("print"));
    exportButton_->setObjectName(QStringLiteral("exportPdf"));
    clearButton_->setObjectName(QStringLiteral("clear"));
    closeButton->setObjectName(QStringLiteral("close"));
    connect(copyButton_, &QPushButton::clicked, this, &JournalWindow::copySelection);
    connect(printButton_, &QPushButton::clicked, this, &JournalWindow::printChosen);
    connect(exportButton_, &QPushButton::clicked, this, &JournalWindow::exportChosen);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &JournalWindow::printChosen);
    connect(clearButton_, &QPushButton::clicked, this, &JournalWindow::clearAfterAsking);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton_);
    buttons->addWidget(printButton_);
    buttons->addWidget(exportButton_);
    buttons->addWidget(clearButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    splitter_->addWidget(listSide);
    splitter_->addWidget(beside_);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter_);
    layout->addLayout(buttons);

    // Reading order: the list, what it shows whole, the graph's buttons, the worked solution,
    // then the window's.
    setTabOrder(entries_, details_);
    setTabOrder(details_, copyImage_);
    setTabOrder(copyImage_, saveImage_);
    setTabOrder(saveImage_, working_);
    setTabOrder(working_, copyButton_);
    setTabOrder(copyButton_, printButton_);
    setTabOrder(printButton_, exportButton_);
    setTabOrder(exportButton_, clearButton_);
    setTabOrder(clearButton_, closeButton);
    updateButtons();
    resize(DEFAULT_SIZE);

    // What the buttons do, at hand wherever the focus is; the texts keep their own menu.
    addContextMenu(*this, [this] {
        return std::vector<ContextMenuEntry>{
            {QString::fromUtf8(COPY_CHOSEN_ENTRY),
             {},
             copyButton_->isEnabled(),
             [this] { copySelection(); }},
            {QString::fromUtf8(COPY_IMAGE_BUTTON),
             {},
             shownPicture() != nullptr,
             [this] { QGuiApplication::clipboard()->setPixmap(graphImage()); }},
            {QString::fromUtf8(CLOSE_BUTTON), {}, true, [this] { close(); }, true},
        };
    });
}

// The reading may still hold the loader's captures: it ends before they can go.
JournalWindow::~JournalWindow() {
    if (loading_) loading_->wait();
    delete loading_;
}

void JournalWindow::showOver(QWidget* over) {
    if (!isVisible()) {
        startLoading();
        placeOver(over);
    }
    // Brought back whatever the window manager did with it.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    entries_->setFocus();
}

void JournalWindow::showRecord(const CalculationRecord& record) {
    if (loading_) shownMeanwhile_.push_back(record);
    const int row = model_->put(record);
    headingWidth_ = std::max(headingWidth_, headingWidthOf(record));
    fitHeadingColumn();
    makeCurrent(row);
    updateButtons();
}

void JournalWindow::startLoading() {
    if (loading_ || !load_) return;
    shownMeanwhile_.clear();
    auto loaded = std::make_shared<std::vector<CalculationRecord>>();
    loading_ = QThread::create([load = load_, loaded] {
        // What went wrong with the file is the file's to tell; the list then stays empty.
        try {
            *loaded = load();
        } catch (const std::exception&) {
            loaded->clear();
        }
    });
    // Delivered on this window's thread, and never once the window is gone.
    connect(loading_, &QThread::finished, this, [this, loaded] { takeLoaded(std::move(*loaded)); });
    loading_->start();
    updateButtons();
}

void JournalWindow::takeLoaded(std::vector<CalculationRecord> records) {
    loading_->wait();
    delete loading_;
    loading_ = nullptr;
    model_->setRecords(std::move(records));
    // What this run wrote while the file was read may or may not be in what was read.
    for (const CalculationRecord& record : shownMeanwhile_)
        if (!record.id.empty() || !model_->holds(record)) model_->put(record);
    shownMeanwhile_.clear();
    measureHeadings();
    updateButtons();
    if (model_->rowCount() > 0)
        makeCurrent(model_->rowCount() - 1);
    else
        showCalculation(-1);
    if (afterFileWork_) afterFileWork_();
}

// Centred over the window it opens from, whole on that window's screen with its frame. Until
// this window has been framed once, the frame of that window is the best guess of its own.
void JournalWindow::placeOver(const QWidget* over) {
    if (!over || !over->screen()) return;
    QMargins frame = frameMarginsOf(*this);
    if (frame.isNull()) frame = frameMarginsOf(*over);
    QRect wanted{{}, size()};
    wanted.moveCenter(over->frameGeometry().center());
    const QRect placed = placedWhole(wanted, frame, over->screen()->availableGeometry());
    resize(placed.size());
    move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

// Wide enough for the time and the longest calculation's name, measured once per name.
void JournalWindow::measureHeadings() {
    headingWidth_ = 0;
    std::set<std::string_view> measured;
    for (const CalculationRecord& record : model_->records())
        if (measured.insert(record.calculation).second)
            headingWidth_ = std::max(headingWidth_, headingWidthOf(record));
    fitHeadingColumn();
}

int JournalWindow::headingWidthOf(const CalculationRecord& record) const {
    const QFontMetrics metrics = entries_->fontMetrics();
    return metrics.horizontalAdvance(headingOf(record)) + 2 * metrics.averageCharWidth() +
           entries_->indentation();
}

// The result keeps a third of the list at least, whatever the width the list is given.
void JournalWindow::fitHeadingColumn() {
    const int room = std::max(entries_->viewport()->width() * 2 / 3, 1);
    entries_->header()->resizeSection(CalculationListModel::HEADING, std::min(headingWidth_, room));
}

void JournalWindow::updateButtons() {
    const bool any = model_->rowCount() > 0;
    copyButton_->setEnabled(any);
    printButton_->setEnabled(any);
    exportButton_->setEnabled(any);
    clearButton_->setEnabled(any && !loading_);
    // An empty list shows nothing: a screen reader says so.
    entries_->setAccessibleDescription(any || loading_ ? QString{}
                                                       : QString::fromUtf8(NO_CALCULATION));
}

void JournalWindow::makeCurrent(int row) {
    const QModelIndex index = model_->index(row, 0);
    if (!index.isValid()) return;
    const bool already = CalculationListModel::calculationOf(entries_->currentIndex()) == row;
    entries_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    entries_->scrollTo(index);
    // A calculation rewritten in place is shown anew.
    if (already) showCalculation(row);
}

void JournalWindow::selectCalculation(int index) {
    makeCurrent(index);
}

void JournalWindow::showCalculation(int row) {
    const std::vector<CalculationRecord>& records = model_->records();
    const CalculationRecord* record = row >= 0 && static_cast<std::size_t>(row) < records.size()
                                          ? &records[static_cast<std::size_t>(row)]
                                          : nullptr;
    if (record)
        writeRecord(*details_->document(), *record);
    else
        details_->clear();
    showPictureOf(record);
    showWorkingOf(record);
    showBesideIfAny();
}

// The selected calculations, or every one when none is selected, oldest first.
std::vector<CalculationRecord> JournalWindow::chosenRecords() const {
    const std::vector<CalculationRecord>& records = model_->records();
    std::vector<int> chosen;
    // A step's row chooses its calculation, once however many of its rows are selected.
    for (const QModelIndex& index : entries_->selectionModel()->selectedRows())
        chosen.push_back(CalculationListModel::calculationOf(index));
    if (chosen.empty())
        for (std::size_t i = 0; i < records.size(); ++i) chosen.push_back(static_cast<int>(i));
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    std::vector<CalculationRecord> picked;
    for (const int index : chosen)
        if (index >= 0 && static_cast<std::size_t>(index) < records.size())
            picked.push_back(records[static_cast<std::size_t>(index)]);
    return picked;
}

QString JournalWindow::selectionAsText() const {
    QString text;
    for (const CalculationRecord& record : chosenRecords())
        text += recordWithWorkingAsText(record, format_);
    return text;
}

// Ctrl+C in the list copies whole calculations, not the one cell the list would copy.
bool JournalWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == entries_->viewport() && event->type() == QEvent::Resize) fitHeadingColumn();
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

// The list is emptied only once the file is: otherwise it still shows what the file keeps.
void JournalWindow::clearAfterAsking() {
    QMessageBox question(QMessageBox::Question, toQString(APPLICATION_TITLE),
                         QString::fromUtf8(CLEAR_QUESTION), QMessageBox::Yes | QMessageBox::No,
                         this);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return;
    if (clear_ && clear_()) {
        model_->setRecords({});
        showCalculation(-1);
    }
    updateButtons();
    if (afterFileWork_) afterFileWork_();
}

void JournalWindow::showWorkingOf(const CalculationRecord* record) {
    std::vector<std::string> lines;
    if (record) lines = workingOfRecord(*record, format_);
    if (lines.empty()) {
        workingPanel_->hide();
        working_->clear();
        return;
    }
    QStringList paragraphs;
    for (const std::string& line : lines) paragraphs << toQString(line);
    working_->setPlainText(paragraphs.join(QLatin1Char('\n')));
    workingPanel_->show();
}

void JournalWindow::showBesideIfAny() {
    const bool any = !graphPanel_->isHidden() || !workingPanel_->isHidden();
    if (any == !beside_->isHidden()) return;
    beside_->setVisible(any);
    if (any) shareWidth();
}

// The graph and the working were hidden when the splitter last shared its width: the list gets
// two parts of it and they get three.
void JournalWindow::shareWidth() {
    const int width = std::max(splitter_->width(), DEFAULT_SIZE.width());
    splitter_->setSizes({width * 2 / 5, width - width * 2 / 5});
}

void JournalWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!beside_->isHidden()) shareWidth();
    // The list has its height only now: the current calculation is brought into view again.
    if (entries_->currentIndex().isValid()) entries_->scrollTo(entries_->currentIndex());
}

}  // namespace kalimbra
