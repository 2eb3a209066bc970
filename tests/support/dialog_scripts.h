// Answering the real dialogs of an action from a test.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>

class QWidget;

namespace kalimbra::testing {

/// Confirms the next message box with its OK button, keeping its title and text;
/// `whileShown` looks at the windows before the box goes. Deleting the returned watch stops
/// waiting for a box.
QPointer<QObject> confirmNextMessage(QString& title, QString& text,
                                     std::function<void()> whileShown = {});

/// Clicks the control through its window and answers every real dialog the click opens: each
/// input dialog with the next answer, each message box with OK. Returns what they showed, one
/// line each: "ask " and the prompt, or "tell " and the message.
QStringList talkThrough(QWidget* window, const char* control, const QStringList& answers);

/// The same for a click on a window opened alone on a FixedDesktop with Qt's real dialogs.
QStringList dialogueOfAClick(std::string_view window, const char* control,
                             const QStringList& answers);

}  // namespace kalimbra::testing
