// Answering the real dialogs of an action from a test.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>

#include "support/transcript.h"

class QWidget;

namespace kalimbra::testing {

/// Confirms the next message box with its OK button, keeping its title and text;
/// `whileShown` looks at the windows before the box goes. Deleting the returned watch stops
/// waiting for a box.
QPointer<QObject> confirmNextMessage(QString& title, QString& text,
                                     std::function<void()> whileShown = {});

/// Clicks the control through its window and answers every real dialog the click opens: each
/// input dialog with the next answer (then the empty text), each message box with OK. Returns
/// the transcript of what they showed; a blank title reads as none. A dialog of another kind
/// is closed and told as "unexpected " and its class.
Transcript talkThrough(QWidget* window, const char* control, const QStringList& answers);

/// The same for a click on a window opened alone on a FixedDesktop with Qt's real dialogs.
Transcript dialogueOfAClick(std::string_view window, const char* control,
                            const QStringList& answers);

}  // namespace kalimbra::testing

namespace kalimbra {

/// Transcripts in QCOMPARE failures: one JSON line each.
char* toString(const Transcript& transcript);

}  // namespace kalimbra
