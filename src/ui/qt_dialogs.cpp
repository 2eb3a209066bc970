// The two modal dialogs as Qt shows them: an input dialog and a message box without icon.
#include "ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHideEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

#include "ui/answer_field_rules.h"
#include "ui/message_copy.h"
#include "ui/never_minimised.h"
#include "ui/qt_text.h"

namespace kalimbra {

namespace {

// A title bar, a close box and only that: nothing to minimise or maximise, so a dialog can
// never vanish while its window waits for it (and where a window manager offers it anyway,
// the dialog comes straight back).
constexpr Qt::WindowFlags DIALOG_FLAGS =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The room the window manager's frame takes around a dialog, and beside a title.
constexpr int FRAME_ALLOWANCE = 16;
constexpr int TITLE_BAR_ALLOWANCE = 96;

// The widest a dialog may be on the screen it opens on, frame included.
int widestOnScreen(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() - FRAME_ALLOWANCE : QWIDGETSIZE_MAX;
}

// Wide enough that the title is never elided, as far as the screen allows.
void keepTitleWhole(QMessageBox& box, int widest) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int titleWidth = box.fontMetrics().horizontalAdvance(box.windowTitle());
    const int wanted = std::min(titleWidth + TITLE_BAR_ALLOWANCE, widest);
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A word wider than a message box may be (a satellite named with 300 letters) may break
// anywhere, so no part of it is ever hidden: a zero-width break chance follows each of its
// characters. Ordinary words are left as they are.
QString breakableAnywhereIfTooWide(const QString& text, const QFontMetrics& metrics, int widest) {
    static const QRegularExpression WORD{QStringLiteral("\\S+")};
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& word : WORD.globalMatch(text)) {
        if (metrics.horizontalAdvance(word.captured()) <= widest) continue;
        result += text.mid(copied, word.capturedStart() - copied);
        for (const QChar character : word.captured()) {
            result += character;
            if (!character.isHighSurrogate()) result += QChar(0x200B);
        }
        copied = word.capturedEnd();
    }
    return copied == 0 ? text : result + text.mid(copied);
}

// A dialog whose OK, Cancel, Escape or close box ends the wait without hiding it.
template <class Base>
class KeptDialog : public Base {
  public:
    using Base::Base;

    int wait() {
        QEventLoop loop;
        loop_ = &loop;
        this->show();
        loop.exec(QEventLoop::DialogExec);
        loop_ = nullptr;
        return this->result();
    }

    void done(int result) override {
        this->setResult(result);
        if (loop_) loop_->exit();
    }

  protected:
    // Hidden by the program any other way (its window going), it no longer waits; minimised
    // by the window manager (a spontaneous hide), it comes back and still waits.
    void hideEvent(QHideEvent* event) override {
        Base::hideEvent(event);
        if (loop_ && !event->spontaneous()) loop_->exit();
    }

  private:
    QEventLoop* loop_ = nullptr;
};

// The visible title stays as designed (often « 0 » or a blank); the accessible name says who
// is asking or answering.
void nameAfterCalculation(QWidget& dialog, const char* role, const std::string& calculation) {
    if (calculation.empty()) return;
    dialog.setAccessibleName(QString::fromUtf8(role) + toQString(calculation));
}

}  // namespace

CalculationNaming::CalculationNaming(Dialogs& dialogs, std::string_view calculation)
    : dialogs_(dynamic_cast<QtDialogs*>(&dialogs)) {
    if (dialogs_) dialogs_->beginCalculation(calculation);
}

CalculationNaming::~CalculationNaming() {
    if (dialogs_) dialogs_->endCalculation();
}

void QtDialogs::beginCalculation(std::string_view name) {
    closeAnswered();
    inCalculation_ = true;
    calculationName_ = name;
}

void QtDialogs::endCalculation() {
    inCalculation_ = false;
    calculationName_.clear();
    closeAnswered();
}

int QtDialogs::answer(QDialog& dialog, const std::function<int()>& wait) {
    const QMetaObject::Connection takesTheFocus = QObject::connect(
        qApp, &QApplication::focusChanged, &dialog, [this, &dialog](QWidget*, QWidget* now) {
            if (now && now->window() == &dialog) closeAnswered();
        });
    const int result = wait();
    QObject::disconnect(takesTheFocus);
    closeAnswered();
    return result;
}

void QtDialogs::keepOrClose(std::unique_ptr<QDialog> answered) {
    if (inCalculation_) answered_ = answered.release();
}

// Later, so that no event still meant for it finds it gone.
void QtDialogs::closeAnswered() {
    if (!answered_) return;
    answered_->hide();
    answered_->deleteLater();
    answered_ = nullptr;
}

QtDialogs::QtDialogs(NumberFormat format) : format_(std::move(format)) {}

QtDialogs::~QtDialogs() {
    delete answered_.data();
}

std::string QtDialogs::askWithTitle(std::string_view prompt, std::string_view shownTitle) {
    auto kept = std::make_unique<KeptDialog<QInputDialog>>(parentWindow(), DIALOG_FLAGS);
    QInputDialog& dialog = *kept;
    dialog.setWindowModality(Qt::ApplicationModal);
    keepFromMinimising(&dialog);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(toQString(prompt));
    // X11 shows the program name in place of an empty title.
    dialog.setWindowTitle(shownTitle.empty() ? QStringLiteral(" ") : toQString(shownTitle));
    dialog.setTextValue(QString{});
    nameAfterCalculation(dialog, "Question — ", calculationName_);
    // A prompt is never markup, even when it holds a '<'; a long one wraps over lines at a
    // width that fits the screen.
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    dialog.setMaximumWidth(widestOnScreen(parentWindow()));
    // Its size follows its contents, so there is nothing to maximise.
    // (The input dialog builds its layout when first asked for its size.)
    dialog.sizeHint();
    if (QLayout* layout = dialog.layout()) layout->setSizeConstraint(QLayout::SetFixedSize);
    // The field itself takes more than fits, so that the rules see a whole paste and can
    // refuse it rather than keep a cut part.
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setValidator(new AnswerFieldRules(MAX_ANSWER_LENGTH, field));
    const bool accepted = answer(dialog, [&kept] { return kept->wait(); }) == QDialog::Accepted;
    std::string typed = accepted ? toUtf8(dialog.textValue()) : std::string{};
    keepOrClose(std::move(kept));
    return typed;
}

void QtDialogs::tell(std::string_view text) {
    auto kept = std::make_unique<KeptDialog<QMessageBox>>(parentWindow());
    QMessageBox& box = *kept;
    box.setWindowFlags(DIALOG_FLAGS);
    box.setWindowModality(Qt::ApplicationModal);
    keepFromMinimising(&box);
    box.setWindowTitle(toQString(APPLICATION_TITLE));
    box.setIcon(QMessageBox::NoIcon);
    nameAfterCalculation(box, "Réponse — ", calculationName_);
    box.setTextFormat(Qt::PlainText);
    const int widest = widestOnScreen(parentWindow());
    const QString written = toQString(text);
    box.setText(breakableAnywhereIfTooWide(written, box.fontMetrics(), widest / 2));
    box.setStandardButtons(QMessageBox::Ok);
    // Qt hides a message box itself once its button is clicked; this one only ends the wait.
    if (auto* buttons = box.findChild<QDialogButtonBox*>()) {
        QObject::disconnect(buttons, nullptr, &box, nullptr);
        QObject::connect(buttons, &QDialogButtonBox::clicked, &box,
                         [&box] { box.done(QMessageBox::Ok); });
    }
    makeMessageCopyable(box, written);
    keepTitleWhole(box, widest);
    // A message in the middle of a calculation stays up, as a question does, until the next
    // dialog has the keyboard; the last one goes with its calculation.
    answer(box, [&kept] { return kept->wait(); });
    keepOrClose(std::move(kept));
}

}  // namespace kalimbra
