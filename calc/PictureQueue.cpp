/*
 * Finishes painted pictures on worker threads while keeping output in input order. entries_ is a
 * queue of pictures and messages, settled from the front: a message is printed, a picture's result
 * is collected. add() starts a worker, waits while too many are in flight, then settles whatever
 * is ready; finish() drains the rest. The first failure abandons the queue and is returned to the
 * caller. The queue's own state is touched by the calling thread alone, so it has no lock.
 */
#include "PictureQueue.h"

#include <QThread>

#include <algorithm>
#include <chrono>

namespace cinematica {

namespace {

// The pixels of the pictures waiting to be encoded are kept under this.
constexpr qsizetype kMaxPendingBytes = 256 << 20;

}  // namespace

// The minimum of one also keeps the clamp in add() valid, whose lower bound is 1.
PictureQueue::PictureQueue(Console& console)
    : console_(console),
      limit_(static_cast<std::size_t>(std::max(1, QThread::idealThreadCount()))) {}

PictureQueue::~PictureQueue() {
    abandon();
}

void PictureQueue::report(std::string message) {
    // With nothing queued there is no earlier picture to wait for, so the message goes out at
    // once.
    if (entries_.empty()) {
        console_.report(message);
        return;
    }
    entries_.push_back({std::nullopt, std::move(message)});
}

// An SVG has a null image of 0 bytes, so the minimum of 1 avoids dividing by zero. A 4096x4096
// picture takes 64 MiB at four bytes a pixel, which allows 256 / 64 = 4 at once, or limit_ if that
// is lower.
Expected<void> PictureQueue::add(PictureFile::Painted picture) {
    // As many at once as there are cores, fewer for very large pictures.
    const qsizetype bytes = std::max<qsizetype>(1, picture.image.sizeInBytes());
    const std::size_t limit =
        std::clamp<std::size_t>(static_cast<std::size_t>(kMaxPendingBytes / bytes), 1, limit_);
    entries_.push_back(
        {std::async(std::launch::async, &PictureFile::finish, std::move(picture)), {}});
    ++inFlight_;
    // Settling a message does not lower inFlight_, so the loop may pass several entries before it
    // reaches a picture.
    while (inFlight_ > limit) {
        if (Expected<void> settled = settleFront(); !settled) {
            return settled;
        }
    }
    return settleReady();
}

Expected<void> PictureQueue::finish() {
    while (!entries_.empty()) {
        if (Expected<void> settled = settleFront(); !settled) {
            return settled;
        }
    }
    if (written_ > 0) {
        // Shown again because settleFront() limits how often the count is updated and may have
        // skipped the last pictures.
        showProgress();
        console_.endProgress();
    }
    return {};
}

Expected<void> PictureQueue::settleFront() {
    // The entry leaves the queue before get(), which uses up the future; abandon() would otherwise
    // wait on an invalid one.
    Entry entry = std::move(entries_.front());
    entries_.pop_front();
    if (!entry.picture) {
        console_.report(entry.message);
        return {};
    }
    --inFlight_;
    Expected<void> outcome = entry.picture->get();
    if (!outcome) {
        abandon();
        return outcome;
    }
    ++written_;
    // A few times a second is enough for the eye, and costs the terminal little.
    const auto now = std::chrono::steady_clock::now();
    if (now - lastProgress_ >= std::chrono::milliseconds(100)) {
        showProgress();
        lastProgress_ = now;
    }
    return {};
}

Expected<void> PictureQueue::settleReady() {
    while (!entries_.empty()) {
        const Entry& front = entries_.front();
        // A zero wait just asks whether the worker is done. The first unfinished picture stops the
        // loop, even if later ones are ready, to keep the order.
        if (front.picture &&
            front.picture->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            break;
        }
        if (Expected<void> settled = settleFront(); !settled) {
            return settled;
        }
    }
    return {};
}

void PictureQueue::showProgress() {
    console_.progress("escritos " + std::to_string(written_) + " dibujos");
}

void PictureQueue::abandon() {
    // Workers cannot be cancelled, so they are waited for; their results and the queued messages
    // are dropped.
    for (Entry& entry : entries_) {
        if (entry.picture) {
            entry.picture->wait();
        }
    }
    entries_.clear();
    inFlight_ = 0;
}

}  // namespace cinematica
