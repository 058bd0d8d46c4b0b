#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "paged/page_work.h"

class QWidget;

// Laying out and painting a long report takes seconds: such a job runs on a
// worker thread while the window goes on painting and answering. A progress
// dialog over parent (after a moment, so that short jobs show none) tells how
// far the job has come and can cancel it.
//
// Returns the job's result (an empty one when the job ran out of memory), or
// nothing when the user cancelled: the job is told through its PageWork, and
// whatever it still makes is dropped. The job
// runs on after a cancel until it notices, so it must own everything it uses
// (capture by value).
std::optional<std::shared_ptr<void>>
RunPageJobErased(QWidget* parent, const QString& text,
                 std::function<std::shared_ptr<void>(PageWork&)> job);

template <typename Result>
std::optional<Result> RunPageJob(QWidget* parent, const QString& text,
                                 std::function<Result(PageWork&)> job) {
    std::optional<std::shared_ptr<void>> made = RunPageJobErased(
        parent, text, [job = std::move(job)](PageWork& work) -> std::shared_ptr<void> {
            return std::make_shared<Result>(job(work));
        });
    if (!made) {
        return std::nullopt;
    }
    if (*made == nullptr) {
        return Result{};
    }
    return std::move(*std::static_pointer_cast<Result>(*made));
}

// The object name of the progress dialog, for those who look for it.
inline constexpr const char* kPageProgressName = "pageProgress";
