/*
 * Searches on a pool thread for choices that give a page, and reports through the advised signal
 * at most once per search. Each start takes a new number, and an outcome reaches tell either from
 * the watcher or from waitForAdvice. There it counts only while its number is still the wanted
 * one.
 */
#include "PageAdviser.h"

#include "ui/PageWarning.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

namespace edgewise {

PageAdviser::PageAdviser(QObject* parent) : QObject(parent) {}

// Runs on a pool thread, on its own copy of the picture: this is the guard of that work, and a
// picture that cannot be read again only means there is nothing to advise.
PageAdviser::Outcome PageAdviser::Search(PlacedPicture picture, const OutlineSettings& current) {
    try {
        return {FindChoiceThatGivesAPage(picture, current), false};
    } catch (const std::exception&) {
        return {std::nullopt, true};
    }
}

void PageAdviser::start(const PlacedPicture& picture, const OutlineSettings& current,
                        const PageVerdict& verdict) {
    // With search 1 still running, a second start makes search_ 2, so the outcome of 1 is dropped
    // in tell.
    const int search = ++search_;
    verdict_ = verdict;
    pendingSearch_ = search;
    pending_ = QtConcurrent::run([picture, current] { return Search(picture, current); });
    auto* watcher = new QFutureWatcher<Outcome>(this);
    // Connected before setFuture, so that a search ending at once is not missed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, search] {
        tell(search, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(pending_);
}

void PageAdviser::forget() {
    // Nothing is cancelled: the running search ends under a number that no longer matches.
    ++search_;
}

void PageAdviser::waitForAdvice() {
    if (pending_.isValid()) {
        pending_.waitForFinished();
        // Passes the number of that search, not search_, which forget may have moved on.
        tell(pendingSearch_, pending_.result());
    }
}

void PageAdviser::tell(int search, const Outcome& outcome) {
    if (search != search_ || told_ == search) {
        return;
    }
    told_ = search;
    if (outcome.pictureLost) {
        emit advised(QCoreApplication::translate("PageWarning",
                                                 "%1: try the presets under Options after loading the "
                                                 "picture again.")
                         .arg(PageProblem(verdict_).value_or(QString())));
        return;
    }
    emit advised(PageAdviceText(verdict_, outcome.found));
}

} // namespace edgewise
