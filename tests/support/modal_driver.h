// Lets a test act on the next modal dialog from inside the dialog's own event loop.
#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kalimbra::testing {

/// Calls `answer` once with the next modal dialog as soon as it is up. The answer must
/// close the dialog; it should record what it sees and leave the checks to the test.
/// Deleting the returned watch before a dialog comes up stops waiting for one.
QPointer<QObject> onNextModal(std::function<void(QWidget*)> answer);

/// Clicks the middle of a child widget through its window, as the window system would.
void clickThroughWindow(QWidget* window, const char* childName);

}  // namespace kalimbra::testing
