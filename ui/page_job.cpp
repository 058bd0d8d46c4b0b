#include "ui/page_job.h"

#include <new>

#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A job that ends sooner shows no dialog at all.
constexpr int kShowAfterMs = 400;
// How often the dialog reads the job's progress.
constexpr int kPollMs = 50;

} // namespace

std::optional<std::shared_ptr<void>>
RunPageJobErased(QWidget* parent, const QString& text,
                 std::function<std::shared_ptr<void>(PageWork&)> job) {
    auto work = std::make_shared<PageWork>();
    QFutureWatcher<std::shared_ptr<void>> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);

    QProgressDialog progress(text, QCoreApplication::translate("PageJob", "Cancel"), 0, 0, parent);
    progress.setObjectName(QString::fromLatin1(kPageProgressName));
    progress.setWindowTitle(QApplication::applicationDisplayName());
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Shown by the timer below, not by QProgressDialog's own guess.
    progress.setMinimumDuration(24 * 60 * 60 * 1000);
    bool cancelled = false;
    const auto cancel = [&] {
        cancelled = true;
        work->Cancel();
        loop.quit();
    };
    // The Cancel button and closing the dialog; Esc.
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, cancel);
    QObject::connect(&progress, &QDialog::rejected, &loop, cancel);
    QTimer show;
    show.setSingleShot(true);
    QObject::connect(&show, &QTimer::timeout, &progress, [&] { progress.show(); });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
        const int total = work->Total();
        if (progress.maximum() != total) {
            progress.setRange(0, total);
        }
        progress.setValue(total > 0 ? work->Done() : 0);
    });

    watcher.setFuture(QtConcurrent::run([work, job = std::move(job)]() -> std::shared_ptr<void> {
        // Out of memory is a job that made nothing, not the end of the
        // program (an exception may not leave the thread).
        try {
            return job(*work);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }));
    show.start(kShowAfterMs);
    poll.start(kPollMs);
    if (!watcher.isFinished()) {
        loop.exec();
    }
    poll.stop();
    show.stop();
    progress.hide();
    if (cancelled) {
        return std::nullopt;
    }
    return watcher.result();
}
