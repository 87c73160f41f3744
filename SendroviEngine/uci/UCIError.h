#pragma once

#include "rules/UserText.h"

#include <string>
#include <utility>
#include <variant>

namespace sendrovi {

// A failure of the UCI client. The first six kinds are the client's own failures and those of
// its users (illegal move, missing evaluation); `cancelled` stands for a caller that withdrew
// its request while it waited for the engine.
struct UCIError {
    enum class Kind {
        notExecutable, // payload: the path
        launchFailed,  // payload: the system's description of the error
        illegalMove,   // payload: the move text
        noHandshake,
        timeout,
        noEvaluation,
        cancelled,
    };

    Kind kind = Kind::noHandshake;
    std::string payload;

    static UCIError notExecutable(std::string path) { return {Kind::notExecutable, std::move(path)}; }
    static UCIError launchFailed(std::string why) { return {Kind::launchFailed, std::move(why)}; }
    static UCIError illegalMove(std::string move) { return {Kind::illegalMove, std::move(move)}; }
    static UCIError noHandshake() { return {Kind::noHandshake, {}}; }
    static UCIError timeout() { return {Kind::timeout, {}}; }
    static UCIError noEvaluation() { return {Kind::noEvaluation, {}}; }
    static UCIError cancelled() { return {Kind::cancelled, {}}; }

    // The German text shown to the user.
    UserText userText() const;
    std::string errorDescription() const { return userText().german(); }

    bool operator==(const UCIError&) const = default;
};

// The outcome of a client request: a value or a `UCIError`.
template <typename T>
class UCIResult {
public:
    UCIResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    UCIResult(UCIError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const UCIError& error() const { return std::get<1>(state_); }

    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::variant<T, UCIError> state_;
};

// Requests that give nothing but success or an error.
using UCIStatus = UCIResult<std::monostate>;

} // namespace sendrovi
