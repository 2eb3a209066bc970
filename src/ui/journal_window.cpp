// A tree of calculations: each one a heading with its time and button, then its questions with
// the answers typed in bold beside them, and its messages.
#include "ui/journal_window.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/dialogs.h"
#include "ui/qt_text.h"

namespace kalimbra {

namespace {

constexpr int RECORD_INDEX = Qt::UserRole;
constexpr QSize DEFAULT_SIZE{640, 440};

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
    heading->setFirstColumnSpanned(true);
    for (const JournalStep& step : record.steps) {
        auto* line = new QTreeWidgetItem(heading, {toQString(step.text)});
        line->setFlags(line->flags() & ~Qt::ItemIsSelectable);
        if (step.kind == JournalStep::Kind::Message) {
            line->setFirstColumnSpanned(true);
            continue;
        }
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

JournalWindow::JournalWindow(JournalFile& journal, std::function<void()> afterFileWork)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      journal_(journal),
      afterFileWork_(std::move(afterFileWork)),
      entries_(new QTreeWidget(this)),
      copyButton_(new QPushButton(QString::fromUtf8(COPY_BUTTON), this)),
      clearButton_(new QPushButton(QString::fromUtf8(CLEAR_BUTTON), this)) {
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
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(entries_);
    layout->addLayout(buttons);
    resize(DEFAULT_SIZE);
}

void JournalWindow::refresh() {
    entries_->clear();
    const std::vector<CalculationRecord>& records = journal_.records();
    QList<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < records.size(); ++i)
        items.append(itemOf(records[i], static_cast<int>(i)));
    entries_->addTopLevelItems(items);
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
    const std::vector<CalculationRecord>& records = journal_.records();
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
    journal_.clear();
    refresh();
    if (afterFileWork_) afterFileWork_();
}

}  // namespace kalimbra
