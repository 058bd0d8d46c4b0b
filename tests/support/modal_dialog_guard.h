#pragma once

#include <functional>

class QWidget;

// Widget tests must never hang on a modal dialog. The guard watches for modal
// windows while a test runs: each one is handed to the next expectation the
// test registered, in order; any other is closed and fails the test. An
// expectation that no dialog met fails the test when it ends.
namespace ModalDialogGuard {

using Handler = std::function<void(QWidget* dialog)>;

// The next modal window that opens is passed to handler, which should answer it
// (accept, reject, click a button). Handlers run from the event loop.
void Expect(Handler handler);

// Called by the fixture around every test.
void BeginTest();
void EndTest();

} // namespace ModalDialogGuard
