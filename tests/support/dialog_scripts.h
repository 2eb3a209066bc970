// Answering the real dialogs of an action from a test.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kalimbra::testing {

/// Confirms the next message box with its OK button, keeping its title and text;
/// `whileShown` looks at the windows before the box goes.
void confirmNextMessage(QString& title, QString& text, std::function<void()> whileShown = {});

/// Types each answer into the next input dialog and confirms it, keeping the prompts, then
/// hands over to `then`.
void answerQuestions(QStringList answers, QStringList& prompts, std::function<void()> then);

}  // namespace kalimbra::testing
