/*
 * Turns the engine's raw output into trimmed text lines and hands them to waiting readers on other
 * threads. receive decodes each chunk through decodeUTF8 into a buffer and cuts it at line feeds
 * with trimLine. It passes each line to deliverLocked, which gives it to the oldest Waiter or
 * queues it. waitLine takes a queued line at once, or parks a Waiter on its own stack until the
 * Waiter is resumed, times out or is stopped. lock_ guards all shared state, and nextLine and
 * readUntil are built on waitLine.
 */
#include "uci/UCILineChannel.h"

#include <algorithm>
#include <cmath>

namespace sendrovi {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

bool isContinuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// Length in bytes of a space separator (or tab or CR) starting at `s`, 0 when none.
std::size_t spaceLengthAt(std::string_view s) {
    if (s.empty()) return 0;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (b(0) == ' ' || b(0) == '\t' || b(0) == '\r') return 1;
    if (s.size() >= 2 && b(0) == 0xC2 && b(1) == 0xA0) return 2;                 // U+00A0
    if (s.size() >= 3) {
        if (b(0) == 0xE1 && b(1) == 0x9A && b(2) == 0x80) return 3;              // U+1680
        if (b(0) == 0xE2 && b(1) == 0x80 && (b(2) <= 0x8A || b(2) == 0xAF)) return 3; // U+2000-200A, U+202F
        if (b(0) == 0xE2 && b(1) == 0x81 && b(2) == 0x9F) return 3;              // U+205F
        if (b(0) == 0xE3 && b(1) == 0x80 && b(2) == 0x80) return 3;              // U+3000
    }
    return 0;
}

std::size_t spaceLengthBefore(std::string_view s) {
    for (std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
        // A space separator is at most 3 bytes long, so each length is tried on the tail; a 1-byte
        // tail matches only an ASCII space, a tab or a CR.
        if (s.size() >= n && spaceLengthAt(s.substr(s.size() - n)) == n) return n;
    }
    return 0;
}

} // namespace

void decodeUTF8(std::string& carry, std::string_view bytes, std::string& out) {
    std::string joined;
    std::string_view s = bytes;
    // The carry is copied into joined before it is cleared, so s never views carry when carry is
    // reassigned below.
    if (!carry.empty()) {
        joined = carry;
        joined.append(bytes);
        s = joined;
        carry.clear();
    }
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        if (b0 < 0x80) {
            out.push_back(static_cast<char>(b0));
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F; // no surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F; // nothing above U+10FFFF
        } else {
            out.append(replacement);
            ++i;
            continue;
        }
        std::size_t k = 1;
        bool valid = true;
        for (; k < length && i + k < s.size(); ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if (k == 1 ? (b < lo || b > hi) : !isContinuation(b)) {
                valid = false;
                break;
            }
        }
        if (!valid) {
            out.append(replacement); // the valid prefix is one maximal invalid subpart
            // Only the bytes checked so far are consumed. For a three-byte lead followed by an
            // ASCII byte, one replacement is written and the ASCII byte is then read on its own.
            i += k;
        } else if (k < length) {
            // The loop stopped only because the chunk ran out, so no bytes follow this sequence
            // and returning here drops nothing.
            carry.assign(s.substr(i)); // complete so far: wait for the rest
            return;
        } else {
            out.append(s.substr(i, length));
            i += length;
        }
    }
}

std::string_view trimLine(std::string_view line) {
    while (std::size_t n = spaceLengthAt(line)) line.remove_prefix(n);
    while (std::size_t n = spaceLengthBefore(line)) line.remove_suffix(n);
    return line;
}

void UCILineChannel::receive(std::string_view bytes) {
    if (bytes.empty()) {
        finish();
        return;
    }
    {
        std::lock_guard guard(lock_);
        if (!receiving_) return;
        // The text already in the buffer holds no line feed, so only the newly decoded part is
        // scanned.
        const std::size_t scanFrom = buffer_.size();
        decodeUTF8(carry_, bytes, buffer_);
        std::size_t start = 0;
        for (std::size_t at = buffer_.find('\n', scanFrom); at != std::string::npos;
             at = buffer_.find('\n', start)) {
            deliverLocked(std::string(trimLine(std::string_view(buffer_).substr(start, at - start))));
            start = at + 1;
        }
        // Keeps the unfinished tail for the next chunk; an empty chunk ends the output without
        // delivering this tail.
        buffer_.erase(0, start);
    }
    wake_.notify_all(); // resumed reads run after the lock is released
}

void UCILineChannel::deliverLocked(std::string line) {
    // The Waiter lives on the stack of waitLine. The pointer stays valid because waitLine removes
    // it from the list before returning whenever it was not resumed.
    if (!waiters_.empty()) {
        Waiter* waiter = waiters_.front();
        waiters_.pop_front();
        waiter->line = std::move(line);
        waiter->resumed = true;
    } else {
        pendingLines_.push_back(std::move(line));
    }
}

void UCILineChannel::finish() {
    {
        std::lock_guard guard(lock_);
        finished_ = true;
        // A resumed Waiter with no line makes waitLine report ended; held lines are not touched
        // and are still served first.
        for (Waiter* waiter : waiters_) waiter->resumed = true; // resumed with nothing
        waiters_.clear();
    }
    wake_.notify_all();
}

void UCILineChannel::stopReceiving() {
    std::lock_guard guard(lock_);
    receiving_ = false;
}

bool UCILineChannel::isFinished() const {
    std::lock_guard guard(lock_);
    return finished_;
}

std::size_t UCILineChannel::waitingReads() const {
    std::lock_guard guard(lock_);
    return waiters_.size();
}

UCILineChannel::Outcome UCILineChannel::waitLine(Clock::time_point until,
                                                 const std::stop_token& stop, std::string& line) {
    std::unique_lock guard(lock_);
    if (!pendingLines_.empty()) {
        line = std::move(pendingLines_.front());
        pendingLines_.pop_front();
        return Outcome::line;
    }
    if (finished_) return Outcome::ended;

    Waiter waiter;
    waiters_.push_back(&waiter);
    // The predicate is checked before returning, so a line delivered just as the deadline passes
    // is still taken and not lost.
    wake_.wait_until(guard, stop, until, [&] { return waiter.resumed; });
    if (!waiter.resumed) {
        // Withdraw, so the next line of output is held for a later read.
        waiters_.remove(&waiter);
        return stop.stop_requested() ? Outcome::cancelled : Outcome::timedOut;
    }
    if (!waiter.line) return Outcome::ended;
    line = std::move(*waiter.line);
    return Outcome::line;
}

std::optional<std::string> UCILineChannel::nextLine() {
    std::string line;
    if (waitLine(Clock::time_point::max(), {}, line) == Outcome::line) return line;
    return std::nullopt;
}

UCIResult<UCILineChannel::Match> UCILineChannel::readUntil(std::string_view prefix,
                                                           double timeoutSeconds,
                                                           std::stop_token stop) {
    constexpr double longest = 1e7; // keeps the deadline arithmetic far from overflow
    // NaN gives 0 and the clamp bounds the deadline, so a huge or negative timeout cannot overflow
    // the clock arithmetic.
    const double seconds = std::isnan(timeoutSeconds) ? 0.0 : std::clamp(timeoutSeconds, 0.0, longest);
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    constexpr auto shortestWait = std::chrono::milliseconds(10);

    Match result;
    for (;;) {
        if (stop.stop_requested()) return UCIError::cancelled();
        std::string line;
        // Each wait lasts at least 10 ms, even past the deadline. With a timeout of 0, a held line
        // or one that arrives promptly is still read once before the timeout check below.
        const auto until = std::max(deadline, Clock::now() + shortestWait);
        switch (waitLine(until, stop, line)) {
        case Outcome::ended:
            // The end of the output is reported as noHandshake, whatever prefix is being sought.
            return UCIError::noHandshake();
        case Outcome::timedOut:
            return UCIError::timeout();
        case Outcome::cancelled:
            return UCIError::cancelled();
        case Outcome::line:
            break;
        }
        if (line.starts_with(prefix)) {
            result.match = std::move(line);
            return result;
        }
        result.lines.push_back(std::move(line));
        // Lines that do not match must not keep the read alive past its deadline.
        if (Clock::now() >= deadline) return UCIError::timeout();
    }
}

} // namespace sendrovi
